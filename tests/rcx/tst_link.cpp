// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The brick link end to end: TSpirit and the probe against the built velt-brick over
// pseudo-terminals, and against a scripted peer where the test needs a brick no velt-brick plays.

#include "SPIRIT.h"
#include "bytecode.h"
#include "checker.h"
#include "download.h"
#include "download_error.h"
#include "firmware_protocol.h"
#include "frame.h"
#include "parameters.h"
#include "piece_disassembly.h"
#include "probe.h"
#include "rcx_protocol.h"
#include "scripted_peer.h"
#include "serial_link.h"
#include "slot_contents.h"
#include "veltc_process.h"
#include "virtual_brick_process.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using velt::rcx::TSpirit;
namespace DownloadError = velt::rcx::DownloadError;

namespace {

// What stands behind one of the four ports in a probe case.
enum class Port {
    Missing,
    Brick,
    Silent,
    NoFirmware,
    AliveOnly,
    Watched,
    LosesLastBlockReply,
    ForgetsDownloads
};

// The ports of one case, set up in a temporary folder and named by VELT_COM1..VELT_COM4.
class PortSetup {
public:
    explicit PortSetup(const QList<Port> &ports)
    {
        for (int i = 0; i < int(ports.size()); ++i) {
            const QString link = dir_.filePath(QStringLiteral("com%1").arg(i + 1));
            QString device = link;
            switch (ports[i]) {
            case Port::Missing:
                break;
            case Port::Brick:
                startBrick(link, {});
                break;
            case Port::Silent:
                startBrick(link, {QStringLiteral("--no-answer")});
                break;
            case Port::NoFirmware:
                startBrick(link, {QStringLiteral("--no-firmware")});
                break;
            case Port::AliveOnly:
                device = startPeer(ScriptedPeer::Role::AliveOnly);
                break;
            case Port::Watched:
                device = startPeer(ScriptedPeer::Role::Silent);
                break;
            case Port::LosesLastBlockReply:
                device = startPeer(ScriptedPeer::Role::LosesLastBlockReply);
                break;
            case Port::ForgetsDownloads:
                device = startPeer(ScriptedPeer::Role::ForgetsDownloads);
                break;
            }
            qputenv(qPrintable(QStringLiteral("VELT_COM%1").arg(i + 1)), device.toLocal8Bit());
        }
    }

    ~PortSetup()
    {
        for (int i = 1; i <= 4; ++i)
            qunsetenv(qPrintable(QStringLiteral("VELT_COM%1").arg(i)));
    }

    bool ready() const { return ready_; }
    ScriptedPeer *peer(int index) { return peers_.at(index).get(); }
    VirtualBrickProcess &brick(int index) { return *bricks_.at(index); }
    QString path(const QString &name) const { return dir_.filePath(name); }

    // options as on velt-brick's command line; --quiet, and --speed 0 unless a speed is given.
    VirtualBrickProcess &startBrick(const QString &link, QStringList options)
    {
        if (!options.contains(QLatin1String("--speed")))
            options << QStringLiteral("--speed") << QStringLiteral("0");
        options << QStringLiteral("--quiet");
        bricks_.push_back(std::make_unique<VirtualBrickProcess>(link));
        ready_ = bricks_.back()->start(options) && ready_;
        return *bricks_.back();
    }

private:
    QString startPeer(ScriptedPeer::Role role)
    {
        peers_.push_back(std::make_unique<ScriptedPeer>(role));
        return peers_.back()->path();
    }

