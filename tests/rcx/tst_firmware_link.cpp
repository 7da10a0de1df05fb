// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Firmware downloads end to end over pseudo-terminals: VELT and Debian's nqc load generated test
// images into a ROM-only velt-brick at normal and quad speed; what the brick refuses; a ROM that
// misbehaves (a block reported damaged, the unlock unanswered, its reply lost or late); a
// cancelled download and the one that repairs it; a corrupt file that sends nothing.

#include "SPIRIT.h"
#include "commands.h"
#include "firmware_image.h"
#include "firmware_protocol.h"
#include "probe.h"
#include "rcx_protocol.h"
#include "resident_programs.h"
#include "scripted_peer.h"
#include "serial_link.h"
#include "test_firmware.h"
#include "virtual_brick_process.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace velt::rcx;
using velt::test::TestFirmwareFile;
using velt::test::TestFirmwareImage;

namespace {
using Kind = PortFinding::Kind;

// A ROM-only velt-brick on COM1, the other ports without a device.
class RomBrick {
public:
    explicit RomBrick(const QStringList &options = {QStringLiteral("--speed"), QStringLiteral("0")})
        : brick_(dir_.filePath(QStringLiteral("brick")))
    {
        ready_ = dir_.isValid()
              && brick_.start(QStringList{QStringLiteral("--no-firmware"), QStringLiteral("--quiet")}
                              + options);
        qputenv("VELT_COM1", brick_.linkPath().toLocal8Bit());
        for (int port = 2; port <= 4; ++port)
            qputenv(qPrintable(QStringLiteral("VELT_COM%1").arg(port)),
                    dir_.filePath(QStringLiteral("none")).toLocal8Bit());
    }
    bool ready() const { return ready_; }
    QString file(const QString &name, const QByteArray &contents) const
    {
        QFile out(dir_.filePath(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(contents) != contents.size())
            return {};
        return out.fileName();
    }
    const QString &link() const { return brick_.linkPath(); }
    // The brick's own word on its firmware, from its status command.
    bool says(const QString &line)
    {
        const qsizetype from = brick_.mark();
        brick_.command(QStringLiteral("status"));
        return brick_.waitForLine(line, from, 10000);
    }

private:
    QTemporaryDir dir_;
    VirtualBrickProcess brick_;
    bool ready_ = false;
};

FirmwareOutcome downloadFirmware(TSpirit &spirit, const FirmwareImage &image, bool quad,
                                 const std::function<void()> &onFirstProgress = {})
{
    QSignalSpy done(&spirit, &TSpirit::firmwareDone);
    bool progressed = false;
    QMetaObject::Connection connection =
        QObject::connect(&spirit, &TSpirit::transferProgress, [&](int sent, int) {
            if (sent > 0 && !progressed && onFirstProgress) {
                progressed = true;
                onFirstProgress();
            }
        });
    spirit.DownloadFirmware(image, quad);
    done.wait(120000);
    QObject::disconnect(connection);
    return done.isEmpty() ? FirmwareOutcome{} : done.first().first().value<FirmwareOutcome>();
}

std::optional<BrickVersions> firmwareOf(TSpirit &spirit)
{
    const ProbeReport report = DiagnoseBrick(spirit);
    const PortFinding *brick = report.brick();
    return brick ? brick->versions : std::nullopt;
}

FirmwareImage imageOf(int bytes)
{
    return *ParseFirmwareImage(TestFirmwareFile(TestFirmwareImage(bytes))).image;
}

// A test image of that many bytes downloaded into the scripted ROM on COM1, COM2 to COM4 without
// a device; nothing when the probe finds no brick there. sentAsProgressed gets the bytes sent of
// every progress told.
std::optional<FirmwareOutcome> downloadIntoPeer(const ScriptedPeer &peer, int bytes, bool quad,
                                                QList<int> *sentAsProgressed = nullptr)
{
    QTemporaryDir dir;
    PointPortsAt(peer.path(), dir.path());
    TSpirit spirit;
    if (!DiagnoseBrick(spirit).brick())
        return std::nullopt;
    if (sentAsProgressed)
        QObject::connect(&spirit, &TSpirit::transferProgress,
                         [sentAsProgressed](int sent, int) { *sentAsProgressed << sent; });
    return downloadFirmware(spirit, imageOf(bytes), quad);
}
}  // namespace

Q_DECLARE_METATYPE(velt::rcx::FirmwareOutcome)

class TestFirmwareLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qRegisterMetaType<FirmwareOutcome>(); }
    void veltLoadsFirmware_data();
    void veltLoadsFirmware();
    void nqcLoadsFirmware_data();
    void nqcLoadsFirmware();
    void wrongChecksumIsRefused();
    void misbehavingRom_data();
    void misbehavingRom();
    void blocksShrinkAfterDamageAndGrowBack();
    void cancelledDownloadIsRepairedByTheNext();
    void corruptFileSendsNothing();
    void brickGoneMidwayFailsInSeconds();
    void veltcLoadsFirmware_data();
    void veltcLoadsFirmware();
};

