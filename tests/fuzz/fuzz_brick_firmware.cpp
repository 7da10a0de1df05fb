// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Bytecode downloaded into the virtual brick as task 0 and subroutine 0, as any downloader could
// send it, then run for two seconds of brick time: the firmware's interpreter on any code.

#include "brick.h"
#include "commands.h"
#include "rcx_protocol.h"

#include <cstdint>

namespace {

void download(velt::brick::Brick &brick, std::uint8_t beginOpcode, const QByteArray &code)
{
    const QByteArray begin = QByteArray(1, char(beginOpcode)) + '\0' + '\0' + '\0' + char(code.size() & 0xFF)
                           + char(code.size() >> 8 & 0xFF);
    brick.execute(begin);
    for (qsizetype at = 0, sequence = 1; at < code.size(); ++sequence) {
        const QByteArray block = code.mid(at, velt::rcx::DownloadBlockBytes);
        at += block.size();
        brick.execute(velt::rcx::transferBlockPayload(at >= code.size() ? 0 : int(sequence), block));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray code(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    // The first byte says where task 0 ends and subroutine 0 begins.
    const qsizetype split = std::min<qsizetype>(code.size(), data[0] * code.size() / 255);
    velt::brick::BrickSettings settings;
    settings.seed = data[0];
    velt::brick::Brick brick(settings);
    download(brick, velt::rcx::cmd::BeginTaskDownload, code.left(split));
    download(brick, velt::rcx::cmd::BeginSubroutineDownload, code.mid(split));
    brick.pressRun();
    brick.advance(2000);
    return 0;
}
