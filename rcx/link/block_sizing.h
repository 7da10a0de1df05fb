// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <deque>
#include <functional>

namespace velt::rcx {

// The chance that a byte on the line arrives damaged, measured from the attempts of the exchanges
// so far: the bytes each put at risk (the request's frame and its reply) and whether it was
// answered. A message gets through when none of its bytes is damaged, so the estimate is the one
// under which what was seen is most likely, from the recent attempts only: the line of the last
// few seconds, not the start's. Until anything failed, and once nothing has for a while, it is 0.
class LineErrorRate {
public:
    void note(int bytesAtRisk, bool answered);
    double perByte() const;

private:
    struct Attempt {
        int bytes;
        bool answered;
    };
    std::deque<Attempt> recent_;
    int windowBytes_ = 0;
};

// What an attempt of a block of n data bytes costs on the wire.
struct BlockWire {
    // Bytes of the attempt, request and reply, for a block of n data bytes.
    std::function<int(int dataBytes)> attemptBytes;
    int replyBytes = 0;
    double msPerByte = 0;
    // Waited, once the request has gone, for an answer that does not come.
    double failWaitMs = 0;
};

// Milliseconds until a block of dataBytes is answered, on average, when each attempt goes through
// with the chance that none of its bytes is damaged.
double ExpectedBlockMs(int dataBytes, double perByte, const BlockWire &wire);

// The block size, from 1 to largest, that takes the most good bytes a second over the line: large
// blocks spend least on framing and waiting, small ones lose least to a damaged byte.
int BestBlockBytes(double perByte, const BlockWire &wire, int largest);

}  // namespace velt::rcx
