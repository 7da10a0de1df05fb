// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command_receiver.h"

#include "commands.h"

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
        if (payload->size() >= MaxPayloadBytes)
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
        if (length < 0 || payload->size() > MaxPayloadBytes)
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

bool CommandReceiver::completeFrameAt(int at) const
{
    QByteArray payload;
    int end = 0;
    return parseAt(at, &payload, &end) == Parse::Complete;
}

QList<Request> CommandReceiver::feed(const QByteArray &bytes)
{
    buffer_.append(bytes);
    QList<Request> commands;
    for (;;) {
        const int start = int(buffer_.indexOf(Header));
        // A quad-speed frame is looked for only before the next normal header, so that the FF of
        // a normal header is never taken for the start of one.
        const int quad = int(buffer_.indexOf(char(0xFF)));
        if (quad >= 0 && (start < 0 || quad < start)) {
            QByteArray payload;
            int end = 0;
            const Parse parsed = parseQuadAt(quad, &payload, &end);
            if (parsed == Parse::Complete) {
                commands << Request{payload, true};
                buffer_.remove(0, end);
                continue;
            }
            // A quad-speed block's data may hold 55 FF 00; only a whole normal frame after it
            // shows that the FF was noise (a normal frame that lost its header).
            if (parsed == Parse::Incomplete && (start < 0 || !completeFrameAt(start))) {
                const bool headerBegins = quad > 0 && static_cast<unsigned char>(buffer_[quad - 1]) == 0x55;
                buffer_.remove(0, headerBegins ? quad - 1 : quad);
                return commands;
            }
            buffer_.remove(0, quad + 1);
            continue;
        }
        if (start < 0) {
            // Keep what could be the beginning of a header.
            buffer_ = buffer_.right(Header.size() - 1);
            return commands;
        }
        buffer_.remove(0, start);
        QByteArray payload;
        int end = 0;
        switch (parseAt(0, &payload, &end)) {
        case Parse::Incomplete:
            // Wait for the rest. A frame that lost bytes proves invalid once the bytes of the
            // sender's next frame arrive, and the search starts again there.
            return commands;
        case Parse::Invalid:
            buffer_.remove(0, 1);
            break;
        case Parse::Complete:
            commands << Request{payload, false};
            buffer_.remove(0, end);
            break;
        }
    }
}

}  // namespace velt::brick
