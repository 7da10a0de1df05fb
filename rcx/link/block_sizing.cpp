// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "block_sizing.h"

#include <algorithm>
#include <cmath>

namespace velt::rcx {

namespace {
// Besides what was seen the line counts as if this many bytes had passed undamaged: one failure
// of a whole block then tells of a rate of a few per thousand, not of a dead line.
constexpr double PriorCleanBytes = 200;
// The attempts of the last this many bytes at risk count (about nine seconds at 2400 baud): the
// estimate follows a line that gets better or worse, and a line clean that long is taken as clean.
constexpr int WindowBytes = 2000;
// The most damaged a line is taken to be: beyond it nothing gets through anyway.
constexpr double WorstRate = 0.5;
}  // namespace

void LineErrorRate::note(int bytesAtRisk, bool answered)
{
    recent_.push_back({bytesAtRisk, answered});
    windowBytes_ += bytesAtRisk;
    while (recent_.size() > 1 && windowBytes_ - recent_.front().bytes >= WindowBytes) {
        windowBytes_ -= recent_.front().bytes;
        recent_.pop_front();
    }
}

double LineErrorRate::perByte() const
{
    // With u = -ln(1 - p), an attempt of B bytes goes through with e^(-B u). The likelihood's
    // slope in u falls from +infinity to below 0 once anything failed; its zero is the estimate.
    double cleanBytes = PriorCleanBytes;
    bool anyFailed = false;
    for (const Attempt &attempt : recent_) {
        if (attempt.answered)
            cleanBytes += attempt.bytes;
        anyFailed = anyFailed || !attempt.answered;
    }
    if (!anyFailed)
        return 0;
    const auto slope = [&](double u) {
        double failed = 0;
        for (const Attempt &attempt : recent_) {
            if (!attempt.answered)
                failed += attempt.bytes / std::expm1(attempt.bytes * u);
        }
        return failed - cleanBytes;
    };
    double low = 0;
    double high = -std::log1p(-WorstRate);
    if (slope(high) > 0)
        return WorstRate;
    for (int step = 0; step < 60; ++step) {
        const double middle = (low + high) / 2;
        (slope(middle) > 0 ? low : high) = middle;
    }
    return -std::expm1(-(low + high) / 2);
}

double ExpectedBlockMs(int dataBytes, double perByte, const BlockWire &wire)
{
    const int bytes = wire.attemptBytes(dataBytes);
    const double through = std::pow(1 - perByte, bytes);
    const double failedMs = (bytes - wire.replyBytes) * wire.msPerByte + wire.failWaitMs;
    return bytes * wire.msPerByte + (1 / through - 1) * failedMs;
}

int BestBlockBytes(double perByte, const BlockWire &wire, int largest)
{
    int best = largest;
    double bestRate = 0;
    for (int bytes = largest; bytes >= 1; --bytes) {
        const double rate = bytes / ExpectedBlockMs(bytes, perByte, wire);
        if (rate > bestRate) {
            best = bytes;
            bestRate = rate;
        }
    }
    return best;
}

}  // namespace velt::rcx
