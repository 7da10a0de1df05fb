// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The link through a relay that damages the line at chosen places between VELT and velt-brick:
// noise that once left the brick deaf, a stall that makes a block's reply come late, a damaged
// unlock reply. Each time the transfer lands and the brick holds what was sent.

#include "SPIRIT.h"
#include "fault_relay.h"
#include "firmware_image.h"
#include "firmware_transfer.h"
#include "probe.h"
#include "resident_programs.h"
#include "serial_link.h"
#include "test_firmware.h"
#include "virtual_brick_process.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace velt::rcx;
using velt::test::FaultPlan;
using velt::test::FaultRelay;

Q_DECLARE_METATYPE(velt::rcx::FirmwareOutcome)
Q_DECLARE_METATYPE(velt::test::FaultPlan)

namespace {
// velt-brick behind a relay on COM1, the other ports without a device.
class RelayedBrick {
public:
    RelayedBrick(const QStringList &options, const FaultPlan &toBrick, const FaultPlan &toHost)
        : brick_(dir_.filePath(QStringLiteral("brick")))
    {
        if (!dir_.isValid() || !brick_.start(QStringList{QStringLiteral("--quiet")} + options))
            return;
        relay_ = std::make_unique<FaultRelay>(brick_.linkPath(), toBrick, toHost);
        QString error;
        ready_ = relay_->start(&error);
        PointPortsAt(relay_->hostDevice(), dir_.path());
    }
    bool ready() const { return ready_; }
    // The brick's own word, from its status command.
    bool says(const QString &line)
    {
        const qsizetype from = brick_.mark();
        brick_.command(QStringLiteral("status"));
        return brick_.waitForLine(line, from, 10000);
    }
    int faultsMade() const { return relay_->faultsMade(); }
    const QString &hostDevice() const { return relay_->hostDevice(); }

private:
    QTemporaryDir dir_;
    VirtualBrickProcess brick_;
    std::unique_ptr<FaultRelay> relay_;
    bool ready_ = false;
};

FaultPlan corruptingAt(const QByteArray &pattern, int offset)
{
    FaultPlan plan;
    plan.corruptAt.push_back({pattern, offset});
    return plan;
}

FaultPlan stallingAfter(qint64 bytes, int ms)
{
    FaultPlan plan;
    plan.stalls.push_back({bytes, ms});
    return plan;
}

FaultPlan noiseFirst(const QByteArray &noise)
{
    FaultPlan plan;
    plan.noiseFirst = noise;
    return plan;
}
}  // namespace

class TestNoisyLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<FirmwareOutcome>(); }
    void firmwareLands_data();
    void firmwareLands();
    void installAfterNoise();
    void deadlineIsNamed();
};

void TestNoisyLink::firmwareLands_data()
{
    QTest::addColumn<QString>("pace");  // velt-brick's --speed, and its other options
    QTest::addColumn<FaultPlan>("toBrick");
    QTest::addColumn<FaultPlan>("toHost");
    QTest::newRow("noise FF 4D 55 FF 00 before the first frame")
        << "0" << noiseFirst(QByteArray::fromHex("ff4d55ff00")) << FaultPlan();
    // At real speed: a block goes again while its first copy or its reply is held, the brick
    // answers both copies, and the second answer comes while the next block waits for its own.
    QTest::newRow("a stall on the way to the brick") << "1" << stallingAfter(1000, 2500) << FaultPlan();
    QTest::newRow("a stall on the way back") << "1" << FaultPlan() << stallingAfter(2500, 2500);
    // Without an echo (the USB tower) only the toggle bit tells the late reply from the next one.
    // Without an echo (the USB tower) only the toggle bit tells the late answer to block 3 from
    // the answer to block 4, whose first copy is damaged.
    FaultPlan stallThenDamage = stallingAfter(1000, 2500);
    stallThenDamage.corruptAt.push_back({QByteArray::fromHex("4db204fb"), 6});
    QTest::newRow("a stall, then the next block damaged, no echo")
        << "1 --no-echo" << stallThenDamage << FaultPlan();
    // ~A5, A5, then "J" of "Just a bit off the block!": the J's complement damaged.
    QTest::newRow("a damaged unlock reply")
        << "0" << FaultPlan() << corruptingAt(QByteArray::fromHex("5aa54a"), 3);
}