    QTemporaryDir dir_;
    std::vector<std::unique_ptr<VirtualBrickProcess>> bricks_;
    std::vector<std::unique_ptr<ScriptedPeer>> peers_;
    bool ready_ = true;
};

// The recorded lines of a piece without their operations, as the brick's listing shows them.
QStringList instructionLines(const velt::rcx::Piece &piece)
{
    QStringList lines;
    int offset = 0;
    while (const auto in = velt::rcx::decodeInstruction(piece.code, offset)) {
        lines << velt::rcx::formatInstruction(*in);
        offset = in->end();
    }
    return lines;
}

// The instructions the brick lists under heading ("slot 2 task 1, 45 bytes").
QStringList storedLines(const QStringList &listing, const QString &heading)
{
    const qsizetype at = listing.indexOf(heading);
    if (at < 0)
        return {QStringLiteral("(no ") + heading + QLatin1Char(')')};
    QStringList lines;
    for (qsizetype i = at + 1; i < listing.size() && listing[i].startsWith(QLatin1String("00")); ++i)
        lines << listing[i];
    return lines;
}

// Download of REPEAT 4 [ FORWARD 10 RIGHT 90 ] into slot (0..4): true once task 1 was closed
// and handed over for transfer.
bool downloadSquare(TSpirit &spirit, qint16 slot)
{
    velt::CommandList list;
    velt::Checker checker(list);
    return checker.check(QStringLiteral("REPEAT 4 [ FORWARD 10 RIGHT 90 ] *"))
        && velt::rcx::RecordDownload(spirit, list, slot) && spirit.lastPiece()
        && spirit.lastPiece()->number == velt::rcx::DownloadedTask;
}

// A subroutine with a while and an if, as the resident programs record them.
void recordTurn(TSpirit &spirit)
{
    spirit.OpenSubroutine(1);
    spirit.OpenWhile(0, 0, 0, 2, 180);
    spirit.SubtractFromVariable(0, 2, 360);
    spirit.CloseWhile();
    spirit.OpenIf(0, 0, 1, 2, 0);
    spirit.SetDirectionTwo("02");
    spirit.SetVariableAbsolute(0, 0, 0);
    spirit.ElseBranch();
    spirit.SetDirectionOne("02");
    spirit.CloseIf();
    spirit.MotorsOn("02");
    spirit.WaitTime(0, 0);
    spirit.MotorsOff("02");
}

// After a select of slot 3 that the brick did not confirm: the next piece is transferred into
// slot 3 all the same, not into the slot the brick has selected.
bool landsInSlot3(TSpirit &spirit, VirtualBrickProcess &brick)
{
    QSignalSpy done(&spirit, &TSpirit::OnDownloadDone);
    recordTurn(spirit);
    if (spirit.CloseSubroutine() != 0 || !spirit.waitForTransfers(60000) || done.size() != 1
        || done.first() != QList<QVariant>{0, 1})
        return false;
    const QStringList listing = brick.disassembly();
    const QString stored =
        QStringLiteral("slot 3 subroutine 1, %1 bytes").arg(spirit.lastPiece()->code.size());
    if (!listing.contains(stored) || listing.join('\n').contains(QLatin1String("slot 1 subroutine 1"))) {
        qWarning("%s", qPrintable(listing.join('\n')));
        return false;
    }
    return true;
}

}  // namespace

class TestLink : public QObject {
    Q_OBJECT
private slots:
    void probe_data();
    void probe();
    void probeWhileTheLinkIsOpen();
    void probeAfterTheDeviceVanished();
    void transferLands_data();
    void transferLands();
    void pieceGoesToTheSlotChosen();
    void pieceGoesToTheSlotChosenWhenTheSelectIsLost();
    void lastBlockFindsNoDownload_data();
    void lastBlockFindsNoDownload();
    void memoryMapReadOncePerDownload_data();
    void memoryMapReadOncePerDownload();
    void calibrationNeedsAnsweredReads();
    void directOperationRefused_data();
    void directOperationRefused();
    void transferCannotLand_data();
    void transferCannotLand();
    void transfersKeepEventsFlowing();
    void unansweredReplyIsNotWaitedForPastTheEcho();
    void damagedCopiesAreSentAgain_data();
    void damagedCopiesAreSentAgain();
    void veltcProbe_data();
    void veltcProbe();
};

