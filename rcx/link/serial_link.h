// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "serial_device.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace velt::rcx {

// One message at a time to the brick and its reply, over one device: framing, the toggle bit,
// echo, timeouts and retries. Waits only as long as the bytes on the wire need plus a margin that
// follows how quickly the brick has been answering, so a lost reply costs a fraction of a second
// and never hangs the link.
class SerialLink {
public:
    static constexpr int MaxAttempts = 4;

    explicit SerialLink(QString path);

    // Opens the device unless it is open and healthy. True when the link can be used.
    bool open();
    bool isUsable() const;
    QString errorString() const { return device_.errorString(); }
    int openErrno() const { return device_.openErrno(); }
    const QString &nonSerialKind() const { return device_.nonSerialKind(); }
    bool isTty() const { return device_.isTty(); }

    // Quad-speed frames (firmware_protocol.h) from now on, or normal ones again. False when the
    // device cannot change its speed (the USB tower).
    bool setQuadSpeed(bool on);
    bool isQuadSpeed() const { return quad_; }

    enum class Outcome { Answered, NoReply, DeviceFailed };
    struct Result {
        Outcome outcome = Outcome::NoReply;
        QByteArray data;   // the reply after the opcode's complement
        int attempts = 0;  // how often the message went out
        // What came back without an answer: nothing at all (no tower, or one without power), or
        // the echo of the message (a serial tower that no brick answers).
        bool heardAnything = false;
        bool echoHeard = false;
        // Bytes other than the echo came back: a noisy line still sounds, a brick gone does not.
        bool soundHeard = false;
        // Bytes of one attempt on the wire, the request's frame and its reply's: those at risk.
        int attemptBytes = 0;
        bool answered() const { return outcome == Outcome::Answered; }
    };

    // How long one exchange keeps trying.
    struct Patience {
        int attempts = MaxAttempts;
        // A longer wait for the answer, for requests that keep the brick busy (the unlock, while
        // the ROM sums the new firmware), milliseconds.
        double extraMs = 0;
        // No attempt starts after this: a transfer's deadline.
        std::optional<SerialDevice::Clock::time_point> giveUpAt;
        // Nor once the brick has been quiet this long, milliseconds: nothing heard but the echo
        // of the message (a noisy line still sounds; a dead one fails in seconds).
        std::optional<double> quietLimitMs;
        // The message goes out with the opcode byte sent last, toggle bit included, where it has
        // the same opcode: the brick takes it for a repeat of the message before and answers it
        // with that one's reply if it heard that one, or runs it if not.
        bool asRepeat = false;
    };

    // For a short request to a brick that has answered the probe: on a line that damages a byte in
    // fifty, two in three such messages or their replies are lost, so it goes up to 8 times, but
    // not once nothing but the echo has come back for a second (a brick gone does not hold it up).
    static Patience Persistent()
    {
        Patience patience;
        patience.attempts = 8;
        patience.quietLimitMs = 1000;
        return patience;
    }

    // Sends message (a direct command: opcode, then its arguments) and waits for its reply. The
    // opcode's toggle bit is flipped when it equals the opcode sent last; a retry after a lost
    // reply goes out byte for byte the same. Only a reply to the opcode as sent, toggle bit
    // included, and heard after the echo of this message where the echo is heard, is taken: a
    // late reply to the message before is never taken for this one's.
    Result exchange(const QByteArray &message) { return exchange(message, Patience{}); }
    Result exchange(const QByteArray &message, const Patience &patience);

    // Retries since the link was made, for benchmarks and diagnostics.
    int retries() const { return retries_; }
    // Milliseconds an attempt (0, 1, ...) waits, once the whole echo has come, for a reply to begin.
    double replyStartMs(int attempt = 0) const;

private:
    std::optional<QByteArray> findReply(const QByteArray &received, const QByteArray &sent,
                                        int replyDataBytes) const;
    double marginMs(int attempt) const;
    void noteAnswerTime(double excessMs);

    QString path_;
    SerialDevice device_;
    std::optional<std::uint8_t> lastOpcode_;
    bool quad_ = false;
    double excessMs_;  // smoothed time the brick took beyond the bytes' wire time
    int retries_ = 0;
};

}  // namespace velt::rcx
