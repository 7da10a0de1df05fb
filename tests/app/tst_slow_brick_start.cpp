// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "SPIRIT.h"
#include "probe.h"
#include "virtual_brick.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace velt;

// On a slow machine: the velt-brick beside this test (tests/app/slow/, as beside an installed
// velt) puts its link in place a second after it was started. VELT waits for it, so the brick is
// there as soon as it is on.
class TstSlowBrickStart : public QObject {
    Q_OBJECT

private slots:
    void theBrickIsThereOnceOn()
    {
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        VirtualBrick brick;
        QElapsedTimer clock;
        clock.start();
        brick.setOn(true);
        const qint64 started = clock.elapsed();
        QVERIFY(QFileInfo(VirtualBrick::linkPath()).isSymLink());
        rcx::TSpirit spirit;
        const rcx::ProbeReport report = rcx::DiagnoseBrick(spirit);
        QVERIFY2(report.found, qPrintable(report.detailedText()));
        QVERIFY2(started >= 900, "the slow brick beside the test was not the one started");
    }
};

QTEST_MAIN(TstSlowBrickStart)
#include "tst_slow_brick_start.moc"