void TestLink::probe_data()
{
    QTest::addColumn<QList<Port>>("ports");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("comPortNo");
    QTest::addColumn<bool>("watchedPortTried");

    QTest::newRow("a brick on port 3 only")
        << QList<Port>{Port::Missing, Port::Silent, Port::Brick, Port::Watched} << true << 3 << false;
    QTest::newRow("no brick") << QList<Port>{Port::Missing, Port::Silent, Port::Missing, Port::Watched}
                              << false << 4 << true;
    QTest::newRow("a brick on port 1 ends the search")
        << QList<Port>{Port::Brick, Port::Watched, Port::Missing, Port::Missing} << true << 1 << false;
    QTest::newRow("versions unanswered: found without the firmware check")
        << QList<Port>{Port::Missing, Port::AliveOnly, Port::Watched, Port::Missing} << true << 2 << false;
    QTest::newRow("a brick without firmware")
        << QList<Port>{Port::NoFirmware, Port::Watched, Port::Missing, Port::Missing} << false << 1 << false;
}

void TestLink::probe()
{
    QFETCH(QList<Port>, ports);
    QFETCH(bool, found);
    QFETCH(int, comPortNo);
    QFETCH(bool, watchedPortTried);
    PortSetup setup(ports);
    QVERIFY(setup.ready());
    TSpirit spirit;
    int portsAnnounced = 0;
    QCOMPARE(velt::rcx::ProbeBrick(spirit, [&] { ++portsAnnounced; }), found);
    QCOMPARE(spirit.ComPortNo(), comPortNo);
    QCOMPARE(portsAnnounced, comPortNo);
    const int watched = ports.contains(Port::AliveOnly) ? 1 : 0;
    QCOMPARE(setup.peer(watched)->bytesHeard() > 0, watchedPortTried);
    if (ports.contains(Port::AliveOnly)) {
        // One versions request, retried, and no second one for the firmware check.
        QCOMPARE(setup.peer(0)->framesHeard(velt::rcx::cmd::Versions, 6), velt::rcx::SerialLink::MaxAttempts);
    }
    QCOMPARE(spirit.linkState(), TSpirit::LinkState::Idle);
}

void TestLink::probeWhileTheLinkIsOpen()
{
    PortSetup setup({Port::Missing, Port::Brick, Port::Missing, Port::Missing});
    QVERIFY(setup.ready());
    TSpirit spirit;
    QVERIFY(velt::rcx::ProbeBrick(spirit));
    QVERIFY(spirit.SetVariable(5, 2, -1234));
    QCOMPARE(spirit.PollValue(0, 5), qint16(-1234));
    // Every command probes anew; port 2 is still open and is found again.
    QVERIFY(velt::rcx::ProbeBrick(spirit));
    QCOMPARE(spirit.ComPortNo(), 2);
    QCOMPARE(spirit.PollValue(0, 5), qint16(-1234));
    const auto versions = spirit.versions();
    QVERIFY(versions);
    QCOMPARE(versions->firmwareMajor, 3);
    QCOMPARE(versions->firmwareMinor, 9);
    QCOMPARE(spirit.batteryMillivolts(), std::optional<int>(8900));
}

void TestLink::probeAfterTheDeviceVanished()
{
    PortSetup setup({Port::Brick, Port::Missing, Port::Missing, Port::Missing});
    QVERIFY(setup.ready());
    TSpirit spirit;
    QVERIFY(velt::rcx::ProbeBrick(spirit));
    setup.brick(0).stop();
    QVERIFY(!velt::rcx::ProbeBrick(spirit));
    // A new brick on the same link: the next probe opens the device again.
    setup.startBrick(setup.path(QStringLiteral("com1")), {});
    QVERIFY(setup.ready());
    QVERIFY(velt::rcx::ProbeBrick(spirit));
    QCOMPARE(spirit.ComPortNo(), 1);
}

void TestLink::transferLands_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("faults");
    QTest::newRow("with echo") << QStringList{} << false;
    QTest::newRow("without echo") << QStringList{"--no-echo"} << false;
    QTest::newRow("lost and corrupted bytes")
        << QStringList{"--loss", "0.004", "--corrupt", "0.004", "--seed", "3"} << true;
    QTest::newRow("lost bytes without echo")
        << QStringList{"--no-echo", "--loss", "0.008", "--seed", "5"} << true;
}

