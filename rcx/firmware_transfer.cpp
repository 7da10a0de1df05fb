// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "firmware_transfer.h"

#include "commands.h"
#include "firmware_image.h"
#include "firmware_protocol.h"
#include "rcx_protocol.h"
#include "serial_link.h"

#include <QCoreApplication>

namespace velt::rcx {

namespace {
// A block the brick reports damaged is sent again, as a new message, this many times more.
constexpr int BlockResends = 3;
// The ROM sums the whole image before it answers the unlock, milliseconds.
constexpr double UnlockSumMs = 400;

using Result = FirmwareOutcome::Result;

// Gives the first byte of a reply's data, or -1 when the data is empty. The cast to an unsigned
// byte keeps the two apart: a status byte of 0xFF comes out as 255, never as -1.
int statusOf(const SerialLink::Result &reply)
{
    return reply.data.isEmpty() ? -1 : static_cast<std::uint8_t>(reply.data.at(0));
}

// The key's length is passed explicitly, so a zero byte inside it is copied like the rest. The key
// must have at least FirmwareKeyBytes bytes.
QByteArray withKey(std::uint8_t opcode, const char *key)
{
    return QByteArray(1, char(opcode)) + QByteArray(key, FirmwareKeyBytes);
}

QByteArray beginMessage(const FirmwareImage &image)
{
    // Start address and checksum both go low byte first: a start of 0x1234 is sent as 34 12.
    const std::uint16_t checksum = image.checksum();
    QByteArray message(1, char(cmd::BeginFirmwareDownload));
    message.append(char(image.start & 0xFF));
    message.append(char(image.start >> 8 & 0xFF));
    message.append(char(checksum & 0xFF));
    message.append(char(checksum >> 8));
    message.append(char(0));
    return message;
}

// Quad speed where both ends can: the link switches, and the brick must answer an alive there.
bool switchToQuadSpeed(SerialLink &link)
{
    // A link that can't switch is no failure of the transfer, which then goes on at the normal
    // speed.
    if (!link.setQuadSpeed(true))
        return false;
    if (link.exchange(QByteArray(1, char(cmd::Alive))).answered())
        return true;
    // Without an answer at quad speed the link must go back, or the begin message that follows
    // would be sent at a speed the brick has not shown it can hear.
    link.setQuadSpeed(false);
    return false;
}

// The outcome is taken by value and handed back changed, so the block count and speed filled in so
// far stay in it. Block 0 stands for a step outside the blocks, status -1 for no status byte.
FirmwareOutcome failedAt(FirmwareOutcome outcome, Result result, int block, int status)
{
    outcome.result = result;
    outcome.block = block;
    outcome.status = status;
    return outcome;
}

// Deletes the old firmware, tries quad speed if asked, begins, sends the blocks and unlocks. The
// first step that fails ends it. The link may be left at quad speed on each return after the
// switch, so it is for the caller to switch back.
FirmwareOutcome transfer(SerialLink &link, const FirmwareImage &image, bool quadSpeed, const FirmwareProgress &progress)
{
    FirmwareOutcome outcome;
    const int total = int(image.data.size());
    // Rounds up, so that a short tail counts as a block: were a block 200 bytes, 401 bytes would
    // make (401 + 199) / 200 = 3.
    outcome.blocks = (total + FirmwareBlockBytes - 1) / FirmwareBlockBytes;
    const auto deleted = link.exchange(withKey(cmd::DeleteFirmware, reinterpret_cast<const char *>(VersionsKey)));
    if (!deleted.answered())
        return failedAt(outcome, deleted.outcome == SerialLink::Outcome::DeviceFailed ? Result::DeviceFailed : Result::NoAnswer, 0, -1);
    // Records the speed really in use, which is the normal one when the switch was asked for but
    // did not work.
    outcome.quadSpeed = quadSpeed && switchToQuadSpeed(link);
    const auto begun = link.exchange(beginMessage(image));
    if (!begun.answered())
        return failedAt(outcome, Result::Refused, 0, -1);
    if (statusOf(begun) != FirmwareBeginOk)
        return failedAt(outcome, Result::Refused, 0, statusOf(begun));
    // Blocks count from 1, and sent grows only once the brick has accepted a block. An empty image
    // sends none and goes straight to the unlock.
    for (int block = 1, sent = 0; sent < total; ++block) {
        const QByteArray data = image.data.mid(sent, FirmwareBlockBytes);
        const bool last = sent + data.size() >= total;
        // The last block is sent under number 0, so three blocks go out as 1, 2, 0. The outcome
        // still names it by its place, 3.
        const QByteArray message = transferBlockPayload(last ? 0 : block, data);
        SerialLink::Result reply;
        // At most four sends: the first and BlockResends more. Only a damaged-block status leads
        // to another; after the fourth such status the reply falls through to the checks below and
        // ends as BlockFailed.
        for (int resend = 0; resend <= BlockResends; ++resend) {
            reply = link.exchange(message);
            if (!reply.answered() || statusOf(reply) != status::BlockChecksumBad)
                break;
        }
        if (!reply.answered())
            return failedAt(outcome, reply.outcome == SerialLink::Outcome::DeviceFailed ? Result::DeviceFailed : Result::BlockFailed, block, -1);
        // Must come before the general status check, which would report it as an ordinary
        // BlockFailed.
        if (statusOf(reply) == status::FirmwareChecksumBad)
            return failedAt(outcome, Result::ChecksumRefused, block, statusOf(reply));
        if (statusOf(reply) != status::Ok)
            return failedAt(outcome, Result::BlockFailed, block, statusOf(reply));
        sent += int(data.size());
        // Called after each accepted block, the last included, so a false there still stops the
        // download before the unlock.
        if (progress && !progress(sent))
            return failedAt(outcome, Result::Cancelled, block, -1);
    }
    // Only whether an answer comes is looked at, not its data.
    const auto unlocked = link.exchange(withKey(cmd::UnlockFirmware, UnlockKey), UnlockSumMs);
    if (!unlocked.answered())
        return failedAt(outcome, Result::UnlockRefused, 0, -1);
    outcome.result = Result::Done;
    return outcome;
}
}  // namespace

// Empty for Done. A negative status chooses the wording for a brick that gave no status, and block
// 0 the one for a device that failed before the blocks.
QString FirmwareOutcome::text() const
{
    switch (result) {
    case Result::Done:
        return {};
    case Result::NoAnswer:
        return QCoreApplication::translate("velt::rcx::FirmwareTransfer",
                                           "The brick did not answer; nothing was sent.");
    case Result::Refused:
        // The old firmware is deleted by then.
        return status < 0
                 ? QCoreApplication::translate(
                     "velt::rcx::FirmwareTransfer",
                     "The brick did not answer the begin of the firmware download; it has no firmware now.")
                 : QCoreApplication::translate(
                       "velt::rcx::FirmwareTransfer",
                       "The brick refused to begin the firmware download (status %1); it has no firmware now.")
                       .arg(status);
    case Result::BlockFailed:
        return status < 0 ? QCoreApplication::translate("velt::rcx::FirmwareTransfer",
                                                        "The brick did not answer block %1 of %2.")
                                .arg(block)
                                .arg(blocks)
                          : QCoreApplication::translate("velt::rcx::FirmwareTransfer",
                                                        "The brick refused block %1 of %2 (status %3).")
                                .arg(block)
                                .arg(blocks)
                                .arg(status);
    case Result::ChecksumRefused:
        return QCoreApplication::translate("velt::rcx::FirmwareTransfer",
                                           "The brick found the firmware checksum wrong at block %1 of %2.")
            .arg(block)
            .arg(blocks);
    case Result::UnlockRefused:
        return QCoreApplication::translate(
            "velt::rcx::FirmwareTransfer",
            "The brick did not start the firmware: its checksum or contents are not what the brick expects.");
    case Result::Cancelled:
        return QCoreApplication::translate(
                   "velt::rcx::FirmwareTransfer",
                   "The firmware download was cancelled after block %1 of %2; the brick has no firmware now.")
            .arg(block)
            .arg(blocks);
    case Result::DeviceFailed:
        return block > 0 ? QCoreApplication::translate("velt::rcx::FirmwareTransfer",
                                                       "The serial device failed at block %1 of %2.")
                               .arg(block)
                               .arg(blocks)
                         : QCoreApplication::translate(
                             "velt::rcx::FirmwareTransfer",
                             "The serial device failed before the first block; nothing was sent.");
    }
    return {};
}

FirmwareOutcome TransferFirmware(SerialLink &link, const FirmwareImage &image, bool quadSpeed, const FirmwareProgress &progress)
{
    FirmwareOutcome outcome = transfer(link, image, quadSpeed, progress);
    // Done however the transfer ended, so that messages after it start from the normal speed.
    link.setQuadSpeed(false);
    return outcome;
}

}  // namespace velt::rcx
