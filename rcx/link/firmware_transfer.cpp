// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "firmware_transfer.h"

#include "commands.h"
#include "firmware_image.h"
#include "firmware_protocol.h"
#include "rcx_protocol.h"
#include "serial_link.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>

namespace velt::rcx {

namespace {
using Result = FirmwareOutcome::Result;
using Clock = SerialDevice::Clock;

// The ROM sums the whole image before it answers the unlock, milliseconds.
constexpr double UnlockSumMs = 400;
// Blocks shrink on a noisy line down to the size programs go in; after this many blocks answered
// at the first attempt they grow again, back to FirmwareBlockBytes.
constexpr int MinimumBlockBytes = 20;
constexpr int GrowAfterCleanBlocks = 8;
// The first block goes out whole this often before the download is begun again with a shorter
// one: no block can be shortened once sent, since the brick may have taken it.
constexpr int FirstBlockAttempts = 3;
// A block the brick reports damaged is sent again, as a new message, this many times at most.
constexpr int DamagedResends = 8;
// Attempts of one block's message, byte for byte the same; they end sooner when the brick has been
// quiet for QuietLimitMs (nothing heard but the echo), or at the download's deadline: this many
// times the image's time on a clean line, plus a constant.
constexpr int BlockAttempts = 40;
constexpr double QuietLimitMs = 8000;
constexpr double DeadlineFactor = 6;
constexpr double DeadlineConstantMs = 30000;

int statusOf(const SerialLink::Result &reply)
{
    return reply.data.isEmpty() ? -1 : static_cast<std::uint8_t>(reply.data.at(0));
}

QByteArray withKey(std::uint8_t opcode, const char *key)
{
    return QByteArray(1, char(opcode)) + QByteArray(key, FirmwareKeyBytes);
}

QByteArray beginMessage(const FirmwareImage &image)
{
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
    if (!link.setQuadSpeed(true))
        return false;
    if (link.exchange(QByteArray(1, char(cmd::Alive))).answered())
        return true;
    link.setQuadSpeed(false);
    return false;
}

// Milliseconds one attempt of a block of that many data bytes takes on the wire, reply included.
double blockAttemptMs(const SerialLink &link, int dataBytes)
{
    const int payload = TransferBlockHeaderBytes + dataBytes + 1;
    return link.isQuadSpeed() ? (payload + 2 + quadReplySize(2)) * QuadMillisecondsPerByte
                              : (frameSize(payload) + frameSize(2)) * MillisecondsPerByte;
}

// The size of the next block: halved at every failed attempt, doubled after a run of clean ones.
class BlockSizer {
public:
    int bytes() const { return bytes_; }
    void noteFailures(int failures)
    {
        for (int i = 0; i < failures; ++i)
            bytes_ = std::max(MinimumBlockBytes, bytes_ / 2);
        cleanBlocks_ = failures > 0 ? 0 : cleanBlocks_ + 1;
        if (cleanBlocks_ >= GrowAfterCleanBlocks) {
            bytes_ = std::min(int(FirmwareBlockBytes), 2 * bytes_);
            cleanBlocks_ = 0;
        }
    }

private:
    int bytes_ = FirmwareBlockBytes;
    int cleanBlocks_ = 0;
};

class Download {
public:
    Download(SerialLink &link, const FirmwareImage &image, FirmwareOutcome &outcome)
        : link_(link)
        , image_(image)
        , outcome_(outcome)
        , deadline_(Clock::now()
                    + SerialDevice::Milliseconds(DeadlineConstantMs + DeadlineFactor * cleanLineMs()))
    {
    }

    bool begin()
    {
        const auto begun = link_.exchange(beginMessage(image_));
        if (!begun.answered() || statusOf(begun) != FirmwareBeginOk) {
            fail(Result::Refused, 0, statusOf(begun));
            return false;
        }
        return true;
    }