void TestLink::transferLands()
{
    QFETCH(QStringList, options);
    QFETCH(bool, faults);
    PortSetup setup({});
    VirtualBrickProcess &brick = setup.startBrick(setup.path(QStringLiteral("com1")), options);
    QVERIFY(setup.ready());
    qputenv("VELT_COM1", brick.linkPath().toLocal8Bit());
    TSpirit spirit;
    QSignalSpy done(&spirit, &TSpirit::OnDownloadDone);
    spirit.setComPortNo(1);
    QVERIFY(spirit.OpenLink());
    QVERIFY(downloadSquare(spirit, 1));
    const velt::rcx::Piece task = *spirit.lastPiece();
    recordTurn(spirit);
    QCOMPARE(spirit.CloseSubroutine(), qint16(0));
    const velt::rcx::Piece subroutine = *spirit.lastPiece();
    QVERIFY(spirit.waitForTransfers(60000));

    QCOMPARE(done.size(), 2);
    QCOMPARE(done.at(0), (QList<QVariant>{0, 1}));
    QCOMPARE(done.at(1), (QList<QVariant>{0, 1}));
    QCOMPARE(spirit.linkState(), TSpirit::LinkState::Idle);
    if (faults)
        QVERIFY(spirit.retransmissions() > 0);
    const QStringList listing = brick.disassembly();
    for (const velt::rcx::Piece &piece : {task, subroutine}) {
        const QString heading =
            QStringLiteral("slot 2 %1, %2 bytes").arg(velt::rcx::PieceName(piece)).arg(piece.code.size());
        const QStringList stored = storedLines(listing, heading);
        QCOMPARE(stored, instructionLines(piece));
        // Each stored instruction is the one recorded, beside the operation it came from.
        const QStringList recorded = velt::rcx::DisassemblePiece(piece);
        QCOMPARE(recorded.size(), stored.size());
        for (int i = 0; i < int(stored.size()); ++i)
            QVERIFY2(recorded[i].startsWith(stored[i]), qPrintable(recorded[i] + " / " + stored[i]));
    }
    // The disassembly carries the program's line table: the loop closes where the "]" stands.
    const QStringList disassembly = velt::rcx::DisassemblePiece(task);
    QVERIFY2(disassembly.last().endsWith(QLatin1String("CloseLoop()  1:32")), qPrintable(disassembly.last()));
    QVERIFY2(disassembly.first().endsWith(QLatin1String("SetVariable(7, 2, 0)")),
             qPrintable(disassembly.first()));
}

void TestLink::pieceGoesToTheSlotChosen()
{
    PortSetup setup({Port::Missing, Port::Brick, Port::Missing, Port::Missing});
    QVERIFY(setup.ready());
    TSpirit spirit;
    // The brick never hears this select: no link is open yet.
    spirit.setComPortNo(1);
    QVERIFY(!spirit.OpenLink());
    QVERIFY(!spirit.SelectProgram(2));
    spirit.setComPortNo(2);
    QVERIFY(spirit.OpenLink());
    QVERIFY(landsInSlot3(spirit, setup.brick(0)));
}

void TestLink::pieceGoesToTheSlotChosenWhenTheSelectIsLost()
{
    PortSetup setup({Port::Brick});
    QVERIFY(setup.ready());
    VirtualBrickProcess &brick = setup.brick(0);
    TSpirit spirit;
    QVERIFY(spirit.OpenLink());
    const auto switchBrick = [&brick](const char *onOff) {
        const qsizetype from = brick.mark();
        brick.command(QString::fromLatin1(onOff));
        brick.command(QStringLiteral("status"));
        return brick.waitForLine(QStringLiteral("brick: ") + QLatin1String(onOff), from, 5000);
    };
    // The link is open, but the brick is off while the select goes: it never hears it.
    QVERIFY(switchBrick("off"));
    QVERIFY(!spirit.SelectProgram(2));
    QVERIFY(switchBrick("on"));
    QVERIFY(landsInSlot3(spirit, brick));
}

void TestLink::lastBlockFindsNoDownload_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<int>("lastBlocksHeard");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<int>("linkState");
    // The brick stored the piece with the last block, but its reply was lost; the repeat of that
    // block finds the download closed. The piece has landed: the transfer succeeded.
    QTest::newRow("its reply lost: landed")
        << int(Port::LosesLastBlockReply) << 2 << int(DownloadError::None) << int(TSpirit::LinkState::Idle);
    // The brick lost the download before its last block (a second program started, its
    // batteries out): the first copy of the last block is answered "no download started".
    QTest::newRow("the download lost before it: failed")
        << int(Port::ForgetsDownloads) << 1 << int(DownloadError::NoDownloadStarted)
        << int(TSpirit::LinkState::Failed);
}

