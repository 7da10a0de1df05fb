// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "firmware_protocol.h"

#include <algorithm>

namespace velt::rcx {

namespace {
int checksummedBytes(const QByteArray &image)
{
    // The full range is 0xCC00 - 0x8000 = 19456 bytes; a shorter image counts whole, which also
    // keeps the loop in FirmwareChecksum inside it.
    return std::min(FirmwareChecksumEnd - FirmwareStart, int(image.size()));
}

std::uint8_t sumOf(const QByteArray &bytes)
{
    unsigned sum = 0;
    for (char b : bytes)
        sum += static_cast<std::uint8_t>(b);
    return std::uint8_t(sum);
}
}  // namespace

std::uint16_t FirmwareChecksum(const QByteArray &image)
{
    unsigned sum = 0;
    const int bytes = checksummedBytes(image);
    for (int i = 0; i < bytes; ++i)
        sum += static_cast<std::uint8_t>(image[i]);
    return std::uint16_t(sum);
}

bool HasFirmwareRecognition(const QByteArray &image)
{
    // Cutting the image first rules out a text that lies beyond the checksummed part or straddles
    // its end.
    return image.left(checksummedBytes(image)).contains(FirmwareRecognition);
}

QByteArray encodeQuadRequest(const QByteArray &payload)
{
    // The sum covers the payload only, not the leading FF.
    return QByteArray(1, char(0xFF)) + payload + char(sumOf(payload));
}

QByteArray encodeQuadReply(const QByteArray &payload)
{
    return QByteArray::fromHex("55ff00") + payload + char(sumOf(payload));
}

std::optional<FrameMatch> findQuadReply(const QByteArray &buffer, int payloadBytes, int from)
{
    const QByteArray header = QByteArray::fromHex("55ff00");
    // Moving on by one byte after a bad sum still finds a header that lies inside the rejected
    // stretch.
    for (int at = int(buffer.indexOf(header, from)); at >= 0; at = int(buffer.indexOf(header, at + 1))) {
        const int body = at + int(header.size());
        // Later headers would leave even less room, so the search can stop here until more bytes
        // arrive.
        if (body + payloadBytes + 1 > buffer.size())
            return std::nullopt;
        const QByteArray payload = buffer.mid(body, payloadBytes);
        if (static_cast<std::uint8_t>(buffer[body + payloadBytes]) == sumOf(payload))
            return FrameMatch{payload, body + payloadBytes + 1};
    }
    return std::nullopt;
}

}  // namespace velt::rcx
