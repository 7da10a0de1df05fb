// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command_receiver.h"

#include "commands.h"

#include <algorithm>

namespace velt::brick {

namespace {
const QByteArray Header = QByteArray::fromHex("55ff00");
// Longer than any request (a transfer block of a whole piece), so that noise cannot hold the
// receiver for ever.
constexpr int MaxPayloadBytes = 8 * 1024;
}  // namespace

CommandReceiver::Parse CommandReceiver::parseAt(int at, QByteArray *payload, int *frameEnd) const
{
    payload->clear();
    unsigned sum = 0;
    for (int i = at + int(Header.size());; i += 2) {
        if (i + 1 >= buffer_.size())
            return Parse::Incomplete;
        const auto b = static_cast<unsigned char>(buffer_[i]);
        if ((b ^ static_cast<unsigned char>(buffer_[i + 1])) != 0xFF)
            return Parse::Invalid;
        if (!payload->isEmpty()) {
            const int length = rcx::directCommandLength(*payload);
            const bool atChecksum = length > 0 ? payload->size() == length : length < 0 && b == (sum & 0xFF);
            if (atChecksum) {
                if (b != (sum & 0xFF))
                    return Parse::Invalid;
                *frameEnd = i + 2;
                return Parse::Complete;
            }
        }
        if (payload->size() >= MaxPayloadBytes || rcx::directCommandLength(*payload) > MaxPayloadBytes)
            return Parse::Invalid;
        payload->append(char(b));
        sum += b;
    }
}

CommandReceiver::Parse CommandReceiver::parseQuadAt(int at, QByteArray *payload, int *frameEnd) const
{
    payload->clear();
    unsigned sum = 0;
    for (int i = at + 1; i < buffer_.size(); ++i) {
        const auto b = static_cast<unsigned char>(buffer_[i]);
        const int length = rcx::directCommandLength(*payload);
        if (length < 0 || length > MaxPayloadBytes)
            return Parse::Invalid;
        if (length > 0 && payload->size() == length) {
            if (b != (sum & 0xFF))
                return Parse::Invalid;
            *frameEnd = i + 1;
            return Parse::Complete;
        }
        payload->append(char(b));
        sum += b;
    }
    return rcx::directCommandLength(*payload) < 0 ? Parse::Invalid : Parse::Incomplete;
}

bool CommandReceiver::headerBeginsAt(int at) const
{
    const qsizetype compared = std::min(Header.size(), buffer_.size() - at);
    return std::equal(Header.cbegin(), Header.cbegin() + compared, buffer_.cbegin() + at);
}

std::optional<CommandReceiver::Found> CommandReceiver::frameAt(int at, bool quad, Parse *parsed) const
{
    QByteArray payload;
    int end = 0;
    *parsed = quad ? parseQuadAt(at, &payload, &end) : parseAt(at, &payload, &end);
    if (*parsed != Parse::Complete)
        return std::nullopt;
    return Found{end, Request{payload, quad}};
}

std::optional<CommandReceiver::Found> CommandReceiver::normalFrameWithin(int from, int to) const
{
    Parse parsed = Parse::Invalid;
    for (int at = from; at < to; ++at) {
        if (headerBeginsAt(at)) {
            if (auto found = frameAt(at, false, &parsed))
                return found;
        }
    }
    return std::nullopt;
}

std::optional<CommandReceiver::Found> CommandReceiver::firstCompleteFrame(int *pending) const
{
    // A real brick hunts: whatever noise came before, the first well-formed frame is answered.
    // Every header is tried, not only the first, since noise may hold a false header whose frame
    // never completes. A quad-speed frame is looked for only before the first normal frame that is
    // still arriving, so that the FF of a normal header or a complement is never taken for one.
    *pending = -1;
    bool normalArriving = false;
    Parse parsed = Parse::Invalid;
    for (int at = 0; at < buffer_.size(); ++at) {
        if (headerBeginsAt(at)) {
            if (auto found = frameAt(at, false, &parsed))
                return found;
            if (parsed == Parse::Incomplete) {
                normalArriving = true;
                if (*pending < 0)
                    *pending = at;
            }
        }
        if (normalArriving || static_cast<unsigned char>(buffer_[at]) != 0xFF)
            continue;
        if (auto quad = frameAt(at, true, &parsed)) {
            // A whole normal frame among its bytes shows that the FF was noise.
            if (auto normal = normalFrameWithin(at + 1, quad->end))
                return normal;
            return quad;
        }
        if (parsed == Parse::Incomplete && *pending < 0)
            *pending = at;
    }
    return std::nullopt;
}

QList<Request> CommandReceiver::feed(const QByteArray &bytes)
{
    buffer_.append(bytes);
    QList<Request> requests;
    int pending = -1;
    while (const auto found = firstCompleteFrame(&pending)) {
        requests << found->request;
        buffer_.remove(0, found->end);
    }
    // Keep only what may still become a frame.
    buffer_.remove(0, pending < 0 ? buffer_.size() : pending);
    return requests;
}

}  // namespace velt::brick
