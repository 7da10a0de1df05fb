// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// Generated firmware images for the tests: a byte pattern that is no program for any processor,
// with the ROM's recognition text inside, and the S-record text of such an image. Never a real
// firmware.

#include "firmware_protocol.h"

#include <QByteArray>
#include <QString>

namespace velt::test {

inline QByteArray TestFirmwareImage(int bytes, bool recognition = true)
{
    QByteArray image(bytes, '\0');
    for (int i = 0; i < bytes; ++i)
        image[i] = char((i * 7 + 3) & 0xFF);
    const QByteArray text(rcx::FirmwareRecognition);
    if (recognition && bytes >= 100 + text.size())
        image.replace(100, text.size(), text);
    return image;
}

// One S-record line: type, count, 16-bit address, data, checksum.
inline QByteArray SRecord(int type, int address, const QByteArray &data)
{
    QByteArray bytes;
    bytes.append(char(data.size() + 3));
    bytes.append(char(address >> 8 & 0xFF));
    bytes.append(char(address & 0xFF));
    bytes.append(data);
    unsigned sum = 0;
    for (char b : bytes)
        sum += static_cast<unsigned char>(b);
    bytes.append(char(~sum & 0xFF));
    return "S" + QByteArray::number(type) + bytes.toHex().toUpper() + "\r\n";
}

// The image as S-records of 32 data bytes from FirmwareStart, with a header and an entry record.
inline QByteArray TestFirmwareFile(const QByteArray &image)
{
    QByteArray text = SRecord(0, 0, "velt test image");
    for (int at = 0; at < image.size(); at += 32)
        text += SRecord(1, rcx::FirmwareStart + at, image.mid(at, 32));
    return text + SRecord(9, rcx::FirmwareStart, {});
}

}  // namespace velt::test
