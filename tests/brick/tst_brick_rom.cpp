// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The virtual brick's ROM taking a firmware download, checked as the ROM checks it, and the
// requests that go with it: delete firmware, quad-speed frames, the memory map.

#include "brick_fixture.h"
#include "firmware_protocol.h"
#include "test_firmware.h"

#include <QTest>

using namespace velt::brick;
using namespace velt::brick::test;
using namespace velt::rcx;
using velt::test::TestFirmwareImage;

namespace {
// Both numbers go low byte first, so a start of 0x1234 is sent as 34 12, and a zero byte closes
// the request. The checksum is cut to 16 bits, so a sum that the caller has pushed below 0 or past
// FFFF wraps instead of spoiling the layout.
QByteArray beginFirmware(int start, int checksum)
{
    QByteArray request(1, char(cmd::BeginFirmwareDownload));
    request += char(start & 0xFF);
    request += char(start >> 8);
    request += char(checksum & 0xFF);
    request += char(checksum >> 8 & 0xFF);
    return request + char(0);
}

// The key's length is given explicitly, so the bytes are copied by count and not up to a
// terminating zero.
QByteArray unlock()
{
    return QByteArray(1, char(cmd::UnlockFirmware)) + QByteArray(UnlockKey, FirmwareKeyBytes);
}

// Skips the reply's opcode and the four bytes after it, leaving the four that tell a brick with
// firmware (00030009) from one with its ROM alone (00000000). No reply gives an empty array, which
// equals neither, so silence fails a comparison too.
QByteArray versionsOf(Host &host)
{
    return host.send(hex("15010305070b")).value_or(QByteArray()).mid(5);
}

// The image's blocks as nqc sends them (1, 2, ... and the last as 0) or as firmdl does (no 0);
// the status of each block.
QList<int> sendBlocks(Host &host, const QByteArray &image, bool lastAsZero)
{
    QList<int> statuses;
    for (int at = 0, sequence = 1; at < image.size(); at += FirmwareBlockBytes, ++sequence) {
        const bool last = at + FirmwareBlockBytes >= image.size();
        const auto reply = host.send(
            transferBlockPayload(last && lastAsZero ? 0 : sequence, image.mid(at, FirmwareBlockBytes)));
        // The status follows the reply's opcode. Silence becomes -1, so an unanswered block cannot
        // pass for an accepted one.
        statuses << (reply ? static_cast<std::uint8_t>(reply->at(1)) : -1);
    }
    return statuses;
}

BrickSettings romOnly()
{
    BrickSettings settings;
    settings.firmwareLoaded = false;
    return settings;
}
}  // namespace

// Every test builds its own Host, so no brick state passes from one test to the next.
class TestBrickRom : public QObject {
    Q_OBJECT
private slots:
    void firmwareDownload_data();
    void firmwareDownload();
    void blocksAreCheckedAsTheyCome();
    void aBrokenDownloadIsRepairedByTheNext();
    void deleteFirmwareTakesTheProgramsWithIt();
    void quadSpeedFrames();
    void memoryMap();
};

void TestBrickRom::firmwareDownload_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<int>("checksumError");  // added to the right checksum
    QTest::addColumn<bool>("lastAsZero");
    QTest::addColumn<int>("lastStatus");
    QTest::addColumn<bool>("started");

    const QByteArray image = TestFirmwareImage(1000);
    QTest::newRow("nqc's way: the last block numbered 0") << image << 0 << true << int(status::Ok) << true;
    QTest::newRow("firmdl's way: no block 0") << image << 0 << false << int(status::Ok) << true;
    QTest::newRow("one block only") << TestFirmwareImage(150) << 0 << true << int(status::Ok) << true;
    QTest::newRow("wrong checksum, refused at block 0")
        << image << 1 << true << int(status::FirmwareChecksumBad) << false;
    // Without a block 0 nothing tells the ROM that the image is complete, so the last block is
    // still answered Ok and the bad sum shows only when the unlock stays unanswered.
    QTest::newRow("wrong checksum, refused at the unlock")
        << image << -1 << false << int(status::Ok) << false;
    // The checksum is right here and every block is accepted; the missing text alone makes the
    // unlock fail.
    QTest::newRow("no recognition text")
        << TestFirmwareImage(1000, false) << 0 << true << int(status::Ok) << false;
    // The checksum covers only the image below CC00; bytes above do not count.
    QByteArray large = TestFirmwareImage(FirmwareChecksumEnd - FirmwareStart + 300);
    QTest::newRow("bytes past the checksummed part") << large << 0 << true << int(status::Ok) << true;
}

