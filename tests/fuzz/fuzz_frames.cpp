// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Bytes from the wire cut into frames on both sides: the link's search for a reply of each length
// (as an exchange waits for one) and the brick's receiver of requests.

#include "command_receiver.h"
#include "frame.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (int payloadBytes = 1; payloadBytes <= 12; ++payloadBytes) {
        int from = 0;
        while (const auto frame = velt::rcx::findFrame(bytes, payloadBytes, from)) {
            if (frame->end <= from || frame->end > bytes.size() || frame->payload.size() != payloadBytes)
                std::abort();
            // A frame found is one the link would send for that payload.
            if (!bytes.mid(0, frame->end).contains(velt::rcx::encodeFrame(frame->payload).mid(3)))
                std::abort();
            from = frame->end;
        }
    }
    velt::brick::CommandReceiver receiver;
    for (const velt::brick::Request &request : receiver.feed(bytes)) {
        if (request.payload.isEmpty())
            std::abort();
    }
    return 0;
}
