// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Bytes heard on the virtual brick's serial line, as they come from a tower: framed or not, cut
// anywhere, with the brick's clock running between the pieces.

#include "brick.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    velt::brick::BrickSettings settings;
    settings.seed = data[0];
    settings.echo = (data[0] & 1) != 0;
    velt::brick::Brick brick(settings);
    qsizetype heard = 0;
    brick.setSender([&heard](const QByteArray &bytes) { heard += bytes.size(); });

    // The first byte also cuts the rest into pieces of 1 to 16 bytes, 5 ms of brick time apart.
    const int piece = 1 + (data[0] >> 4);
    for (std::size_t at = 1; at < size; at += std::size_t(piece)) {
        const std::size_t length = std::min<std::size_t>(std::size_t(piece), size - at);
        brick.receive(QByteArray(reinterpret_cast<const char *>(data + at), qsizetype(length)));
        brick.advance(5);
    }
    brick.advance(1000);
    return 0;
}