void TestBrickRom::firmwareDownload()
{
    QFETCH(QByteArray, image);
    QFETCH(int, checksumError);
    QFETCH(bool, lastAsZero);
    QFETCH(int, lastStatus);
    QFETCH(bool, started);

    Host host(romOnly());
    // A reply opcode is the complement of the request's: 65 is answered by 9a, and the begin
    // request below by 8a.
    QCOMPARE(host.send(hex("65010305070b")).value_or(QByteArray()), hex("9a"));
    QCOMPARE(host.send(beginFirmware(FirmwareStart, FirmwareChecksum(image) + checksumError))
                 .value_or(QByteArray()),
             hex("8a00"));
    const QList<int> statuses = sendBlocks(host, image, lastAsZero);
    // Blocks before the last must all be Ok, whatever the row expects of the last. With one block
    // only, both sides are 0.
    QCOMPARE(statuses.mid(0, statuses.size() - 1).count(status::Ok), statuses.size() - 1);
    QCOMPARE(statuses.last(), lastStatus);
    // A refused unlock is met with silence, not with an error status, so having a reply at all is
    // what has to match the row.
    const auto unlocked = host.send(unlock());
    QCOMPARE(unlocked.has_value(), started);
    QCOMPARE(host.brick.hasFirmware(), started);
    if (started) {
        QCOMPARE(unlocked->mid(1), QByteArray(UnlockReply));
        QCOMPARE(versionsOf(host), hex("00030009"));
        // The firmware now takes programs.
        QCOMPARE(host.send(hex("2500000100 00")).value_or(QByteArray()), hex("da00"));
    } else {
        QCOMPARE(versionsOf(host), hex("00000000"));
        QVERIFY(!host.send(hex("2500000100 00")));
    }
}

void TestBrickRom::blocksAreCheckedAsTheyCome()
{
    Host host(romOnly());
    QCOMPARE(host.send(transferBlockPayload(1, hex("0102"))).value_or(QByteArray()),
             hex("ba06"));  // nothing begun
    host.send(beginFirmware(FirmwareStart, 0));
    QByteArray damaged = transferBlockPayload(1, hex("0102"));
    // The block's last byte is its own checksum: 01 + 02 = 03, so 04 is wrong.
    damaged[damaged.size() - 1] = char(0x04);
    QCOMPARE(host.send(damaged).value_or(QByteArray()).mid(1), hex("03"));
    QVERIFY(!host.send(transferBlockPayload(2, hex("0102"))));  // out of order: silence
    // Neither the damaged block nor the one out of order moved the sequence on, so block 1 is
    // still the one due. Only the status is compared, as the reply's opcode varies with the
    // request's toggle bit.
    QCOMPARE(host.send(transferBlockPayload(1, hex("0102"))).value_or(QByteArray()).mid(1), hex("00"));
    // An image may not reach the ROM's own memory.
    host.send(beginFirmware(FirmwareStart, 0));
    int sequence = 1;
    std::optional<QByteArray> reply;
    // Runs until a block is answered with something other than 00. The address bound ends the loop
    // if no refusal ever comes.
    for (int at = FirmwareStart;
         at < RomStateStart + FirmwareBlockBytes && (!reply || reply->mid(1) == hex("00"));
         at += FirmwareBlockBytes)
        reply = host.send(transferBlockPayload(sequence++, QByteArray(FirmwareBlockBytes, '\1')));
    QCOMPARE(reply.value_or(QByteArray()).mid(1), hex("03"));
    // The blocks that fit whole, and one more that is refused: with room for 10 and a half blocks,
    // 10 are accepted and the 11th is not.
    QCOMPARE(sequence - 1, (RomStateStart - FirmwareStart) / FirmwareBlockBytes + 1);
}

void TestBrickRom::aBrokenDownloadIsRepairedByTheNext()
{
    const QByteArray image = TestFirmwareImage(1000);
    Host host(romOnly());
    host.send(beginFirmware(FirmwareStart, FirmwareChecksum(image)));
    host.send(transferBlockPayload(1, image.left(FirmwareBlockBytes)));
    QVERIFY(!host.send(unlock()));  // half an image
    QVERIFY(!host.brick.hasFirmware());
    // Beginning again drops the half image and expects block 1 once more; the five blocks then go
    // as 1, 2, 3, 4, 0.
    host.send(beginFirmware(FirmwareStart, FirmwareChecksum(image)));
    QCOMPARE(sendBlocks(host, image, true), QList<int>(5, status::Ok));
    QVERIFY(host.send(unlock()));
    QVERIFY(host.brick.hasFirmware());
}