void TestLink::lastBlockFindsNoDownload()
{
    QFETCH(int, port);
    QFETCH(int, lastBlocksHeard);
    QFETCH(int, errorCode);
    QFETCH(int, linkState);
    PortSetup setup({Port(port)});
    TSpirit spirit;
    QSignalSpy done(&spirit, &TSpirit::OnDownloadDone);
    QVERIFY(spirit.OpenLink());
    QVERIFY(downloadSquare(spirit, 0));
    QVERIFY(spirit.waitForTransfers(60000));
    QCOMPARE(setup.peer(0)->lastBlocksHeard(), lastBlocksHeard);
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first(), (QList<QVariant>{errorCode, 1}));
    QCOMPARE(int(spirit.linkState()), linkState);
}

void TestLink::memoryMapReadOncePerDownload_data()
{
    // Steps: "probe"; "slot", what slot 1 holds (as veltc and the window ask before a Download);
    // "download", 200 moves (1405 bytes) into slot 1; "fill", 700 moves (4905 bytes) into slot 2,
    // after which 1239 bytes are free.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("mapAnswered");
    QTest::addColumn<int>("mapRequests");  // memory map requests the brick heard
    QTest::addColumn<QList<int>>("outcomes");

    const int noRoom = DownloadError::NoRoom;
    const int noMemory = DownloadError::NoMemory;
    QTest::newRow("the slot's pieces, then the room from the same map")
        << "probe slot download" << true << 1 << QList<int>{0};
    QTest::newRow("a Download that reads no slot first reads the map for its room")
        << "probe download" << true << 1 << QList<int>{0};
    QTest::newRow("two Downloads, each after its probe")
        << "probe slot download probe slot download" << true << 2 << QList<int>{0, 0};
    QTest::newRow("two Downloads after one probe: the map is not kept from one to the next")
        << "probe slot download slot download" << true << 2 << QList<int>{0, 0};
    QTest::newRow("a new probe between the slot's read and the Download: another brick may be there")
        << "probe slot probe download" << true << 2 << QList<int>{0};
    QTest::newRow("no room, told from the one map: nothing sent")
        << "probe fill slot download" << true << 2 << QList<int>{0, noRoom};
    // The Download asks no second time: the brick's own begin-download status says there is no room.
    QTest::newRow("the map unanswered: the brick tells of the room")
        << "probe fill slot download" << false << 2 * velt::rcx::SerialLink::MaxAttempts
        << QList<int>{0, noMemory};
}

// Selecting a slot changes no memory: one read of the memory map serves a Download's question
// what the slot holds and its room check.
void TestLink::memoryMapReadOncePerDownload()
{
    QFETCH(QString, steps);
    QFETCH(bool, mapAnswered);
    QFETCH(int, mapRequests);
    QFETCH(QList<int>, outcomes);
    const auto moves = [](int count) {
        velt::CommandList list;
        velt::Checker checker(list);
        checker.check(
            QStringLiteral("FORWARD 10 FORWARD 10 FORWARD 10 FORWARD 10 FORWARD 10\n").repeated(count / 5)
            + QLatin1Char('*'));
        return list;
    };
    const velt::CommandList program = moves(200);
    const velt::CommandList filling = moves(700);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedPeer::RomFaults faults;
    faults.memoryMapUnanswered = !mapAnswered;
    ScriptedPeer brick(ScriptedPeer::Role::Brick, faults);
    PointPortsAt(brick.path(), dir.path());

    TSpirit spirit;
    QList<int> done;
    QObject::connect(&spirit, &TSpirit::OnDownloadDone, [&](int errorCode, int) { done << errorCode; });
    for (const QString &step : steps.split(u' ')) {
        if (step == QLatin1String("probe"))
            QVERIFY(velt::rcx::ProbeBrick(spirit));
        else if (step == QLatin1String("slot"))
            QCOMPARE(velt::rcx::ReadSlotProgram(spirit, 0).has_value(), mapAnswered);
        else
            QVERIFY(velt::rcx::RecordDownload(spirit, step == QLatin1String("fill") ? filling : program,
                                              step == QLatin1String("fill") ? 1 : 0));
        QVERIFY(spirit.waitForTransfers(60000));
    }
    QCOMPARE(done, outcomes);
    QCOMPARE(brick.requestsHeard(velt::rcx::cmd::MemoryMap), mapRequests);
    // A Download refused from the map never began.
    QCOMPARE(brick.requestsHeard(velt::rcx::cmd::BeginTaskDownload),
             int(done.count(0) + done.count(DownloadError::NoMemory)));
}

