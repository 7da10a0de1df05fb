// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "frame.h"

namespace velt::rcx {

namespace {
constexpr char Header[] = {char(0x55), char(0xFF), char(0x00)};

bool isComplementPair(char value, char complement)
{
    // The xor is done in int and can be negative where char is signed, so the cast cuts it to
    // eight bits: 10 and EF give FF.
    return static_cast<unsigned char>(value ^ complement) == 0xFF;
}

// Reads payloadBytes complement pairs and the checksum pair starting at body.
std::optional<QByteArray> readBody(const QByteArray &buffer, int body, int payloadBytes)
{
    QByteArray payload;
    unsigned sum = 0;
    for (int i = 0; i < payloadBytes; ++i) {
        // Reads without a size check: the caller ensures that 2 * payloadBytes + 2 bytes follow
        // from body.
        const char b = buffer[body + 2 * i];
        if (!isComplementPair(b, buffer[body + 2 * i + 1]))
            return std::nullopt;
        payload.append(b);
        sum += static_cast<unsigned char>(b);
    }
    const int check = body + 2 * payloadBytes;
    if (static_cast<unsigned char>(buffer[check]) != (sum & 0xFF)
        || !isComplementPair(buffer[check], buffer[check + 1]))
        return std::nullopt;
    return payload;
}
}  // namespace

QByteArray encodeFrame(const QByteArray &payload)
{
    // The length is explicit because the header contains a zero byte and has no terminator.
    QByteArray frame(Header, sizeof Header);
    unsigned sum = 0;
    for (char b : payload) {
        frame.append(b);
        frame.append(char(~b));
        sum += static_cast<unsigned char>(b);
    }
    frame.append(char(sum));
    frame.append(char(~sum));
    return frame;
}

std::optional<FrameMatch> findFrame(const QByteArray &buffer, int payloadBytes, int from)
{
    const int bodyBytes = 2 * payloadBytes + 2;
    // Try every place where the full header, or its tail after lost bytes, could end.
    for (int start = from; start < buffer.size(); ++start) {
        for (int headerBytes : {3, 2, 1}) {
            // A shorter header may still fit, so this does not end the search: one payload byte
            // needs 7, 6 or 5 bytes.
            if (start + headerBytes + bodyBytes > buffer.size())
                continue;
            if (buffer.mid(start, headerBytes) != QByteArray(Header + 3 - headerBytes, headerBytes))
                continue;
            const int body = start + headerBytes;
            // A lone 00 can also be payload or checksum, so a header match counts only once the
            // complements and sum agree; otherwise the search moves on.
            if (auto payload = readBody(buffer, body, payloadBytes))
                return FrameMatch{*payload, body + bodyBytes};
        }
    }
    return std::nullopt;
}

}  // namespace velt::rcx