void TestFirmwareLink::veltLoadsFirmware_data()
{
    QTest::addColumn<bool>("quad");
    QTest::addColumn<QString>("pace");  // velt-brick's --speed
    QTest::newRow("normal speed") << false << "0";
    QTest::newRow("quad speed") << true << "0";
    // In real time the brick's echo and replies go at the speed the link set the line to: at
    // 2400 bit/s the link would wait too short for each quad-speed block and send it again.
    QTest::newRow("quad speed in real time") << true << "1";
}

void TestFirmwareLink::veltLoadsFirmware()
{
    QFETCH(bool, quad);
    QFETCH(QString, pace);
    RomBrick brick({QStringLiteral("--speed"), pace});
    QVERIFY(brick.ready());
    TSpirit spirit;
    const ProbeReport before = DiagnoseBrick(spirit);
    QVERIFY(!before.found);
    QCOMPARE(before.ports.first().kind, Kind::NoFirmware);

    const FirmwareOutcome outcome = downloadFirmware(spirit, imageOf(3000), quad);
    QVERIFY2(outcome.done(), qPrintable(outcome.text()));
    QCOMPARE(outcome.quadSpeed, quad);
    QCOMPARE(outcome.blocks, 15);
    QCOMPARE(spirit.retransmissions(), 0);
    const auto versions = firmwareOf(spirit);
    QVERIFY(versions);
    QCOMPARE(QPair(versions->firmwareMajor, versions->firmwareMinor), QPair(3, 9));

    // Then the brick takes an install as any brick with firmware.
    QVERIFY(ProbeBrick(spirit));
    QSignalSpy done(&spirit, &TSpirit::OnDownloadDone);
    RecordInstall(spirit, RobotModel::Tobo1, 0);
    QVERIFY(spirit.waitForTransfers(60000));
    QCOMPARE(done.size(), 6);
    for (const auto &report : done)
        QCOMPARE(report.first().toInt(), 0);
}

void TestFirmwareLink::nqcLoadsFirmware_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("nqc -firmware") << "-firmware";
    QTest::newRow("nqc -firmfast") << "-firmfast";
}

void TestFirmwareLink::nqcLoadsFirmware()
{
    QFETCH(QString, option);
    RomBrick brick;
    QVERIFY(brick.ready());
    QVERIFY(brick.says(QStringLiteral("firmware: none (ROM only), battery 8.9 V")));
    const QString file = brick.file(QStringLiteral("test.srec"), TestFirmwareFile(TestFirmwareImage(2000)));
    QProcess nqc;
    nqc.start(QStringLiteral("nqc"), {QStringLiteral("-S") + brick.link(), option, file});
    QVERIFY(nqc.waitForFinished(120000));
    const QString output = QString::fromLocal8Bit(nqc.readAllStandardOutput() + nqc.readAllStandardError());
    QVERIFY2(nqc.exitCode() == 0, qPrintable(output));
    // ROM 3.1, firmware 3.9, as nqc reads the versions back.
    QVERIFY2(output.contains(QLatin1String("00030001/00030009")), qPrintable(output));
    QVERIFY(brick.says(QStringLiteral("firmware: 3.9, battery 8.9 V")));
    TSpirit spirit;
    QVERIFY(ProbeBrick(spirit));
}