void TestNoisyLink::firmwareLands()
{
    QFETCH(QString, pace);
    QFETCH(FaultPlan, toBrick);
    QFETCH(FaultPlan, toHost);
    RelayedBrick brick(QStringList{QStringLiteral("--no-firmware"), QStringLiteral("--speed")}
                           + pace.split(QLatin1Char(' ')),
                       toBrick, toHost);
    QVERIFY(brick.ready());
    TSpirit spirit;
    QVERIFY(DiagnoseBrick(spirit).brick());
    const FirmwareImageResult image =
        ParseFirmwareImage(velt::test::TestFirmwareFile(velt::test::TestFirmwareImage(1400)));
    QVERIFY(image.image);

    QSignalSpy done(&spirit, &TSpirit::firmwareDone);
    spirit.DownloadFirmware(*image.image, false);
    QVERIFY(done.wait(120000));
    const auto outcome = done.first().first().value<FirmwareOutcome>();
    QVERIFY2(outcome.done(), qPrintable(outcome.text()));
    QVERIFY(brick.says(QStringLiteral("firmware: 3.9")));
    // The damage chosen was done.
    QCOMPARE(brick.faultsMade(), int(toBrick.corruptAt.size() + toHost.corruptAt.size()));
}

void TestNoisyLink::installAfterNoise()
{
    RelayedBrick brick({QStringLiteral("--speed"), QStringLiteral("0")},
                       noiseFirst(QByteArray::fromHex("ff4d55ff00")), FaultPlan());
    QVERIFY(brick.ready());
    TSpirit spirit;
    QVERIFY(ProbeBrick(spirit));
    QSignalSpy reports(&spirit, &TSpirit::OnDownloadDone);
    QVERIFY(RecordInstall(spirit, RobotModel::Tobo1, 0));
    QVERIFY(spirit.waitForTransfers(60000));
    QCOMPARE(reports.size(), 6);
    for (const auto &report : reports)
        QCOMPARE(report.first().toInt(), 0);
}

// A line so bad that the download cannot end in time: the failure names the deadline, not the
// block that happened to be under way as if the brick had gone.
void TestNoisyLink::deadlineIsNamed()
{
    FaultPlan plan;
    plan.corruptRate = 0.1;
    RelayedBrick brick({QStringLiteral("--no-firmware"), QStringLiteral("--speed"), QStringLiteral("0")},
                       plan, plan);
    QVERIFY(brick.ready());
    SerialLink link(brick.hostDevice());
    QVERIFY(link.open());
    const FirmwareImageResult image =
        ParseFirmwareImage(velt::test::TestFirmwareFile(velt::test::TestFirmwareImage(1400)));
    QVERIFY(image.image);
    // The delete and the begin may need their attempts: a few runs find one that gets that far.
    FirmwareOutcome outcome;
    for (int run = 0; run < 5 && outcome.result != FirmwareOutcome::Result::BlockFailed; ++run)
        outcome = TransferFirmware(link, *image.image, false, {}, FirmwareDeadline{0, 1000});
    QCOMPARE(outcome.result, FirmwareOutcome::Result::BlockFailed);
    QVERIFY(outcome.deadlinePassed);
    QVERIFY2(outcome.text().startsWith(
                 QStringLiteral("The firmware download ran out of its time (0:01) at block ")),
             qPrintable(outcome.text()));
    QVERIFY(!brick.says(QStringLiteral("firmware: 3.9")));
}

QTEST_GUILESS_MAIN(TestNoisyLink)
#include "tst_noisy_link.moc"
