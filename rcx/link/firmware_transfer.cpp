// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "firmware_transfer.h"

#include "block_sizing.h"
#include "commands.h"
#include "firmware_image.h"
#include "firmware_protocol.h"
#include "rcx_protocol.h"
#include "serial_link.h"
#include "transfer_estimate.h"

#include <QCoreApplication>

#include <chrono>
#include <optional>

namespace velt::rcx {

namespace {
using Result = FirmwareOutcome::Result;
using Clock = SerialDevice::Clock;

// The ROM sums the whole image before it answers the unlock, milliseconds.
constexpr double UnlockSumMs = 400;
// Attempts of one block, its questions whether it arrived included; they end sooner when the
// brick has been quiet for QuietLimitMs (nothing heard but the echo), or at the download's
// deadline.
constexpr int BlockAttempts = 40;
constexpr double QuietLimitMs = 8000;
// A block the brick reports damaged is sent again, cut anew, this many times at most.
constexpr int DamagedResends = 8;
// A block repeated this often without an answer is asked about, however cheap repeating it is: a
// repeat is answered only while the brick takes it for one, and noise that the brick took for a
// request of its own between the two makes it run the repeat as a block out of order, which it
// never answers.
constexpr int RepeatsBeforeAsking = 6;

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

// A block of one byte with a wrong sum, numbered sequence: the brick stores nothing of it, and
// answers "block checksum bad" where that is the number it waits for, or stays silent where it is
// out of order. After the last block (numbered 0) the download is closed and it answers "no
// download started".
QByteArray question(int sequence, const QByteArray &data)
{
    QByteArray message = transferBlockPayload(sequence, data.left(1));
    message[message.size() - 1] = char(message.back() + 1);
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

// One attempt of a block on this link, at its speed, waiting as long as it does for a reply.
BlockWire blockWire(const SerialLink &link)
{
    return FirmwareBlockWire(link.isQuadSpeed(), link.replyStartMs());
}

// Whether the block under way arrived, as the brick answers the question about it.
enum class Held { Arrived, NotArrived, Failed };

// What an attempt sends: a block of the image, or a question (an alive, a one-byte block with a
// wrong sum) whose answers tell how the block fared.
enum class Sent { Block, Question };

class Download {
public:
    Download(SerialLink &link, const FirmwareImage &image, FirmwareOutcome &outcome,
             const FirmwareProgress &progress, const FirmwareDeadline &deadline)
        : link_(link)
        , image_(image)
        , outcome_(outcome)
        , progress_(progress)
        , deadlineMs_(deadline.extraMs + deadline.cleanLineTimes * cleanLineMs())
        , deadline_(Clock::now() + SerialDevice::Milliseconds(deadlineMs_))
    {
    }

    bool begin()
    {
        const auto begun = link_.exchange(beginMessage(image_));
        if (!begun.answered() || statusOf(begun) != FirmwareBeginOk) {
            fail(Result::Refused, 0, statusOf(begun));
            return false;
        }
        lastSound_ = Clock::now();
        return true;
    }

    // The block from offset sent, numbered sequence (0 for the last), its size chosen for the line
    // as it is; false when it failed. A block is cut anew only once the brick is known to hold
    // nothing of it: its own word that it came damaged, or its answer that it did not come.
    bool sendBlock(int sequence, int sent)
    {
        attempts_ = 0;
        QByteArray data;
        QByteArray message;
        int number = sequence;
        const auto cut = [&] {
            data = image_.data.mid(sent, bestBytes());
            number = sent + data.size() >= image_.data.size() ? 0 : sequence;
            message = transferBlockPayload(number, data);
        };
        cut();
        int repeats = -1;  // -1: the next attempt is a new message
        for (int damaged = 0;;) {
            const auto reply = attempt(message, repeats >= 0, sent, Sent::Block);
            if (!reply)
                return false;
            if (!reply->answered()) {
                if (++repeats < RepeatsBeforeAsking && !worthAsking(int(data.size())))
                    continue;
                switch (ask(number, data, sent)) {
                case Held::Arrived:
                    sentBytes_ = int(data.size());
                    return true;
                case Held::NotArrived:
                    cut();
                    repeats = -1;
                    continue;
                case Held::Failed:
                    return false;
                }
            }
            const int status = statusOf(*reply);
            // The brick's own word that the block arrived damaged: cut anew, as a new message.
            if (status == status::BlockChecksumBad && ++damaged <= DamagedResends) {
                cut();
                repeats = -1;
                continue;
            }
            if (status == status::FirmwareChecksumBad)
                return fail(Result::ChecksumRefused, sent, status);
            // The last block closes the download: a copy that finds it closed finds the block
            // landed (or the download lost, which the unlock then tells).
            if (status != status::Ok && !(status == status::NoDownloadStarted && number == 0))
                return fail(Result::BlockFailed, sent, status);
            sentBytes_ = int(data.size());
            return true;
        }
    }
    int sentBytes() const { return sentBytes_; }

private:
    double cleanLineMs() const
    {
        const int blocks = (int(image_.data.size()) + FirmwareBlockBytes - 1) / FirmwareBlockBytes;
        return blocks * ExpectedBlockMs(FirmwareBlockBytes, 0, blockWire(link_));
    }
    int bestBytes() const { return BestBlockBytes(errors_.perByte(), blockWire(link_), FirmwareBlockBytes); }
    // Asking costs an alive and a question or two; it pays when the block would take longer to
    // repeat as it is than to be sent anew at the size the line allows now.
    bool worthAsking(int dataBytes) const
    {
        const double perByte = errors_.perByte();
        const BlockWire wire = blockWire(link_);
        const int best = bestBytes();
        const double anew = ExpectedBlockMs(0, perByte, wire) + 1.5 * ExpectedBlockMs(1, perByte, wire)
                          + dataBytes * ExpectedBlockMs(best, perByte, wire) / best;
        return anew < ExpectedBlockMs(dataBytes, perByte, wire);
    }

    // One attempt of the message, measured into the line's error rate; nothing when the download
    // has to end (deadline, silence, attempts spent, the device failed, cancelled).
    std::optional<SerialLink::Result> attempt(const QByteArray &message, bool asRepeat, int sent,
                                              Sent sentKind = Sent::Question)
    {
        if (Clock::now() >= deadline_) {
            fail(Result::BlockFailed, sent, -1);
            outcome_.deadlinePassed = true;
            return std::nullopt;
        }
        if (++attempts_ > BlockAttempts
            || Clock::now() - lastSound_ > SerialDevice::Milliseconds(QuietLimitMs)) {
            fail(Result::BlockFailed, sent, -1);
            return std::nullopt;
        }
        SerialLink::Patience patience;
        patience.attempts = 1;
        patience.asRepeat = asRepeat;
        const auto reply = link_.exchange(message, patience);
        if (reply.outcome == SerialLink::Outcome::DeviceFailed) {
            fail(Result::DeviceFailed, sent, -1);
            return std::nullopt;
        }
        // A block's "block checksum bad" is the brick's word that the request came damaged (its
        // reply, whole); to a question it is the answer asked for.
        const int replyBytes = blockWire(link_).replyBytes;
        if (sentKind == Sent::Block && reply.answered() && statusOf(reply) == status::BlockChecksumBad) {
            errors_.note(reply.attemptBytes - replyBytes, false);
            errors_.note(replyBytes, true);
        } else {
            errors_.note(reply.attemptBytes, reply.answered());
        }
        if (reply.answered() || reply.soundHeard)
            lastSound_ = Clock::now();
        // The time left follows every attempt, not only the blocks that landed.
        if (progress_ && !progress_(sent)) {
            outcome_.result = Result::Cancelled;
            outcome_.block = sent / FirmwareBlockBytes + 1;
            return std::nullopt;
        }
        return reply;
    }

    // Asks whether the block just sent (numbered sequence) arrived, until the brick tells. First an
    // alive, answered: whatever the brick heard last, noise or a copy of the block, the questions
    // that follow are new to it. Then, for a block numbered n, in turn whether it waits for n
    // (the block did not arrive) or for n + 1 (it did): only the true one is answered. The last
    // block is asked about by its own number: the brick answers "no download started" once it came.
    Held ask(int sequence, const QByteArray &data, int sent)
    {
        for (;;) {
            const auto alive = attempt(QByteArray(1, char(cmd::Alive)), false, sent);
            if (!alive)
                return Held::Failed;
            if (alive->answered())
                break;
        }
        const QByteArray waitsForIt = question(sequence, data);
        const QByteArray waitsForNext = question(sequence + 1, data);
        for (bool next = false;; next = sequence != 0 && !next) {
            const auto reply = attempt(next ? waitsForNext : waitsForIt, false, sent);
            if (!reply)
                return Held::Failed;
            if (!reply->answered())
                continue;
            const int status = statusOf(*reply);
            if (status == status::BlockChecksumBad)
                return next ? Held::Arrived : Held::NotArrived;
            if (status == status::NoDownloadStarted && sequence == 0)
                return Held::Arrived;
            fail(Result::BlockFailed, sent, status);
            return Held::Failed;
        }
    }

    bool fail(Result result, int sent, int status)
    {
        outcome_.result = result;
        outcome_.block = sent / FirmwareBlockBytes + 1;
        outcome_.status = status;
        outcome_.deadlineMs = deadlineMs_;
        return false;
    }

    SerialLink &link_;
    const FirmwareImage &image_;
    FirmwareOutcome &outcome_;
    const FirmwareProgress &progress_;
    double deadlineMs_;
    Clock::time_point deadline_;
    Clock::time_point lastSound_ = Clock::now();
    LineErrorRate errors_;
    int attempts_ = 0;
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
                         const FirmwareProgress &progress, const FirmwareDeadline &deadline)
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
    Download download(link, image, outcome, progress, deadline);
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
        if (deadlinePassed)
            return QCoreApplication::translate(
                       "velt::rcx::FirmwareTransfer",
                       "The firmware download ran out of its time (%3) at block %1 of %2: the line lost too many "
                       "bytes. Put the brick close to the tower, pointing at it, and try again.")
                .arg(block)
                .arg(blocks)
                .arg(DurationText(deadlineMs));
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

BlockWire FirmwareBlockWire(bool quadSpeed, double failWaitMs)
{
    BlockWire wire;
    wire.replyBytes = quadSpeed ? quadReplySize(2) : frameSize(2);
    wire.attemptBytes = [quadSpeed, reply = wire.replyBytes](int dataBytes) {
        const int payload = TransferBlockHeaderBytes + dataBytes + 1;
        return (quadSpeed ? payload + 2 : frameSize(payload)) + reply;
    };
    wire.msPerByte = quadSpeed ? QuadMillisecondsPerByte : MillisecondsPerByte;
    wire.failWaitMs = failWaitMs;
    return wire;
}

FirmwareOutcome TransferFirmware(SerialLink &link, const FirmwareImage &image, bool quadSpeed,
                                 const FirmwareProgress &progress, const FirmwareDeadline &deadline)
{
    FirmwareOutcome outcome = transfer(link, image, quadSpeed, progress, deadline);
    link.setQuadSpeed(false);
    return outcome;
}

}  // namespace velt::rcx
