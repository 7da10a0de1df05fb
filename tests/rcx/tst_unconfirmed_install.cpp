// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// An install into a brick that drops just the SetVariable requests: the calibration never arrives,
// so the install must not end as a success, neither through the brick control nor in veltc.

#include "SPIRIT.h"
#include "brick.h"
#include "command_receiver.h"
#include "frame.h"
#include "probe.h"
#include "pty_server.h"
#include "rcx_protocol.h"
#include "resident_programs.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace velt;

namespace {

// A virtual brick on a pseudo-terminal whose receiver never hears a SetVariable request; the
// tower's echo of it still comes, as it would from a brick that is out of sight for that moment.
class DeafToSetVariable {
public:
    DeafToSetVariable()
    {
        QString error;
        if (!dir_.isValid() || !pty_.open(&error)
            || !pty_.createLink(dir_.filePath(QStringLiteral("rcx")), &error))
            qFatal("cannot serve the brick: %s", qPrintable(error));
        brick_.setSender([this](const QByteArray &bytes) { pty_.write(bytes); });
        QObject::connect(&pty_, &brick::PtyServer::received, [this](const QByteArray &bytes) {
            for (const brick::Request &request : requests_.feed(bytes)) {
                const QByteArray &payload = request.payload;
                const QByteArray frame = rcx::encodeFrame(payload);
                if (rcx::withoutToggle(std::uint8_t(payload.at(0))) == rcx::cmd::SetVariable)
                    pty_.write(frame);
                else
                    brick_.receive(frame);
            }
        });
    }

    QString link() const { return pty_.linkPath(); }
    const brick::Brick &brick() const { return brick_; }

private:
    QTemporaryDir dir_;
    brick::PtyServer pty_;
    brick::Brick brick_;
    brick::CommandReceiver requests_;
};

}  // namespace

class TestUnconfirmedInstall : public QObject {
    Q_OBJECT
private slots:
    void brickControl();
    void veltcInstall();
};

void TestUnconfirmedInstall::brickControl()
{
    DeafToSetVariable served;
    qputenv("VELT_COM1", served.link().toLocal8Bit());
    rcx::TSpirit spirit;
    QVERIFY(rcx::ProbeBrick(spirit));
    QVERIFY(!rcx::RecordInstall(spirit, rcx::RobotModel::Tobo1, 0));
    QVERIFY(spirit.waitForTransfers(60000));
    // The pieces landed; the drive and turn times did not.
    QVERIFY(served.brick().firmware().piece(0, brick::PieceKind::Subroutine, 0));
    QCOMPARE(served.brick().firmware().variable(2), 0);
    QCOMPARE(served.brick().firmware().variable(3), 0);
}

void TestUnconfirmedInstall::veltcInstall()
{
    DeafToSetVariable served;
    QTemporaryDir runtimeDir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    env.insert(QStringLiteral("VELT_COM1"), served.link());
    // The brick is served from this process's event loop, so veltc runs alongside it.
    QProcess veltc;
    veltc.setProcessEnvironment(env);
    veltc.start(qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/veltc/veltc"),
                {"install", "tobo1"});
    QTRY_VERIFY_WITH_TIMEOUT(veltc.state() == QProcess::NotRunning, 120000);
    QCOMPARE(veltc.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(veltc.readAllStandardError()), QStringLiteral("Communicationproblem\n"));
    QCOMPARE(veltc.exitCode(), 1);
    QCOMPARE(served.brick().firmware().variable(2), 0);
}

QTEST_GUILESS_MAIN(TestUnconfirmedInstall)
#include "tst_unconfirmed_install.moc"
