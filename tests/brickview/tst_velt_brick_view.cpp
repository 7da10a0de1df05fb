// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// velt-brick --view as the run script starts it: the window runs the brick's clock, VELT's
// downloads arrive over the pty, and the commands on standard input still work.

#include "veltc_process.h"
#include "virtual_brick_process.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The brick's clock in a status answer, in seconds; -1 when there is none.
double clockOf(const QString &status)
{
    const QRegularExpressionMatch m = QRegularExpression("clock ([0-9.]+) s").match(status);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

QString statusOf(VirtualBrickProcess &brick)
{
    return brick.ask(QStringLiteral("status"), QStringLiteral("robot: ")).join(u'\n');
}

}  // namespace

class TestVeltBrickView : public QObject {
    Q_OBJECT
private slots:
    void servesAndDrivesWithItsWindow();
};

void TestVeltBrickView::servesAndDrivesWithItsWindow()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString link = dir.filePath("rcx");
    QVERIFY(WriteFiles(dir.path(), {{"square.vlt", "REPEAT 4 [ FORWARD 40 RIGHT 90 ] *\r\n"}}));

    VirtualBrickProcess brick(link);
    QVERIFY2(brick.start({"--view", "--speed", "10", "--quiet"}), qPrintable(brick.lines().join('\n')));
    QCOMPARE(RunVeltc({"install", "tobo1"}, dir.path(), brick.veltcEnvironment()).exitCode, 0);
    QCOMPARE(RunVeltc({"download", "square.vlt"}, dir.path(), brick.veltcEnvironment()).exitCode, 0);
    const QStringList listed = brick.ask("list", "program memory");
    QVERIFY2(listed.join('\n').contains("task 1"), qPrintable(listed.join('\n')));

    // Run, then wait for the square to be driven: only the window's clock can drive it. Four
    // sides of 2 s and four turns of 0.9 s take 11.6 s of the brick's time.
    const QString before = statusOf(brick);
    QVERIFY(before.contains("robot: x 0.0 cm, y 0.0 cm"));
    const double start = clockOf(before);
    QVERIFY(start >= 0);
    brick.command("run");
    QString status;
    QDeadlineTimer deadline(90000);
    const QRegularExpression ended(
        "tasks running: none\\s*\\nmotors: .*\\nrobot: x (-?[0-9.]+) cm, y (-?[0-9.]+) cm");
    QRegularExpressionMatch end;
    do {
        QTest::qWait(250);
        status = statusOf(brick);
        end = ended.match(status);
    } while (!deadline.hasExpired() && !(end.hasMatch() && clockOf(status) > start + 11.6));
    QVERIFY2(end.hasMatch(), qPrintable(status));
    const auto reaches = [path = brick.path()](QPointF corner) {
        return std::any_of(path.begin(), path.end(), [corner](const VirtualBrickProcess::PathPoint &point) {
            return QLineF(point.position, corner).length() < 0.05;
        });
    };
    QVERIFY(reaches({0, 40}) && reaches({40, 40}));
    QVERIFY(std::abs(end.captured(1).toDouble()) < 0.5 && std::abs(end.captured(2).toDouble()) < 0.5);

    QVERIFY(brick.stop());
    QVERIFY(!QFileInfo::exists(link));
}

QTEST_GUILESS_MAIN(TestVeltBrickView)
#include "tst_velt_brick_view.moc"
