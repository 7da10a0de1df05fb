// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// A pseudo-terminal whose other end the test plays itself, for what no brick does: staying silent
// while the test counts what arrives, answering alive but never anything else, a brick that
// runs every request it hears, repeats included, and whose reply to a download's last block is
// lost once, or that loses its downloads before their last block, a brick's ROM taking a firmware
// with the faults set in RomFaults, or a brick with its firmware whose requests are counted.

#include "brick.h"
#include "command_receiver.h"
#include "commands.h"
#include "firmware_protocol.h"
#include "frame.h"
#include "rcx_protocol.h"

#include <QByteArray>
#include <QList>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

class ScriptedPeer {
public:
    enum class Role {
        Silent,
        AliveOnly,
        // Answers every request with status 0; the first last block (sequence 0) of a download
        // closes it unanswered, and its repeat then finds no download open (status 6).
        LosesLastBlockReply,
        // Answers every request with status 0 but loses each download after its begin, so the
        // first copy of its last block finds no download open (status 6).
        ForgetsDownloads,
        // A ROM-only virtual brick (normal and quad-speed frames) with the faults of RomFaults.
        Rom,
        // A virtual brick with its firmware, every request counted (requestsHeard); the memory
        // map goes unanswered with RomFaults::memoryMapUnanswered.
        Brick,
    };
    struct RomFaults {
        int damagedBlock = -1;          // this block number is answered "block checksum bad" once
        bool unlockUnanswered = false;  // the unlock is heard and not executed: no firmware runs
        bool unlockReplyLost = false;   // the unlock is executed, its reply lost
        int unlockReplyDelayMs = 0;     // the reply comes this late; copies heard meanwhile are
                                        // ignored, as by a ROM busy summing the image
        int silentFromBlock = -1;       // this block and all after it are heard but not answered:
                                        // a brick gone out of the tower's reach
        int firstBlockLosses = 0;       // the first copies of block 1 lost on the way
        int lostReplyBlock = -1;        // this block number is stored, its first reply lost
        bool memoryMapUnanswered = false;
        // The first damagedCopies requests with this opcode (toggle bit aside) come damaged, as on
        // a noisy line: their echo shows it, and the brick neither runs nor answers them.
        std::uint8_t damagedOpcode = 0;
        int damagedCopies = 0;
    };

    explicit ScriptedPeer(Role role)
        : ScriptedPeer(role, RomFaults{})
    {
    }
    ScriptedPeer(Role role, RomFaults faults)
        : role_(role)
        , faults_(faults)
        , rom_(brickSettings(role))
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0)
            return;
        path_ = QString::fromLocal8Bit(ptsname(master_));
        // Keeping the slave open keeps the master readable while no link has the device open.
        slave_ = ::open(ptsname(master_), O_RDWR | O_NOCTTY);
        termios t{};
        tcgetattr(slave_, &t);
        cfmakeraw(&t);
        tcsetattr(slave_, TCSANOW, &t);
        notifier_ = new QSocketNotifier(master_, QSocketNotifier::Read);
        QObject::connect(notifier_, &QSocketNotifier::activated, [this] { readAvailable(); });
    }

    ~ScriptedPeer()
    {
        delete notifier_;
        if (slave_ >= 0)
            ::close(slave_);
        if (master_ >= 0)
            ::close(master_);
    }

    const QString &path() const { return path_; }
    int bytesHeard() const { return int(heard_.size()); }
    // Frames heard of payloadBytes bytes whose opcode, without the toggle bit, is opcode.
    int framesHeard(std::uint8_t opcode, int payloadBytes) const
    {
        int count = 0;
        int from = 0;
        while (auto frame = velt::rcx::findFrame(heard_, payloadBytes, from)) {
            count += velt::rcx::withoutToggle(std::uint8_t(frame->payload.at(0))) == opcode;
            from = frame->end;
        }
        return count;
    }

    // Last blocks (sequence 0) of downloads heard, repeats included.
    int lastBlocksHeard() const { return lastBlocksHeard_; }
    // Requests the Rom role heard whose opcode, without the toggle bit, is opcode (damaged frames
    // not counted), and transfer blocks heard by number.
    int requestsHeard(std::uint8_t opcode) const
    {
        return int(std::count(opcodesHeard_.cbegin(), opcodesHeard_.cend(), opcode));
    }
    int blocksHeard(int number) const
    {
        return int(std::count(blocksHeard_.cbegin(), blocksHeard_.cend(), number));
    }
    // The data bytes of each transfer block the Rom role heard, in order.
    const std::vector<int> &blockSizesHeard() const { return blockSizesHeard_; }
    // The data bytes of each copy of the block numbered number that was heard, in order.
    QList<int> blockLengthsHeard(int number) const
    {
        QList<int> lengths;
        for (std::size_t i = 0; i < blocksHeard_.size(); ++i) {
            if (blocksHeard_[i] == number)
                lengths << blockSizesHeard_[i];
        }
        return lengths;
    }
    bool romRunsFirmware() const { return rom_.hasFirmware(); }
    // The line's bit rate as the host left it (the pty's settings are shared by both ends).
    speed_t lineSpeed() const
    {
        termios t{};
        tcgetattr(slave_, &t);
        return cfgetospeed(&t);
    }