void TestBrickRom::deleteFirmwareTakesTheProgramsWithIt()
{
    Host host;
    QCOMPARE(downloadTask(host, 0, hex("1400020300")), status::Ok);
    QVERIFY(!host.send(hex("650102030405")));  // a wrong key does nothing
    QVERIFY(host.brick.firmware().piece(0, PieceKind::Task, 0));
    host.send(hex("10"));
    QCOMPARE(host.send(hex("65010305070b")).value_or(QByteArray()), hex("9a"));
    QVERIFY(!host.brick.hasFirmware());
    QCOMPARE(host.brick.firmware().memoryUsed(), 0);
    QCOMPARE(versionsOf(host), hex("00000000"));
}

void TestBrickRom::quadSpeedFrames()
{
    Host host(romOnly());
    host.brick.receive(hex("ff1010"));  // alive: FF, the opcode, its sum
    // The host hears its own frame echoed before the brick's reply.
    QCOMPARE(host.heard, hex("ff1010") + encodeQuadReply(hex("ef")));
    const QByteArray image = TestFirmwareImage(300);
    host.brick.receive(encodeQuadRequest(beginFirmware(FirmwareStart, FirmwareChecksum(image))));
    host.brick.receive(encodeQuadRequest(transferBlockPayload(1, image.left(FirmwareBlockBytes))));
    // A block whose data holds a normal header is still one quad-speed block, even cut in two.
    QByteArray rest = image.mid(FirmwareBlockBytes);
    // The changed bytes no longer match the checksum announced at the start, so an intact frame is
    // answered with 04 at block 0.
    rest.replace(0, 3, hex("55ff00"));
    QByteArray restBlock = transferBlockPayload(0, rest);
    restBlock[0] = char(cmd::TransferBlock | ToggleBit);  // the block before had the same opcode
    const QByteArray restFrame = encodeQuadRequest(restBlock);
    host.heard.clear();
    // The first ten bytes already hold the whole false header, so a receiver that looked for one
    // in the data would find it here.
    host.brick.receive(restFrame.left(10));
    host.brick.receive(restFrame.mid(10));
    QCOMPARE(host.heard.mid(restFrame.size()), encodeQuadReply(hex("b204")));  // checksum: rest changed
    // Normal frames still work between quad-speed ones.
    QCOMPARE(host.send(hex("10")).value_or(QByteArray()), hex("ef"));
}

void TestBrickRom::memoryMap()
{
    Host host;
    QCOMPARE(downloadTask(host, 1, QByteArray(100, char(0xF6))), status::Ok);
    // Slots count from 0: 02 selects slot 3, which the subroutine then goes into.
    host.send(hex("9102"));
    QCOMPARE(downloadSubroutine(host, 3, QByteArray(40, char(0xF6))), status::Ok);
    const QByteArray map = host.send(hex("20")).value_or(QByteArray()).mid(1);
    QCOMPARE(map.size(), 2 * MemoryMapWords);
    // Words in the map are high byte first, unlike those in requests. The casts keep a byte above
    // 7F from turning negative.
    const auto word = [&](int n) {
        return static_cast<std::uint8_t>(map[2 * n]) << 8 | static_cast<std::uint8_t>(map[2 * n + 1]);
    };
    QCOMPARE(word(0), ProgramMemoryStart);            // slot 1, subroutine 0: empty
    // The map holds start addresses, not sizes, so a piece's length is the next entry less its
    // own. Subroutines come first, eight to a slot, and tasks start at word 40.
    QCOMPARE(word(2 * 8 + 4) - word(2 * 8 + 3), 40);  // slot 3, subroutine 3
    QCOMPARE(word(40 + 2) - word(40 + 1), 100);       // slot 1, task 1
    QCOMPARE(word(MemoryMapFirstFree), ProgramMemoryStart + 140);
    // The last valid address is itself usable, hence the + 1; 140 is the task's 100 bytes and the
    // subroutine's 40.
    QCOMPARE(word(MemoryMapLastValid) + 1 - word(MemoryMapFirstFree), ProgramMemoryBytes - 140);
}

QTEST_GUILESS_MAIN(TestBrickRom)
#include "tst_brick_rom.moc"
