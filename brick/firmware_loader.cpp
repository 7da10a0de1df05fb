// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "firmware_loader.h"

#include "commands.h"
#include "firmware_protocol.h"
#include "rcx_protocol.h"

namespace velt::brick {

using namespace velt::rcx;

// Gathers a firmware image block by block and approves it only when its checksum and recognition
// text are right. A begin clears what was gathered, blocks are appended in sequence until number 0
// closes the image, and unlock tests the whole.
std::uint8_t FirmwareLoader::begin(int start, std::uint16_t checksum)
{
    active_ = true;
    closed_ = false;
    start_ = start;
    checksum_ = checksum;
    nextSequence_ = 1;
    image_.clear();
    return FirmwareBeginOk;
}

bool FirmwareLoader::checksumMatches() const
{
    return FirmwareChecksum(image_) == checksum_;
}

std::optional<std::uint8_t> FirmwareLoader::block(int sequence, const QByteArray &data, std::uint8_t sum)
{
    if (!active_ || closed_)
        return status::NoDownloadStarted;
    if (sequence != 0 && sequence != nextSequence_)
        return std::nullopt;
    // Both tests come before the append, so a refused block leaves the image and nextSequence_ as
    // they were.
    if (blockSum(data) != sum || FirmwareStart + image_.size() + data.size() > RomStateStart)
        return status::BlockChecksumBad;
    image_.append(data);
    ++nextSequence_;
    if (sequence != 0)
        return status::Ok;
    closed_ = true;
    if (checksumMatches())
        return status::Ok;
    // A wrong image ends the download: later blocks get NoDownloadStarted until a new begin.
    active_ = false;
    return status::FirmwareChecksumBad;
}

bool FirmwareLoader::unlock()
{
    if (!active_ || image_.isEmpty() || !checksumMatches() || !HasFirmwareRecognition(image_))
        return false;
    active_ = false;
    return true;
}

}  // namespace velt::brick