void TestFirmwareLink::wrongChecksumIsRefused()
{
    RomBrick brick;
    QVERIFY(brick.ready());
    // The link is closed before the probe, which could not open the device while it is held.
    auto link = std::make_unique<SerialLink>(brick.link());
    QVERIFY(link->open());
    const QByteArray image = TestFirmwareImage(500);
    QByteArray begin(1, char(cmd::BeginFirmwareDownload));
    const int wrong = FirmwareChecksum(image) + 1;
    begin += QByteArray::fromHex("0080") + char(wrong & 0xFF) + char(wrong >> 8 & 0xFF) + char(0);
    QVERIFY(link->exchange(QByteArray(1, char(cmd::DeleteFirmware)) + QByteArray::fromHex("010305070b"))
                .answered());
    QCOMPARE(link->exchange(begin).data, QByteArray(1, '\0'));
    QCOMPARE(link->exchange(transferBlockPayload(1, image.left(200))).data, QByteArray(1, char(status::Ok)));
    QCOMPARE(link->exchange(transferBlockPayload(2, image.mid(200, 200))).data,
             QByteArray(1, char(status::Ok)));
    // The last block, numbered 0: the ROM sums the image and refuses it.
    QCOMPARE(link->exchange(transferBlockPayload(0, image.mid(400))).data,
             QByteArray(1, char(status::FirmwareChecksumBad)));
    QVERIFY(
        !link->exchange(QByteArray(1, char(cmd::UnlockFirmware)) + QByteArray(UnlockKey, FirmwareKeyBytes))
             .answered());
    link.reset();
    TSpirit spirit;
    const ProbeReport report = DiagnoseBrick(spirit);
    QCOMPARE(report.ports.first().kind, Kind::NoFirmware);
}

void TestFirmwareLink::misbehavingRom_data()
{
    QTest::addColumn<int>("damagedBlock");
    QTest::addColumn<bool>("unlockUnanswered");
    QTest::addColumn<bool>("unlockReplyLost");
    QTest::addColumn<int>("unlockDelayMs");
    QTest::addColumn<bool>("quad");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("unlocksHeard");  // -1: any number
    QTest::addColumn<int>("firstBlockLosses");
    QTest::addColumn<bool>("firstReplyLost");
    QTest::addColumn<int>("beginsHeard");
    const int done = int(FirmwareOutcome::Result::Done);
    QTest::newRow("a block reported damaged is sent again")
        << 3 << false << false << 0 << false << done << 1 << 0 << false << 1;
    QTest::newRow("a block reported damaged at quad speed")
        << 2 << false << false << 0 << true << done << 1 << 0 << false << 1;
    QTest::newRow("the unlock unanswered: no firmware runs")
        << -1 << true << false << 0 << false << int(FirmwareOutcome::Result::UnlockRefused) << -1 << 0
        << false << 1;
    QTest::newRow("the unlock's reply lost: the firmware runs")
        << -1 << false << true << 0 << false << done << -1 << 0 << false << 1;
    // The whole first block and two questions about it lost: the brick is asked until it tells
    // that it holds nothing of it, and it goes again shorter, in the same download.
    QTest::newRow("the first block lost three times")
        << -1 << false << false << 0 << false << done << 1 << 3 << false << 1;
    // The block landed, its reply did not: the brick is asked, and the block does not go again.
    QTest::newRow("the first block's reply lost")
        << -1 << false << false << 0 << false << done << 1 << 0 << true << 1;
    // While the ROM sums the image it does not listen: an unlock sent again would be lost.
    QTest::newRow("the unlock answered 650 ms after it came, sent once")
        << -1 << false << false << 650 << false << done << 1 << 0 << false << 1;
}