void TestLink::calibrationNeedsAnsweredReads()
{
    {
        // Alive is answered, so the probe finds a brick; no read of a variable is.
        PortSetup setup({Port::AliveOnly});
        TSpirit spirit;
        QVERIFY(velt::rcx::ProbeBrick(spirit));
        QCOMPARE(velt::rcx::ReadCalibration(spirit), std::nullopt);
    }
    PortSetup setup({Port::Brick});
    QVERIFY(setup.ready());
    TSpirit spirit;
    QVERIFY(velt::rcx::ProbeBrick(spirit));
    QVERIFY(velt::rcx::WriteCalibration(spirit, {48, 91, 30, -2}));
    QCOMPARE(velt::rcx::ReadCalibration(spirit), (std::optional<velt::rcx::Calibration>{{48, 91, 30, -2}}));
}

void TestLink::directOperationRefused_data()
{
    QTest::addColumn<std::function<bool(TSpirit &)>>("operation");
    QTest::addColumn<QString>("error");
    namespace rcx = velt::rcx;
    QTest::newRow("variable 32") << std::function<bool(TSpirit &)>(
        [](TSpirit &s) { return s.SetVariable(32, 2, 1); })
                                 << QStringLiteral("SetVariable(32, 2, 1): ")
                                        + rcx::VariableOperation(rcx::cmd::SetVariable, 32, 2, 1).error;
    QTest::newRow("slot 6") << std::function<bool(TSpirit &)>([](TSpirit &s) { return s.SelectProgram(5); })
                            << QStringLiteral("SelectProgram(5): ") + rcx::SelectProgram(5).error;
    QTest::newRow("sound 6") << std::function<bool(TSpirit &)>([](TSpirit &s) { return s.PlayBrickSound(6); })
                             << QStringLiteral("PlayBrickSound(6): ") + rcx::PlaySound(6).error;
    QTest::newRow("task 10") << std::function<bool(TSpirit &)>([](TSpirit &s) { return s.StartTask(10); })
                             << QStringLiteral("StartTask(10): ") + rcx::StartTask(10).error;
}

// A direct operation the brick has no bytes for is refused before the link: named as called, with
// the reason, and unanswered.
void TestLink::directOperationRefused()
{
    QFETCH(std::function<bool(TSpirit &)>, operation);
    QFETCH(QString, error);
    QVERIFY(!error.endsWith(QLatin1String(": ")));
    TSpirit spirit;
    QVERIFY(!operation(spirit));
    QCOMPARE(spirit.lastError(), error);
    QVERIFY(!spirit.lastCommandAnswered());
}

void TestLink::transferCannotLand_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("instructions");
    QTest::addColumn<int>("errorCode");
    QTest::newRow("the brick has no firmware")
        << QStringList{"--no-firmware"} << 3 << int(DownloadError::NoReply);
    QTest::newRow("most bytes are lost") << QStringList{"--loss", "0.5"} << 3 << int(DownloadError::NoReply);
    QTest::newRow("more than program memory holds") << QStringList{} << 1300 << int(DownloadError::NoMemory);
}

