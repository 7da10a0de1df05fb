// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "block_sizing.h"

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
    // The block failed because the download's time ran out, and how long it might take, ms.
    bool deadlinePassed = false;
    double deadlineMs = 0;
    bool done() const { return result == Result::Done; }
    // "The brick did not answer block 12 of 84.", empty when done; where the download's time ran
    // out, it says so with that time.
    QString text() const;
};

// bytesSent after each attempt of a block, answered or not, so that the time left follows what
// the line takes; false cancels the download (the brick is then left with its ROM only, and a new
// download repairs it).
using FirmwareProgress = std::function<bool(int bytesSent)>;

// Replaces the brick's firmware over an open link: delete the old one, begin the download, the
// image in blocks numbered 1, 2, ... with the last as 0, then the unlock. With quadSpeed the
// blocks go at quad speed where the link can switch and the brick answers at that speed after the
// delete (a brick whose ROM does not, goes on at normal speed; see quadSpeed in the outcome).
//
// On a clean line the blocks take 200 bytes. Each attempt is measured into the line's error rate
// (LineErrorRate), and each block takes the size that moves the most good bytes a second at that
// rate (BestBlockBytes): smaller as the line gets worse, larger again as soon as it allows. A block
// whose reply did not come is repeated as it was, or, where that would cost more than sending it
// anew at the better size, the brick is asked whether it arrived: only what was lost goes again.
//
// The download ends at a deadline: cleanLineTimes its time on a clean line, plus extraMs. At 2 % of
// the bytes damaged each way the best block size still moves about a sixth of the clean rate.
struct FirmwareDeadline {
    double cleanLineTimes = 10;
    double extraMs = 30000;
};
FirmwareOutcome TransferFirmware(SerialLink &link, const FirmwareImage &image, bool quadSpeed,
                                 const FirmwareProgress &progress, const FirmwareDeadline &deadline = {});

// What an attempt of a firmware block costs on the wire: the block's frame and the brick's status
// reply, at normal or quad speed, and failWaitMs waited for a reply that does not come.
BlockWire FirmwareBlockWire(bool quadSpeed, double failWaitMs);

}  // namespace velt::rcx
