// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Reading a firmware file: what is refused, and with which words, before anything is sent.

#include "firmware_image.h"
#include "firmware_protocol.h"
#include "test_firmware.h"
#include "transfer_estimate.h"

#include <QTemporaryDir>
#include <QTest>

using namespace velt::rcx;
using velt::test::SRecord;
using velt::test::TestFirmwareFile;
using velt::test::TestFirmwareImage;

// Feeds S-record texts to the firmware parser and checks either the image it returns or the exact
// words of its refusal. Good texts come from TestFirmwareImage and TestFirmwareFile; the refused
// ones are such texts changed in one place, or short ones put together from records. The tests
// look first at whether a result holds an image, then at its bytes or at the error. Reading from
// disk and the progress text of a transfer are tested separately.
class TestFirmwareImageFile : public QObject {
    Q_OBJECT
private slots:
    void goodFile();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void files();
    void progressText_data();
    void progressText();
};

// The request quoted below carries its 16-bit values low byte first: 00 80 is the start 8000, and
// 83 EA is the checksum EA83.
void TestFirmwareImageFile::goodFile()
{
    const QByteArray image = TestFirmwareImage(1000);
    const FirmwareImageResult read = ParseFirmwareImage(TestFirmwareFile(image));
    QVERIFY2(read.image, qPrintable(read.error));
    QCOMPARE(read.image->data, image);
    QCOMPARE(read.image->start, FirmwareStart);
    // The checksum nqc announced for this image in its begin-firmware request: 75 00 80 83 EA 00.
    QCOMPARE(read.image->checksum(), std::uint16_t(0xEA83));
    // Only the part below CC00 counts.
    const QByteArray large = TestFirmwareImage(FirmwareChecksumEnd - FirmwareStart + 100);
    // The image runs 100 bytes past CC00, and cutting off that tail must not change the checksum.
    QCOMPARE(FirmwareChecksum(large), FirmwareChecksum(large.left(FirmwareChecksumEnd - FirmwareStart)));
    // Cutting one byte more removes the one at CBFF, which does count. Together the two checks fix
    // the limit to the byte.
    QVERIFY(FirmwareChecksum(large) != FirmwareChecksum(large.left(FirmwareChecksumEnd - FirmwareStart - 1)));
}

void TestFirmwareImageFile::accepted_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("image");
    const QByteArray image = TestFirmwareImage(300);
    const QByteArray file = TestFirmwareFile(image);
    QTest::newRow("CR LF") << file << image;
    QTest::newRow("LF") << QByteArray(file).replace("\r\n", "\n") << image;
    QTest::newRow("CR") << QByteArray(file).replace("\r\n", "\r") << image;
    // The count record goes in just before the entry record, with its count in the address field:
    // 300 bytes at 32 per record make 10 data records.
    QTest::newRow("a count record that matches")
        << QByteArray(file).replace(SRecord(9, 0x8000, {}), SRecord(5, 10, {}) + SRecord(9, 0x8000, {}))
        << image;
    // Up to the last byte below the ROM's own memory.
    const QByteArray largest = TestFirmwareImage(RomStateStart - FirmwareStart);
    // EE5E - 8000 is 28254 bytes, so the last record holds 30 bytes, EE40 to EE5D. One byte more
    // is refused in refused_data.
    QTest::newRow("data up to EE5D") << TestFirmwareFile(largest) << largest;
}

void TestFirmwareImageFile::accepted()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, image);
    const FirmwareImageResult read = ParseFirmwareImage(text);
    QVERIFY2(read.image, qPrintable(read.error));
    QCOMPARE(read.image->data, image);
}

