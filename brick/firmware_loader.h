// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The brick's ROM taking a new firmware: begin firmware download, the image's blocks, and the
// unlock that checks the image and starts it. The checks are the ROM's: blocks in order with their
// sums, the 16-bit firmware checksum announced at the begin, and the recognition text.

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace velt::brick {

class FirmwareLoader {
public:
    // A new begin replaces whatever an earlier, perhaps unfinished, download left.
    std::uint8_t begin(int start, std::uint16_t checksum);
    // A status of rcx::status, or nothing for a block out of order (the ROM stays silent).
    std::optional<std::uint8_t> block(int sequence, const QByteArray &data, std::uint8_t sum);
    // True when the image received is complete and right: the firmware may start.
    bool unlock();

    bool isActive() const { return active_; }
    int bytesReceived() const { return int(image_.size()); }
    int start() const { return start_; }

private:
    bool checksumMatches() const;

    bool active_ = false;
    bool closed_ = false;  // the block numbered 0 came
    int start_ = 0;
    std::uint16_t checksum_ = 0;
    int nextSequence_ = 1;
    QByteArray image_;
};

}  // namespace velt::brick
