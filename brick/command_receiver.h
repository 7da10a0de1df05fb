// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The brick's side of the wire: cuts the bytes it hears into request frames. A normal frame is
// 55 FF 00, the payload bytes each followed by its complement, the sum and its complement; a
// quad-speed frame is FF, the payload bytes, the sum (see rcx/protocol/firmware_protocol.h).

#include <QByteArray>
#include <QList>

namespace velt::brick {

struct Request {
    QByteArray payload;
    bool quadSpeed = false;  // came as a quad-speed frame, so is answered as one
};

class CommandReceiver {
public:
    // Adds bytes as they arrive and returns the requests of the valid frames now complete.
    // Damaged frames are dropped; a frame cut short waits for the rest.
    QList<Request> feed(const QByteArray &bytes);
    void clear() { buffer_.clear(); }

private:
    enum class Parse { Incomplete, Invalid, Complete };
    Parse parseAt(int at, QByteArray *payload, int *frameEnd) const;
    bool completeFrameAt(int at) const;
    Parse parseQuadAt(int at, QByteArray *payload, int *frameEnd) const;

    QByteArray buffer_;
};

}  // namespace velt::brick