    // The block from offset sent, numbered sequence (0 for the last); false when it failed.
    bool sendBlock(int sequence, int sent)
    {
        for (int damaged = 0;;) {
            const QByteArray data = image_.data.mid(sent, sizer_.bytes());
            const bool last = sent + data.size() >= image_.data.size();
            const bool first = sequence == 1;
            SerialLink::Patience patience;
            patience.attempts =
                first && sizer_.bytes() > MinimumBlockBytes ? FirstBlockAttempts : BlockAttempts;
            patience.giveUpAt = deadline_;
            patience.quietLimitMs = QuietLimitMs;
            const auto reply = link_.exchange(transferBlockPayload(last ? 0 : sequence, data), patience);
            if (!reply.answered()) {
                if (reply.outcome != SerialLink::Outcome::DeviceFailed && first
                    && patience.attempts == FirstBlockAttempts && Clock::now() < deadline_) {
                    // Nothing is lost by beginning again with a shorter first block.
                    sizer_.noteFailures(reply.attempts);
                    if (!begin())
                        return false;
                    continue;
                }
                return fail(reply.outcome == SerialLink::Outcome::DeviceFailed ? Result::DeviceFailed
                                                                               : Result::BlockFailed,
                            sent, -1);
            }
            const int status = statusOf(reply);
            // The brick's own word that the block arrived damaged: sent again as a new message.
            if (status == status::BlockChecksumBad && ++damaged <= DamagedResends) {
                sizer_.noteFailures(1);
                continue;
            }
            if (status == status::FirmwareChecksumBad)
                return fail(Result::ChecksumRefused, sent, status);
            if (status != status::Ok)
                return fail(Result::BlockFailed, sent, status);
            sizer_.noteFailures(reply.attempts - 1);
            sentBytes_ = int(data.size());
            return true;
        }
    }
    int sentBytes() const { return sentBytes_; }

private:
    double cleanLineMs() const
    {
        const int total = int(image_.data.size());
        const int blocks = (total + FirmwareBlockBytes - 1) / FirmwareBlockBytes;
        return blocks * blockAttemptMs(link_, FirmwareBlockBytes);
    }
    bool fail(Result result, int sent, int status)
    {
        outcome_.result = result;
        outcome_.block = sent / FirmwareBlockBytes + 1;
        outcome_.status = status;
        return false;
    }

    SerialLink &link_;
    const FirmwareImage &image_;
    FirmwareOutcome &outcome_;
    Clock::time_point deadline_;
    BlockSizer sizer_;
    int sentBytes_ = 0;
};

// The brick runs a firmware: it answers the versions with a firmware version.
bool runsFirmware(SerialLink &link)
{
    const auto versions = link.exchange(withKey(cmd::Versions, reinterpret_cast<const char *>(VersionsKey)));
    return versions.answered() && versions.data.size() == 8
        && (versions.data.at(4) != 0 || versions.data.at(5) != 0 || versions.data.at(6) != 0
            || versions.data.at(7) != 0);
}

// The unlock's reply is the ROM's text once the new firmware starts. A reply lost on the way is
// told from a firmware that did not start by asking the versions.
bool unlock(SerialLink &link)
{
    SerialLink::Patience patience;
    patience.extraMs = UnlockSumMs;
    const auto unlocked = link.exchange(withKey(cmd::UnlockFirmware, UnlockKey), patience);
    if (unlocked.answered() && unlocked.data == QByteArray(UnlockReply, UnlockReplyBytes))
        return true;
    return unlocked.outcome != SerialLink::Outcome::DeviceFailed && runsFirmware(link);
}

FirmwareOutcome transfer(SerialLink &link, const FirmwareImage &image, bool quadSpeed,
                         const FirmwareProgress &progress)
{
    FirmwareOutcome outcome;
    const int total = int(image.data.size());
    outcome.blocks = (total + FirmwareBlockBytes - 1) / FirmwareBlockBytes;
    const auto deleted =
        link.exchange(withKey(cmd::DeleteFirmware, reinterpret_cast<const char *>(VersionsKey)));
    if (!deleted.answered()) {
        outcome.result =
            deleted.outcome == SerialLink::Outcome::DeviceFailed ? Result::DeviceFailed : Result::NoAnswer;
        return outcome;
    }
    outcome.quadSpeed = quadSpeed && switchToQuadSpeed(link);
    Download download(link, image, outcome);
    if (!download.begin())
        return outcome;
    for (int block = 1, sent = 0; sent < total; ++block) {
        if (!download.sendBlock(block, sent))
            return outcome;
        sent += download.sentBytes();
        if (progress && !progress(sent)) {
            outcome.result = Result::Cancelled;
            outcome.block = (sent - 1) / FirmwareBlockBytes + 1;
            return outcome;
        }
    }
    if (!unlock(link)) {
        outcome.result = Result::UnlockRefused;
        return outcome;
    }
    outcome.result = Result::Done;
    return outcome;
}
}  // namespace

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

FirmwareOutcome TransferFirmware(SerialLink &link, const FirmwareImage &image, bool quadSpeed,
                                 const FirmwareProgress &progress)
{
    FirmwareOutcome outcome = transfer(link, image, quadSpeed, progress);
    link.setQuadSpeed(false);
    return outcome;
}

}  // namespace velt::rcx