void TestFirmwareLink::misbehavingRom()
{
    QFETCH(int, damagedBlock);
    QFETCH(bool, unlockUnanswered);
    QFETCH(bool, unlockReplyLost);
    QFETCH(int, unlockDelayMs);
    QFETCH(bool, quad);
    QFETCH(int, result);
    QFETCH(int, unlocksHeard);
    QFETCH(int, firstBlockLosses);
    QFETCH(bool, firstReplyLost);
    QFETCH(int, beginsHeard);
    ScriptedPeer::RomFaults faults;
    faults.damagedBlock = damagedBlock;
    faults.unlockUnanswered = unlockUnanswered;
    faults.unlockReplyLost = unlockReplyLost;
    faults.unlockReplyDelayMs = unlockDelayMs;
    faults.firstBlockLosses = firstBlockLosses;
    faults.lostReplyBlock = firstReplyLost ? 1 : -1;
    ScriptedPeer peer(ScriptedPeer::Role::Rom, faults);
    QList<int> sentAsProgressed;
    const std::optional<FirmwareOutcome> downloaded = downloadIntoPeer(peer, 1000, quad, &sentAsProgressed);
    QVERIFY(downloaded);
    const FirmwareOutcome &outcome = *downloaded;
    QVERIFY2(int(outcome.result) == result, qPrintable(outcome.text()));
    QCOMPARE(outcome.quadSpeed, quad);
    // Done exactly when the brick runs the firmware.
    QCOMPARE(peer.romRunsFirmware(), outcome.done());
    if (damagedBlock >= 0)
        QCOMPARE(peer.blocksHeard(damagedBlock), 2);
    if (unlocksHeard >= 0)
        QCOMPARE(peer.requestsHeard(cmd::UnlockFirmware), unlocksHeard);
    QCOMPARE(peer.requestsHeard(cmd::BeginFirmwareDownload), beginsHeard);
    // The copies of the first block: the whole block, and one-byte questions about it.
    const QList<int> firstBlock = peer.blockLengthsHeard(1);
    if (firstReplyLost)
        QCOMPARE(firstBlock, (QList<int>{200, 1}));
    if (firstBlockLosses > 0) {
        QCOMPARE(firstBlock.first(), 200);
        QVERIFY2(firstBlock.last() > 1 && firstBlock.last() < 200,
                 qPrintable(QString::number(firstBlock.last())));
        // Each attempt tells the progress, so that the time left counts them: before the first
        // block landed, the lost one and the questions.
        QVERIFY2(sentAsProgressed.count(0) > firstBlockLosses,
                 qPrintable(QString::number(sentAsProgressed.count(0))));
    }
    // A fast transfer leaves the line at normal speed for what comes next.
    QCOMPARE(peer.lineSpeed(), speed_t(B2400));
}

// A block the brick reports damaged is damage measured on the line: it goes again cut smaller, the
// blocks after it stay smaller while the damage is recent, and they are whole again once the line
// has been clean for a while.
void TestFirmwareLink::blocksShrinkAfterDamageAndGrowBack()
{
    ScriptedPeer::RomFaults faults;
    faults.damagedBlock = 3;
    ScriptedPeer peer(ScriptedPeer::Role::Rom, faults);
    const std::optional<FirmwareOutcome> outcome = downloadIntoPeer(peer, 4000, false);
    QVERIFY(outcome);
    QVERIFY2(outcome->done(), qPrintable(outcome->text()));
    const std::vector<int> &heard = peer.blockSizesHeard();
    QString sizes;
    for (const int size : heard)
        sizes += QString::number(size) + u' ';
    // Blocks 1 and 2 whole, block 3 whole and damaged; its copy and the next block smaller.
    QVERIFY2(heard.size() > 5, qPrintable(sizes));
    QVERIFY2(
        std::all_of(heard.begin(), heard.begin() + 3, [](int size) { return size == FirmwareBlockBytes; }),
        qPrintable(sizes));
    QVERIFY2(heard[3] < FirmwareBlockBytes && heard[4] < FirmwareBlockBytes, qPrintable(sizes));
    const auto wholeAgain = std::find(heard.begin() + 3, heard.end(), FirmwareBlockBytes);
    QVERIFY2(wholeAgain != heard.end(), qPrintable(sizes));
    // Once whole, they stay whole on the clean line.
    QVERIFY2(std::all_of(wholeAgain, heard.end() - 1, [](int size) { return size == FirmwareBlockBytes; }),
             qPrintable(sizes));
}

void TestFirmwareLink::cancelledDownloadIsRepairedByTheNext()
{
    // Ten times real time: 20 blocks take about two seconds, time enough to cancel after the first.
    RomBrick brick({QStringLiteral("--speed"), QStringLiteral("10")});
    QVERIFY(brick.ready());
    TSpirit spirit;
    QVERIFY(DiagnoseBrick(spirit).brick());
    const FirmwareImage image = imageOf(4000);
    const FirmwareOutcome cancelled =
        downloadFirmware(spirit, image, false, [&] { spirit.cancelFirmware(); });
    QCOMPARE(cancelled.result, FirmwareOutcome::Result::Cancelled);
    QVERIFY2(cancelled.block < cancelled.blocks, qPrintable(cancelled.text()));
    QCOMPARE(firmwareOf(spirit).value_or(BrickVersions{9, 9, 9, 9}).hasFirmware(), false);

    const FirmwareOutcome repaired = downloadFirmware(spirit, image, false);
    QVERIFY2(repaired.done(), qPrintable(repaired.text()));
    QVERIFY(firmwareOf(spirit).value_or(BrickVersions{}).hasFirmware());
}

