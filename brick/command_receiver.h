// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The brick's side of the wire: cuts the bytes it hears into request frames. A normal frame is
// 55 FF 00, the payload bytes each followed by its complement, the sum and its complement; a
// quad-speed frame is FF, the payload bytes, the sum (see rcx/protocol/firmware_protocol.h).

#include <QByteArray>
#include <QList>

#include <optional>

namespace velt::brick {

struct Request {
    QByteArray payload;
    bool quadSpeed = false;  // came as a quad-speed frame, so is answered as one
};

class CommandReceiver {
public:
    // Adds bytes as they arrive and returns the requests of the valid frames now complete.
    // Damaged frames are dropped; a frame cut short waits for the rest, but never holds back a
    // whole frame that follows it.
    QList<Request> feed(const QByteArray &bytes);
    void clear() { buffer_.clear(); }

private:
    enum class Parse { Incomplete, Invalid, Complete };
    Parse parseAt(int at, QByteArray *payload, int *frameEnd) const;
    // The header, or as much of it as the buffer holds from at.
    bool headerBeginsAt(int at) const;
    struct Found {
        int end = 0;  // just after the frame
        Request request;
    };
    // The earliest complete frame; else pending is where the earliest frame still arriving begins
    // (-1: none).
    std::optional<Found> firstCompleteFrame(int *pending) const;
    std::optional<Found> frameAt(int at, bool quad, Parse *parsed) const;
    // The first complete normal frame whose header begins in [from, to).
    std::optional<Found> normalFrameWithin(int from, int to) const;
    Parse parseQuadAt(int at, QByteArray *payload, int *frameEnd) const;

    QByteArray buffer_;
};

}  // namespace velt::brick
