// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Noise on the virtual brick's serial line, then an alive request as a sender repeats it after a
// lost reply: whatever the noise, the brick answers by the end of the second copy. (The first copy
// may be lost to the noise, as on a real brick: noise can end in a frame that takes its first
// bytes in.)

#include "brick.h"
#include "frame.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    velt::brick::BrickSettings settings;
    settings.echo = false;
    velt::brick::Brick brick(settings);
    QByteArray heard;
    brick.setSender([&heard](const QByteArray &bytes) { heard += bytes; });
    brick.receive(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    const QByteArray alive = velt::rcx::encodeFrame(QByteArray(1, char(0x10)));
    heard.clear();
    for (int copy = 0; copy < 2; ++copy) {
        for (char byte : alive)
            brick.receive(QByteArray(1, byte));
    }
    if (!velt::rcx::findFrame(heard, 1))
        std::abort();
    return 0;
}