void TestFirmwareImageFile::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("error");
    const QByteArray good = TestFirmwareFile(TestFirmwareImage(300));
    QList<QByteArray> lines = good.split('\n');

    QByteArray badSum = good;
    const int at = int(badSum.indexOf("\r\n", badSum.indexOf("S1")));  // the first data record's checksum
    // The checksum is the last two digits before the line end. Only these change, so the record's
    // length and data stay valid and the checksum alone is at fault.
    badSum.replace(at - 2, 2, "00");
    QTest::newRow("a record checksum") << badSum << "line 2: the record checksum is 00, its bytes give 6C";
    QTest::newRow("not hexadecimal") << QByteArray(good).replace(
        "S1238000030A",
        "S12380000G0A") << "line 2: the record holds characters that are not pairs of hexadecimal digits";
    QTest::newRow("not an S-record") << QByteArray("hello\n")
                                     << "line 1: not an S-record (it must start with S0 to S9)";
    // The count covers two address bytes, the data and the checksum: 2 + 2 + 1 = 5 for "ab".
    QTest::newRow("a count that does not match")
        << SRecord(1, 0x8000, "ab").replace("S105", "S106") << "line 1: the record says 6 bytes but holds 5";
    QTest::newRow("data below the firmware memory")
        << SRecord(1, 0x7FF0, "abcd")
        << "line 1: the data at 7FF0 to 7FF3 lies outside the firmware memory 8000 to EE5D";
    QTest::newRow("data in the ROM's memory")
        << SRecord(1, 0xEE50, QByteArray(16, 'x'))
        << "line 1: the data at EE50 to EE5F lies outside the firmware memory 8000 to EE5D";
    QTest::newRow("data one byte into the ROM's memory")
        << TestFirmwareFile(TestFirmwareImage(RomStateStart - FirmwareStart + 1))
        << "line 884: the data at EE40 to EE5E lies outside the firmware memory 8000 to EE5D";
    // Takes line numbers from 1, as the error messages do. The joined lines must occur in the text
    // exactly, line ends included, or nothing is removed.
    const auto withoutLines = [&](int first, int count) {
        return QByteArray(good).replace(lines.mid(first - 1, count).join('\n') + '\n', "");
    };
    QTest::newRow("cut short: no entry record")
        << withoutLines(7, 6) << "the file has no entry record (S9) at its end: it may be cut short";
    QTest::newRow("records missing in the middle")
        << withoutLines(4, 2) << "no data for 8040 to 807F (between lines 3 and 4): records are missing";
    QTest::newRow("records missing in the middle, CR only")
        << withoutLines(4, 2).replace("\r\n", "\r")
        << "no data for 8040 to 807F (between lines 3 and 4): records are missing";
    QTest::newRow("a record over another") << QByteArray(good).replace(
        lines[1] + '\n', lines[1] + '\n' + SRecord(1, 0x8010, QByteArray(32, 'x')))
                                           << "line 3: the data at 8010 to 802F overlaps the data of line 2";
    // An exact repeat has its own message, apart from the partial overlap above.
    QTest::newRow("a record twice") << QByteArray(good).replace(lines[1] + '\n',
                                                                lines[1] + '\n' + lines[1] + '\n')
                                    << "line 3: the data at 8000 was given before, on line 2";
    QTest::newRow("a count record that does not match")
        << QByteArray(good).replace(SRecord(9, 0x8000, {}), SRecord(5, 9, {}) + SRecord(9, 0x8000, {}))
        << "line 12: the count record says 9 data records, the file holds 10 before it";
    QTest::newRow("24-bit addresses") << QByteArray("S206008000010276\n")
                                      << "line 1: S2 records have addresses wider than the brick's 16 bits";
    QTest::newRow("no data") << SRecord(0, 0, "header") + SRecord(9, 0x8000, {})
                             << "the file holds no firmware data";
    // This text has no entry record either, yet the start address is what gets reported, so that
    // check comes first.
    QTest::newRow("not from 8000") << SRecord(1, 0x8100, TestFirmwareImage(200))
                                   << "the firmware must begin at 8000, this one begins at 8100";
    QTest::newRow("an entry outside the image")
        << TestFirmwareFile(TestFirmwareImage(300)).replace(SRecord(9, 0x8000, {}), SRecord(9, 0x9000, {}))
        << "the entry address 9000 lies outside the image (8000 to 812B)";
    QTest::newRow("no recognition text")
        << TestFirmwareFile(TestFirmwareImage(300, false))
        << "this is no RCX firmware: the brick starts only an image that holds the text \"Do you byte, when I knock?\"";
}

void TestFirmwareImageFile::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, error);
    const FirmwareImageResult read = ParseFirmwareImage(text);
    // A refusal must not hand out an image, not even the part read before the error.
    QVERIFY(!read.image);
    QCOMPARE(read.error, error);
}

void TestFirmwareImageFile::files()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(ReadFirmwareImage(dir.filePath("none.lgo")).error,
             dir.filePath("none.lgo") + ": the file does not exist");
    QCOMPARE(ReadFirmwareImage(dir.path()).error, dir.path() + ": not a regular file");
    QFile big(dir.filePath("big.lgo"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // Resizing gives the file its length, 2 * 1024 * 1024 = 2097152 bytes, without writing any
    // content.
    big.resize(2 * 1024 * 1024);
    big.close();
    QCOMPARE(ReadFirmwareImage(big.fileName()).error,
             big.fileName() + ": 2097152 bytes is too large for a firmware file");
    QFile good(dir.filePath("good.lgo"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write(TestFirmwareFile(TestFirmwareImage(500)));
    // Closing flushes the buffered bytes, so the reader finds the complete file on disk.
    good.close();
    QVERIFY(ReadFirmwareImage(good.fileName()).image);
}

void TestFirmwareImageFile::progressText_data()
{
    QTest::addColumn<int>("sent");
    QTest::addColumn<int>("total");
    QTest::addColumn<qint64>("elapsedMs");
    QTest::addColumn<QString>("text");
    // With nothing sent there is no rate to estimate from, so the text gives the percentage alone.
    QTest::newRow("nothing sent yet") << 0 << 16000 << qint64(0) << "0 %";
    // The time left is the elapsed time scaled by what remains over what was sent: 30 s * 12000 /
    // 4000 = 90 s, shown as 1:30.
    QTest::newRow("a quarter in 30 s") << 4000 << 16000 << qint64(30000) << "25 %, about 1:30 left";
    QTest::newRow("minutes left") << 1600 << 16000 << qint64(20000) << "10 %, about 3:00 left";
    QTest::newRow("all sent") << 16000 << 16000 << qint64(120000) << "100 %, about 0:00 left";
}

void TestFirmwareImageFile::progressText()
{
    QFETCH(int, sent);
    QFETCH(int, total);
    QFETCH(qint64, elapsedMs);
    QFETCH(QString, text);
    QCOMPARE(TransferProgressText(sent, total, elapsedMs), text);
}

// These tests need no GUI, so a core application is enough. The include below brings in the
// meta-object code for the Q_OBJECT class defined in this source file.
QTEST_GUILESS_MAIN(TestFirmwareImageFile)
#include "tst_firmware_image.moc"
