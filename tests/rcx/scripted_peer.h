// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// A pseudo-terminal whose other end the test plays itself, for what no brick does: staying silent
// while the test counts what arrives, answering alive but never anything else, or a brick that
// runs every request it hears, repeats included, and whose reply to a download's last block is
// lost once.

#include "command_receiver.h"
#include "commands.h"
#include "frame.h"
#include "rcx_protocol.h"

#include <QByteArray>
#include <QSocketNotifier>
#include <QString>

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
    };

    explicit ScriptedPeer(Role role) : role_(role)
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

private:
    void readAvailable()
    {
        char chunk[256];
        ssize_t n;
        while ((n = ::read(master_, chunk, sizeof chunk)) > 0) {
            heard_.append(chunk, n);
            if (role_ == Role::Silent)
                continue;
            // The tower's echo, then the answers.
            [[maybe_unused]] auto written = ::write(master_, chunk, size_t(n));
            if (role_ == Role::LosesLastBlockReply) {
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
            downloadOpen_ = true;
        const QByteArray frame = velt::rcx::encodeFrame(reply);
        [[maybe_unused]] auto written = ::write(master_, frame.constData(), size_t(frame.size()));
    }

    Role role_;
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