void TestFirmwareLink::corruptFileSendsNothing()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedPeer peer(ScriptedPeer::Role::Silent);
    QByteArray text = TestFirmwareFile(TestFirmwareImage(1000));
    text[text.indexOf("S1") + 20] = 'X';
    QFile file(dir.filePath(QStringLiteral("broken.lgo")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();

    QProcess veltc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELT_COM1"), peer.path());
    veltc.setProcessEnvironment(env);
    veltc.start(qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/veltc/veltc"),
                {QStringLiteral("firmware"), file.fileName()});
    QVERIFY(veltc.waitForFinished(30000));
    QCOMPARE(veltc.exitCode(), 2);
    const QString errors = QString::fromLocal8Bit(veltc.readAllStandardError());
    QVERIFY2(errors.contains(QLatin1String(
                 "broken.lgo: line 2: the record holds characters that are not pairs of hexadecimal digits")),
             qPrintable(errors));
    QTest::qWait(100);
    QCOMPARE(peer.bytesHeard(), 0);
}

void TestFirmwareLink::brickGoneMidwayFailsInSeconds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedPeer::RomFaults gone;
    gone.silentFromBlock = 3;
    ScriptedPeer peer(ScriptedPeer::Role::Rom, gone);
    QFile file(dir.filePath(QStringLiteral("firm.lgo")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(TestFirmwareFile(TestFirmwareImage(1000)));
    file.close();

    QProcess veltc;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELT_COM1"), peer.path());
    for (int port = 2; port <= 4; ++port)
        env.insert(QStringLiteral("VELT_COM%1").arg(port), dir.filePath(QStringLiteral("none")));
    veltc.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    veltc.start(qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/veltc/veltc"),
                {QStringLiteral("firmware"), file.fileName()});
    // The peer answers on this thread's event loop.
    QTRY_VERIFY_WITH_TIMEOUT(veltc.state() == QProcess::NotRunning, 120000);
    // Nothing but the echo for a few seconds ends the download, not forty attempts of a block.
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(veltc.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(veltc.readAllStandardError()),
             QStringLiteral("The brick did not answer block 3 of 5.\n"));
    // The progress stops where the blocks stopped landing.
    const QString output = QString::fromLocal8Bit(veltc.readAllStandardOutput());
    static const QRegularExpression progress(
        QStringLiteral("^Sending 1000 bytes to the brick on COM1\n0 %\n20 %[^\n]*\n40 %[^\n]*\n$"));
    QVERIFY2(progress.match(output).hasMatch(), qPrintable(output));
}

void TestFirmwareLink::veltcLoadsFirmware_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::newRow("veltc firmware") << QStringList();
    QTest::newRow("veltc firmware --fast") << QStringList{"--fast"};
}

void TestFirmwareLink::veltcLoadsFirmware()
{
    QFETCH(QStringList, options);
    RomBrick brick;
    QVERIFY(brick.ready());
    const QString file = brick.file(QStringLiteral("firm.lgo"), TestFirmwareFile(TestFirmwareImage(2000)));
    QProcess veltc;
    veltc.start(qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/veltc/veltc"),
                QStringList{QStringLiteral("firmware"), file} + options);
    QVERIFY(veltc.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(veltc.readAllStandardOutput());
    QVERIFY2(veltc.exitCode() == 0,
             qPrintable(output + QString::fromLocal8Bit(veltc.readAllStandardError())));
    QVERIFY2(output.startsWith(QLatin1String("Sending 2000 bytes to the brick on COM1\n0 %\n")),
             qPrintable(output));
    // The time left shows once a block took measurable time: at full speed it may not.
    static const QRegularExpression end(
        QStringLiteral("\n100 %(, about 0:00 left)?\nFirmware 3.9 runs on COM1\n$"));
    QVERIFY2(end.match(output).hasMatch(), qPrintable(output));
}

QTEST_GUILESS_MAIN(TestFirmwareLink)
#include "tst_firmware_link.moc"
