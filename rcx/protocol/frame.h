// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QByteArray>

#include <optional>

namespace velt::rcx {

// Frames, both directions: 55 FF 00, then every payload byte followed by its complement, then the
// sum of the payload bytes (mod 256) followed by its complement.
QByteArray encodeFrame(const QByteArray &payload);

// Wire size of a frame that carries a payload of that many bytes.
constexpr int frameSize(int payloadBytes)
{
    return 3 + 2 * payloadBytes + 2;
}

struct FrameMatch {
    QByteArray payload;
    int end = 0;  // offset in the buffer just after the frame
};

// Finds the first complete, valid frame of exactly payloadBytes payload bytes in buffer, starting
// the search at offset from. A header that lost its first bytes (FF 00 or 00) is accepted.
// Returns nothing when no such frame is there (yet).
std::optional<FrameMatch> findFrame(const QByteArray &buffer, int payloadBytes, int from = 0);

}  // namespace velt::rcx