private:
    void readAvailable()
    {
        char chunk[256];
        ssize_t n;
        while ((n = ::read(master_, chunk, sizeof chunk)) > 0) {
            heard_.append(chunk, n);
            if (role_ == Role::Silent)
                continue;
            if (role_ == Role::Rom || role_ == Role::Brick) {
                const QList<velt::brick::Request> requests = receiver_.feed(QByteArray(chunk, int(n)));
                std::vector<velt::brick::Request> heardWhole;
                for (const velt::brick::Request &request : requests) {
                    if (velt::rcx::withoutToggle(std::uint8_t(request.payload.at(0))) == faults_.damagedOpcode
                        && faults_.damagedCopies > 0) {
                        --faults_.damagedCopies;
                        chunk[n - 1] = char(chunk[n - 1] ^ 0x10);
                    } else {
                        heardWhole.push_back(request);
                    }
                }
                // The tower's echo, then the answers.
                [[maybe_unused]] auto written = ::write(master_, chunk, size_t(n));
                for (const velt::brick::Request &request : heardWhole)
                    answerAsRom(request);
                continue;
            }
            // The tower's echo, then the answers.
            [[maybe_unused]] auto written = ::write(master_, chunk, size_t(n));
            if (role_ == Role::LosesLastBlockReply || role_ == Role::ForgetsDownloads) {
                for (const velt::brick::Request &request : receiver_.feed(QByteArray(chunk, int(n))))
                    answerAsForgetfulBrick(request.payload);
                continue;
            }
            while (auto frame = velt::rcx::findFrame(heard_, 1, answeredUpTo_)) {
                answeredUpTo_ = frame->end;
                const auto opcode = std::uint8_t(frame->payload.at(0));
                if (velt::rcx::withoutToggle(opcode) == velt::rcx::cmd::Alive) {
                    const QByteArray reply = velt::rcx::encodeFrame(QByteArray(1, char(~opcode)));
                    written = ::write(master_, reply.constData(), size_t(reply.size()));
                }
            }
        }
    }

    void answerAsForgetfulBrick(const QByteArray &request)
    {
        const auto opcode = std::uint8_t(request.at(0));
        QByteArray reply(1, char(~opcode));
        reply.append(QByteArray(std::max(0, velt::rcx::replyDataLength(opcode)), '\0'));
        if (velt::rcx::withoutToggle(opcode) == velt::rcx::cmd::TransferBlock && request.at(1) == 0
            && request.at(2) == 0) {
            ++lastBlocksHeard_;
            if (!downloadOpen_) {
                reply[1] = char(velt::rcx::status::NoDownloadStarted);
            } else {
                downloadOpen_ = false;
                return;
            }
        }
        if (velt::rcx::withoutToggle(opcode) == velt::rcx::cmd::BeginTaskDownload)
            downloadOpen_ = role_ != Role::ForgetsDownloads;
        const QByteArray frame = velt::rcx::encodeFrame(reply);
        [[maybe_unused]] auto written = ::write(master_, frame.constData(), size_t(frame.size()));
    }

    static velt::brick::BrickSettings brickSettings(Role role)
    {
        velt::brick::BrickSettings settings;
        settings.firmwareLoaded = role == Role::Brick;
        return settings;
    }

    void answerAsRom(const velt::brick::Request &request)
    {
        using namespace velt::rcx;
        const auto opcode = std::uint8_t(request.payload.at(0));
        const std::uint8_t command = withoutToggle(opcode);
        opcodesHeard_.push_back(command);
        if (command == cmd::TransferBlock) {
            blocksHeard_.push_back(std::uint8_t(request.payload.at(1))
                                   | std::uint8_t(request.payload.at(2)) << 8);
            blockSizesHeard_.push_back(std::uint8_t(request.payload.at(3))
                                       | std::uint8_t(request.payload.at(4)) << 8);
        }
        if (command == cmd::UnlockFirmware && (faults_.unlockUnanswered || summing_))
            return;
        if (command == cmd::MemoryMap && faults_.memoryMapUnanswered)
            return;
        if (command == cmd::TransferBlock && blocksHeard_.back() == 1 && faults_.firstBlockLosses > 0) {
            --faults_.firstBlockLosses;
            return;
        }
        if (faults_.silentFromBlock >= 0 && command == cmd::TransferBlock
            && blocksHeard_.back() == faults_.silentFromBlock)
            gone_ = true;
        if (gone_)
            return;
        // The toggle bit: a repeat is answered again, not executed again.
        if (opcode != lastOpcode_) {
            lastOpcode_ = opcode;
            const bool damaged = command == cmd::TransferBlock && blocksHeard_.back() == faults_.damagedBlock;
            if (damaged)
                faults_.damagedBlock = -1;
            lastReply_ = damaged ? QByteArray(1, char(~opcode)) + char(status::BlockChecksumBad)
                                 : rom_.execute(request.payload);
        }
        if (!lastReply_ || (command == cmd::UnlockFirmware && faults_.unlockReplyLost))
            return;
        if (command == cmd::TransferBlock && blocksHeard_.back() == faults_.lostReplyBlock) {
            faults_.lostReplyBlock = -1;
            return;
        }
        if (command == cmd::UnlockFirmware && faults_.unlockReplyDelayMs > 0) {
            summing_ = true;
            QTimer::singleShot(faults_.unlockReplyDelayMs, notifier_, [this, request, answer = *lastReply_] {
                summing_ = false;
                reply(request, answer);
            });
            return;
        }
        reply(request, *lastReply_);
    }

    void reply(const velt::brick::Request &request, const QByteArray &payload)
    {
        const QByteArray frame =
            request.quadSpeed ? velt::rcx::encodeQuadReply(payload) : velt::rcx::encodeFrame(payload);
        [[maybe_unused]] auto written = ::write(master_, frame.constData(), size_t(frame.size()));
    }

    Role role_;
    RomFaults faults_;
    velt::brick::Brick rom_;
    std::optional<std::uint8_t> lastOpcode_;
    std::optional<QByteArray> lastReply_;
    bool summing_ = false;
    bool gone_ = false;
    std::vector<std::uint8_t> opcodesHeard_;
    std::vector<int> blocksHeard_;
    std::vector<int> blockSizesHeard_;
    velt::brick::CommandReceiver receiver_;
    bool downloadOpen_ = false;
    int lastBlocksHeard_ = 0;
    int master_ = -1;
    int slave_ = -1;
    QString path_;
    QSocketNotifier *notifier_ = nullptr;
    QByteArray heard_;
    int answeredUpTo_ = 0;
};
