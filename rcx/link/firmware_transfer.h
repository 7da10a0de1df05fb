// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

#include <functional>

namespace velt::rcx {

class SerialLink;
struct FirmwareImage;

// How a firmware download ended.
struct FirmwareOutcome {
    enum class Result {
        Done,             // unlocked: the brick runs the new firmware
        NoAnswer,         // the brick did not answer the delete or the begin
        Refused,          // the brick refused to begin the download, or did not answer it (status -1)
        BlockFailed,      // a block went unanswered or was refused (block, status)
        ChecksumRefused,  // the brick found the firmware checksum wrong
        UnlockRefused,    // the brick did not start the image
        Cancelled,        // stopped between two blocks
        DeviceFailed,
    };
    Result result = Result::NoAnswer;
    int block = 0;           // 1, 2, ...: the block that failed
    int blocks = 0;          // blocks in the image
    int status = -1;         // the brick's status, -1 when it did not answer
    bool quadSpeed = false;  // the image went at quad speed
    bool done() const { return result == Result::Done; }
    // "The brick did not answer block 12 of 84.", empty when done.
    QString text() const;
};

// bytesSent after each block; false cancels the download (the brick is then left with its ROM
// only, and a new download repairs it).
using FirmwareProgress = std::function<bool(int bytesSent)>;

// Replaces the brick's firmware over an open link: delete the old one, begin the download, the
// image in 200-byte blocks numbered 1, 2, ... with the last as 0, then the unlock. With quadSpeed
// the blocks go at quad speed where the link can switch and the brick answers at that speed after
// the delete (a brick whose ROM does not, goes on at normal speed; see quadSpeed in the outcome).
FirmwareOutcome TransferFirmware(SerialLink &link, const FirmwareImage &image, bool quadSpeed,
                                 const FirmwareProgress &progress);

}  // namespace velt::rcx
