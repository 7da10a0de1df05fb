// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "firmware_image.h"

#include "firmware_protocol.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <climits>
#include <map>

namespace velt::rcx {

namespace {
// An S-record file of the largest image (32 KB of RAM) is under 100 KB.
constexpr qint64 MaxFileBytes = 1024 * 1024;

QString hex2(unsigned value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString hex4(int value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

// A decoded record: type is the digit after the S, and data leaves out the count, the address and
// the checksum.
struct Record {
    int type = 0;
    int address = 0;
    QByteArray data;
};

// One line "S1 13 8000 ... CC": type, byte count, address, data, checksum (the complement of the
// low byte of the sum of count, address and data).
std::optional<Record> parseRecord(const QByteArray &line, QString *error)
{
    if (line.size() < 4 || line[0] != 'S' || line[1] < '0' || line[1] > '9') {
        *error = QCoreApplication::translate("velt::rcx::FirmwareImage",
                                             "not an S-record (it must start with S0 to S9)");
        return std::nullopt;
    }
    const QByteArray digits = line.mid(2);
    // fromHex skips characters that are not hexadecimal digits, so a bad one shows only when the
    // result is turned back into text: "1G" comes back as "01". Comparing in upper case lets
    // lower-case digits pass.
    if (digits.size() % 2 != 0 || QByteArray::fromHex(digits).toHex().toUpper() != digits.toUpper()) {
        *error = QCoreApplication::translate(
            "velt::rcx::FirmwareImage",
            "the record holds characters that are not pairs of hexadecimal digits");
        return std::nullopt;
    }
    const QByteArray bytes = QByteArray::fromHex(digits);
    // The size test at the top guarantees at least one pair of digits here. The count covers
    // everything after itself, including the checksum.
    const int count = static_cast<std::uint8_t>(bytes[0]);
    if (count != bytes.size() - 1) {
        *error = QCoreApplication::translate("velt::rcx::FirmwareImage",
                                             "the record says %n byte(s) but holds %1", nullptr, count)
                     .arg(bytes.size() - 1);
        return std::nullopt;
    }
    Record record;
    record.type = line[1] - '0';
    // Types 2, 6 and 8 have three address bytes, 3 and 7 have four, the rest two.
    const int addressBytes = record.type == 2 || record.type == 6 || record.type == 8 ? 3
                           : record.type == 3 || record.type == 7                     ? 4
                                                                                      : 2;
    // The extra one is the checksum byte, which the count includes. Without this test the data
    // length computed below could turn negative.
    if (count < addressBytes + 1) {
        *error = QCoreApplication::translate("velt::rcx::FirmwareImage",
                                             "the record is too short for its address");
        return std::nullopt;
    }
    unsigned sum = 0;
    for (int i = 0; i < bytes.size() - 1; ++i)
        sum += static_cast<std::uint8_t>(bytes[i]);
    // For "S9 03 80 00 7C" the sum is 0x83, and its complement in eight bits is 0x7C.
    const unsigned expected = ~sum & 0xFF;
    const unsigned given = static_cast<std::uint8_t>(bytes.back());
    if (given != expected) {
        *error = QCoreApplication::translate("velt::rcx::FirmwareImage",
                                             "the record checksum is %1, its bytes give %2")
                     .arg(hex2(given), hex2(expected));
        return std::nullopt;
    }
    for (int i = 1; i <= addressBytes; ++i)
        record.address = record.address << 8 | static_cast<std::uint8_t>(bytes[i]);
    // A count of 0x13, 19 bytes, less two of address and one of checksum leaves 16 bytes of data.
    record.data = bytes.mid(1 + addressBytes, count - addressBytes - 1);
    return record;
}

FirmwareImageResult failure(int line, const QString &error)
{
    return {std::nullopt,
            line > 0
                ? QCoreApplication::translate("velt::rcx::FirmwareImage", "line %1: %2").arg(line).arg(error)
                : error};
}

// Lines ended by CR LF, LF or CR alone.
QList<QByteArray> linesOf(const QByteArray &text)
{
    // CR LF has to be replaced first: turning each CR into a line end before that would split
    // every such line in two and throw off the line numbers in the messages. The copy is needed
    // because replace changes the array in place.
    return QByteArray(text).replace("\r\n", "\n").replace('\r', '\n').split('\n');
}

// The line is kept so that messages about gaps, overlaps and duplicates can name the records
// involved.
struct Piece {
    QByteArray data;
    int line = 0;
};

// The pieces must follow each other from FirmwareStart without a gap or an overlap: a file cut
// short or missing records would otherwise send zeros where the firmware has code.
QString continuityError(const std::map<int, Piece> &pieces)
{
    // There must be at least one piece; ParseFirmwareImage tests for that before it calls this.
    // The map is sorted by address, so records may stand in the file in any order.
    if (pieces.begin()->first != FirmwareStart)
        return QCoreApplication::translate("velt::rcx::FirmwareImage",
                                           "the firmware must begin at %1, this one begins at %2")
            .arg(hex4(FirmwareStart), hex4(pieces.begin()->first));
    int expected = FirmwareStart;
    int previousLine = 0;
    for (const auto &[address, piece] : pieces) {
        if (address > expected)
            return QCoreApplication::translate(
                       "velt::rcx::FirmwareImage",
                       "no data for %1 to %2 (between lines %3 and %4): records are missing")
                .arg(hex4(expected), hex4(address - 1))
                .arg(previousLine)
                .arg(piece.line);
        if (address < expected)
            return QCoreApplication::translate("velt::rcx::FirmwareImage",
                                               "line %1: the data at %2 to %3 overlaps the data of line %4")
                .arg(piece.line)
                .arg(hex4(address), hex4(address + int(piece.data.size()) - 1))
                .arg(previousLine);
        expected = address + int(piece.data.size());
        previousLine = piece.line;
    }
    return {};
}
}  // namespace

std::uint16_t FirmwareImage::checksum() const
{
    return FirmwareChecksum(data);
}

// Reads the records line by line, stopping at the first bad one, and then checks what only the
// whole file can show: that there is data without gaps, an entry address inside it and the
// recognition text.
FirmwareImageResult ParseFirmwareImage(const QByteArray &text)
{
    std::map<int, Piece> pieces;  // address -> data
    // Empty until an S9 record is seen, so that a missing entry differs from an entry at address
    // 0. If there are several, the last one counts.
    std::optional<int> entry;
    int dataRecords = 0;
    int lineNumber = 0;
    for (QByteArray line : linesOf(text)) {
        // Counted before blank lines are skipped, so that messages give the line as an editor
        // shows it.
        ++lineNumber;
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        QString error;
        const auto record = parseRecord(line, &error);
        if (!record)
            return failure(lineNumber, error);
        switch (record->type) {
        // The header's content is ignored, though its form and checksum have been checked like
        // those of the other records.
        case 0:
            break;
        case 5:
        case 6:
            // The count of data records so far.
            if (record->address != dataRecords)
                return failure(lineNumber,
                               QCoreApplication::translate(
                                   "velt::rcx::FirmwareImage",
                                   "the count record says %n data record(s), the file holds %1 before it",
                                   nullptr, int(record->address))
                                   .arg(dataRecords));
            break;
        case 1: {
            // One past the last byte, so a record may end exactly at RomStateStart.
            const int end = record->address + int(record->data.size());
            if (record->address < FirmwareStart || end > RomStateStart)
                return failure(lineNumber,
                               QCoreApplication::translate(
                                   "velt::rcx::FirmwareImage",
                                   "the data at %1 to %2 lies outside the firmware memory %3 to %4")
                                   .arg(hex4(record->address), hex4(end - 1), hex4(FirmwareStart),
                                        hex4(RomStateStart - 1)));
            // Assigning to the map would silently replace the earlier piece. Only equal start
            // addresses are caught here; partial overlaps are left to continuityError.
            if (pieces.count(record->address) != 0)
                return failure(lineNumber,
                               QCoreApplication::translate("velt::rcx::FirmwareImage",
                                                           "the data at %1 was given before, on line %2")
                                   .arg(hex4(record->address))
                                   .arg(pieces[record->address].line));
            pieces[record->address] = Piece{record->data, lineNumber};
            ++dataRecords;
            break;
        }
        case 9:
            // Checked against the image further down, once all its data is known.
            entry = record->address;
            break;
        default:
            return failure(lineNumber, QCoreApplication::translate(
                                           "velt::rcx::FirmwareImage",
                                           "S%1 records have addresses wider than the brick's 16 bits")
                                           .arg(record->type));
        }
    }
    if (pieces.empty())
        return failure(
            0, QCoreApplication::translate("velt::rcx::FirmwareImage", "the file holds no firmware data"));
    if (const QString error = continuityError(pieces); !error.isEmpty())
        return failure(0, error);
    if (!entry)
        return failure(0, QCoreApplication::translate(
                              "velt::rcx::FirmwareImage",
                              "the file has no entry record (S9) at its end: it may be cut short"));
    FirmwareImage image;
    // The map yields ascending addresses and continuityError has ruled out gaps, so byte i of the
    // data belongs at FirmwareStart + i.
    for (const auto &[address, piece] : pieces)
        image.data += piece.data;
    image.start = *entry;
    if (image.start < FirmwareStart || image.start >= FirmwareStart + image.data.size())
        return failure(0,
                       QCoreApplication::translate("velt::rcx::FirmwareImage",
                                                   "the entry address %1 lies outside the image (%2 to %3)")
                           .arg(hex4(image.start), hex4(FirmwareStart),
                                hex4(FirmwareStart + int(image.data.size()) - 1)));
    // Searched in the joined data, because the text may be split between two records.
    if (!HasFirmwareRecognition(image.data))
        return failure(
            0, QCoreApplication::translate(
                   "velt::rcx::FirmwareImage",
                   "this is no RCX firmware: the brick starts only an image that holds the text \"%1\"")
                   .arg(QLatin1String(FirmwareRecognition)));
    return {image, {}};
}

FirmwareImageResult ReadFirmwareImage(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failure(
            0,
            QCoreApplication::translate("velt::rcx::FirmwareImage", "%1: the file does not exist").arg(path));
    if (!info.isFile())
        return failure(
            0, QCoreApplication::translate("velt::rcx::FirmwareImage", "%1: not a regular file").arg(path));
    if (info.size() > MaxFileBytes) {
        // The count that picks the plural form is an int, while the size has 64 bits. Clamping
        // affects only the wording; the message still shows the full size.
        const int plural = info.size() > INT_MAX ? INT_MAX : int(info.size());
        return failure(0, QCoreApplication::translate("velt::rcx::FirmwareImage",
                                                      "%1: %2 byte(s) is too large for a firmware file",
                                                      nullptr, plural)
                              .arg(path)
                              .arg(info.size()));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(0, QStringLiteral("%1: %2").arg(path, file.errorString()));
    // The limit on the read holds even if the file has grown since its size was checked.
    FirmwareImageResult result = ParseFirmwareImage(file.read(MaxFileBytes));
    // Errors from the parser do not know the path; those returned above already carry it.
    if (!result.image)
        result.error = path + QStringLiteral(": ") + result.error;
    return result;
}

}  // namespace velt::rcx
