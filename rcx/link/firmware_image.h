// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace velt::rcx {

// A firmware image as the brick takes it: the bytes from FirmwareStart on, and the address the
// begin-firmware-download names (the S9 record's entry address).
struct FirmwareImage {
    int start = 0;
    QByteArray data;
    std::uint16_t checksum() const;
};

struct FirmwareImageResult {
    std::optional<FirmwareImage> image;
    QString error;  // "line 3: the record checksum is 1F, its bytes give 20", when image is empty
};

// Reads an S-record firmware file (the .lgo file that comes with the brick) whole before anything
// is sent: lines ended by CR LF, LF or CR; record syntax and checksums; data records (S1) within
// the brick's firmware memory, one for every byte from FirmwareStart to the end (a gap or an
// overlap is refused with its addresses); the entry record (S9), inside the image; a count record
// (S5, S6) where present, which must match the data records before it; and the recognition text
// that the ROM looks for before it starts a firmware. Header records (S0) are taken as they are.
FirmwareImageResult ParseFirmwareImage(const QByteArray &text);
// Same from a file; a file that is not a regular file, or too large to be a firmware, is refused.
FirmwareImageResult ReadFirmwareImage(const QString &path);

}  // namespace velt::rcx