void TestLink::transferCannotLand()
{
    QFETCH(QStringList, options);
    QFETCH(int, instructions);
    QFETCH(int, errorCode);
    PortSetup setup({});
    VirtualBrickProcess &brick = setup.startBrick(setup.path(QStringLiteral("com1")), options);
    QVERIFY(setup.ready());
    qputenv("VELT_COM1", brick.linkPath().toLocal8Bit());
    TSpirit spirit;
    QSignalSpy done(&spirit, &TSpirit::OnDownloadDone);
    QVERIFY(spirit.OpenLink());
    spirit.OpenTask(3);
    for (int i = 0; i < instructions; ++i)
        spirit.SetVariable(0, 2, qint16(i));
    QCOMPARE(spirit.CloseTask(), qint16(0));
    QVERIFY(spirit.waitForTransfers(120000));
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first(), (QList<QVariant>{errorCode, 3}));
    QCOMPARE(spirit.linkState(), TSpirit::LinkState::Failed);
    QCOMPARE(spirit.lastError(),
             QStringLiteral("The transfer of task 3 failed: ") + velt::rcx::DownloadErrorText(errorCode));
    QVERIFY(!brick.disassembly().join('\n').contains(QLatin1String("task 3")));
}

void TestLink::transfersKeepEventsFlowing()
{
    PortSetup setup({});
    // Real time: the transfer takes as long as at 2400 baud.
    VirtualBrickProcess &brick = setup.startBrick(setup.path(QStringLiteral("com1")), {"--speed", "1"});
    QVERIFY(setup.ready());
    qputenv("VELT_COM1", brick.linkPath().toLocal8Bit());
    TSpirit spirit;
    QVERIFY(spirit.OpenLink());
    QSignalSpy done(&spirit, &TSpirit::OnDownloadDone);
    QSignalSpy progress(&spirit, &TSpirit::transferProgress);
    int ticksWhileSending = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { ticksWhileSending += spirit.linkState() == TSpirit::LinkState::Sending; });
    ticker.start();

    QVERIFY(downloadSquare(spirit, 0));
    const int total = int(spirit.lastPiece()->code.size());
    QCOMPARE(spirit.linkState(), TSpirit::LinkState::Sending);
    QVERIFY(done.isEmpty());
    // A command waits for the transfer before it, handling events all the while.
    QVERIFY(spirit.BrickAlive());
    QCOMPARE(done.size(), 1);
    QCOMPARE(done.first(), (QList<QVariant>{0, 1}));
    QVERIFY2(ticksWhileSending >= 3, qPrintable(QString::number(ticksWhileSending)));
    // Progress after each block, rising to the whole piece.
    QVERIFY(progress.size() >= 3);
    QCOMPARE(progress.last(), (QList<QVariant>{total, total}));
    int previous = -1;
    for (const auto &report : progress) {
        QVERIFY(report.at(0).toInt() >= previous);
        previous = report.at(0).toInt();
    }
}

// A tower whose brick does not answer echoes every attempt: once the echo is whole and no reply
// has begun, the attempt ends, without waiting for the time the memory map's 383 bytes would take.
void TestLink::unansweredReplyIsNotWaitedForPastTheEcho()
{
    PortSetup setup({});
    VirtualBrickProcess &brick =
        setup.startBrick(setup.path(QStringLiteral("com1")),
                         {QStringLiteral("--no-answer"), QStringLiteral("--speed"), QStringLiteral("1")});
    QVERIFY(setup.ready());
    velt::rcx::SerialLink link(brick.linkPath());
    QVERIFY(link.open());
    QElapsedTimer clock;
    clock.start();
    const auto reply = link.exchange(QByteArray(1, char(velt::rcx::cmd::MemoryMap)));
    QCOMPARE(reply.outcome, velt::rcx::SerialLink::Outcome::NoReply);
    QCOMPARE(reply.attempts, velt::rcx::SerialLink::MaxAttempts);
    QVERIFY(reply.echoHeard);
    const double replyMs =
        velt::rcx::frameSize(1 + 2 * velt::rcx::MemoryMapWords) * velt::rcx::MillisecondsPerByte;
    QVERIFY2(clock.elapsed() < replyMs, qPrintable(QString::number(clock.elapsed())));
}

void TestLink::damagedCopiesAreSentAgain_data()
{
    QTest::addColumn<int>("opcode");  // whose first copies arrive damaged
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("outcome");      // the calibration confirmed (0) or not; the piece's error code
    QTest::addColumn<int>("beginsHeard");  // of the piece
    const int setVariable = velt::rcx::cmd::SetVariable;
    const int block = velt::rcx::cmd::TransferBlock;
    // A setting goes up to 8 times while the brick sounds.
    QTest::newRow("a setting's first 7 copies damaged: the 8th is confirmed") << setVariable << 7 << 0 << 0;
    QTest::newRow("8 copies damaged: not confirmed") << setVariable << 8 << 1 << 0;
    // A block goes 16 times, then the piece is begun again, up to 4 times in all.
    QTest::newRow("a block's first 15 copies damaged: it lands") << block << 15 << 0 << 1;
    QTest::newRow("16 copies damaged: the piece begun again") << block << 16 << 0 << 2;
    QTest::newRow("63 copies damaged: the fourth beginning lands") << block << 63 << 0 << 4;
    QTest::newRow("64 copies damaged: every beginning spent")
        << block << 64 << int(DownloadError::NoReply) << 4;
}

// On a noisy line the brick sounds while messages get lost on the way: each is sent again up to
// its limit, and a piece whose block does not get through is begun again.
void TestLink::damagedCopiesAreSentAgain()
{
    QFETCH(int, opcode);
    QFETCH(int, copies);
    QFETCH(int, outcome);
    QFETCH(int, beginsHeard);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ScriptedPeer::RomFaults faults;
    faults.damagedOpcode = std::uint8_t(opcode);
    faults.damagedCopies = copies;
    ScriptedPeer brick(ScriptedPeer::Role::Brick, faults);
    PointPortsAt(brick.path(), dir.path());
    TSpirit spirit;
    QVERIFY(velt::rcx::ProbeBrick(spirit));
    if (opcode == velt::rcx::cmd::SetVariable) {
        QCOMPARE(velt::rcx::WriteCalibration(spirit, {48, 91, 30, -2}), outcome == 0);
        return;
    }
    QList<int> done;
    QObject::connect(&spirit, &TSpirit::OnDownloadDone, [&](int errorCode, int) { done << errorCode; });
    QVERIFY(downloadSquare(spirit, 0));
    QVERIFY(spirit.waitForTransfers(120000));
    QCOMPARE(done, QList<int>{outcome});
    QCOMPARE(brick.requestsHeard(velt::rcx::cmd::BeginTaskDownload), beginsHeard);
}

void TestLink::veltcProbe_data()
{
    QTest::addColumn<QList<Port>>("ports");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");
    // One line a port, %D the folder of the ports' links.
    QTest::newRow("a brick on port 2")
        << QList<Port>{Port::Missing, Port::Brick, Port::Missing, Port::Missing} << 0
        << "COM1 (%D/com1): the device is missing (no tower plugged in there)\n"
           "COM2 (%D/com2): brick found, firmware 3.9, battery 8.9 V\n"
           "COM3 (%D/com3): not tried, the brick was found before\n"
           "COM4 (%D/com4): not tried, the brick was found before\n"
           "ROM: 3.1\n"
        << "";
    QTest::newRow("no brick") << QList<Port>{Port::Missing, Port::Missing, Port::Missing, Port::Missing} << 1
                              << "COM1 (%D/com1): the device is missing (no tower plugged in there)\n"
                                 "COM2 (%D/com2): the device is missing (no tower plugged in there)\n"
                                 "COM3 (%D/com3): the device is missing (no tower plugged in there)\n"
                                 "COM4 (%D/com4): the device is missing (no tower plugged in there)\n"
                              << "Communicationproblem\n";
}

void TestLink::veltcProbe()
{
    QFETCH(QList<Port>, ports);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    PortSetup setup(ports);
    QVERIFY(setup.ready());
    const VeltcRun veltc = RunVeltc({QStringLiteral("probe")}, setup.path(QString()));
    QCOMPARE(veltc.exitCode, exitCode);
    QCOMPARE(veltc.out,
             output.replace(QLatin1String("%D"), QFileInfo(setup.path(QStringLiteral("com1"))).path()));
    // veltc prints nothing of Qt's: its diagnostics are exactly its own.
    QCOMPARE(veltc.err, errors);
}

QTEST_GUILESS_MAIN(TestLink)
#include "tst_link.moc"
