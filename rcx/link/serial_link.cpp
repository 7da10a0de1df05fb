// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "serial_link.h"

#include "commands.h"
#include "firmware_protocol.h"
#include "frame.h"
#include "rcx_protocol.h"

#include <algorithm>
#include <cmath>

namespace velt::rcx {

namespace {
// Margins beyond the wire time, milliseconds: a real brick answers within a few tens, a tower that
// has switched its infrared off needs longer; each retry waits longer than the one before.
constexpr double InitialExcessMs = 50.0;
constexpr double MinMarginMs = 50.0;
// Once the whole echo has come, a reply begins within the brick's turnaround (the time its
// answers take beyond their bytes), twice over, and this much for the host's own scheduling.
constexpr double ReplyStartMs = 20.0;
constexpr double MaxMarginMs = 500.0;
constexpr double RetryGrowth = 1.5;
constexpr int ListeningFactor = 3;

std::uint8_t firstByte(const QByteArray &bytes)
{
    return static_cast<std::uint8_t>(bytes.at(0));
}
}  // namespace

SerialLink::SerialLink(QString path)
    : path_(std::move(path))
    , excessMs_(InitialExcessMs)
{
}

bool SerialLink::open()
{
    if (isUsable())
        return true;
    lastOpcode_.reset();
    return device_.open(path_);
}

bool SerialLink::setQuadSpeed(bool on)
{
    if (on == quad_)
        return true;
    if (!device_.setQuadSpeed(on))
        return false;
    quad_ = on;
    return true;
}

bool SerialLink::isUsable() const
{
    return device_.isOpen() && !device_.hasFailed() && !device_.isHungUp();
}

double SerialLink::marginMs(int attempt) const
{
    const double base = std::clamp(2.0 * excessMs_ + MinMarginMs, MinMarginMs, MaxMarginMs);
    return std::min(MaxMarginMs, base * std::pow(RetryGrowth, attempt));
}

double SerialLink::replyStartMs(int attempt) const
{
    return std::min(marginMs(attempt), 2.0 * excessMs_ + ReplyStartMs)
         + (quad_ ? QuadMillisecondsPerByte : MillisecondsPerByte);
}

void SerialLink::noteAnswerTime(double excessMs)
{
    excessMs_ = 0.75 * excessMs_ + 0.25 * std::max(0.0, excessMs);
}

std::optional<QByteArray> SerialLink::findReply(const QByteArray &received, const QByteArray &sent,
                                                int replyDataBytes) const
{
    // Until the bytes differ from the frame just sent they may still be its echo.
    if (received.size() < sent.size() && sent.startsWith(received))
        return std::nullopt;
    // Bytes before the echo, where it is heard, came before the brick could hear this message.
    const qsizetype echo = received.lastIndexOf(sent);
    int from = echo >= 0 ? int(echo + sent.size()) : 0;
    // The brick answers with the complement of the opcode as it heard it: the toggle bit tells
    // this message's reply from a late one to the message before, whose opcode it shares.
    const std::uint8_t expected = std::uint8_t(~firstByte(sent.mid(quad_ ? 1 : 3)));
    const auto find = quad_ ? findQuadReply : findFrame;
    while (auto match = find(received, 1 + replyDataBytes, from)) {
        if (firstByte(match->payload) == expected)
            return match->payload.mid(1);
        from = match->end;
    }
    return std::nullopt;
}

SerialLink::Result SerialLink::exchange(const QByteArray &message, const Patience &patience)
{
    Result result;
    const int replyDataBytes = replyDataLength(firstByte(message));
    if (!isUsable() || replyDataBytes < 0) {
        result.outcome = Outcome::DeviceFailed;
        return result;
    }
    QByteArray payload = message;
    std::uint8_t opcode = firstByte(message);
    if (patience.asRepeat && lastOpcode_ && withoutToggle(*lastOpcode_) == withoutToggle(opcode))
        opcode = *lastOpcode_;
    else if (lastOpcode_ == opcode)
        opcode ^= ToggleBit;
    payload[0] = char(opcode);
    const QByteArray frame = quad_ ? encodeQuadRequest(payload) : encodeFrame(payload);
    result.attemptBytes =
        int(frame.size()) + (quad_ ? quadReplySize(1 + replyDataBytes) : frameSize(1 + replyDataBytes));
    const double wireMs = result.attemptBytes * (quad_ ? QuadMillisecondsPerByte : MillisecondsPerByte);

    auto lastSound = SerialDevice::Clock::now();
    for (int attempt = 0; attempt < patience.attempts; ++attempt) {
        const auto now = SerialDevice::Clock::now();
        if (attempt > 0 && patience.giveUpAt && now >= *patience.giveUpAt)
            break;
        if (attempt > 0 && patience.quietLimitMs
            && now - lastSound > SerialDevice::Milliseconds(*patience.quietLimitMs))
            break;
        result.attempts = attempt + 1;
        if (attempt > 0)
            ++retries_;
        device_.discardInput();
        const auto start = SerialDevice::Clock::now();
        const auto waitFor = SerialDevice::Milliseconds(wireMs + patience.extraMs + marginMs(attempt));
        auto deadline = start + waitFor;
        // While bytes keep coming the brick is still talking (a backlog after a stall, or the
        // echo of an earlier attempt): sending again would only lengthen it. Up to this long.
        const auto latest = start + ListeningFactor * waitFor;
        const auto margin = SerialDevice::Milliseconds(marginMs(attempt));
        const auto replyStart = SerialDevice::Milliseconds(replyStartMs(attempt));
        if (!device_.send(frame)) {
            result.outcome = Outcome::DeviceFailed;
            return result;
        }
        lastOpcode_ = opcode;
        QByteArray received;
        for (;;) {
            if (auto data = findReply(received, frame, replyDataBytes)) {
                const std::chrono::duration<double, std::milli> took = SerialDevice::Clock::now() - start;
                noteAnswerTime(took.count() - wireMs);
                result.outcome = Outcome::Answered;
                result.data = *data;
                return result;
            }
            if (SerialDevice::Clock::now() >= deadline)
                break;
            const qsizetype before = received.size();
            if (!device_.receive(received, deadline)) {
                result.outcome = Outcome::DeviceFailed;
                return result;
            }
            if (received.size() > before)
                deadline = std::min(latest, std::max(deadline, SerialDevice::Clock::now() + margin));
            // As many bytes as the echo and nothing after them (the echo may have come damaged):
            // the brick answers right after it has heard a message that keeps it no busier, so a
            // reply that has not begun within its turnaround is not coming, and the time its
            // bytes would have taken need not pass.
            if (received.size() > before && received.size() == frame.size() && patience.extraMs <= 0)
                deadline = std::min(deadline, SerialDevice::Clock::now() + replyStart);
        }
        if (!received.isEmpty() && received != frame) {
            lastSound = SerialDevice::Clock::now();
            result.soundHeard = true;
        }
        result.heardAnything = result.heardAnything || !received.isEmpty();
        result.echoHeard = result.echoHeard || received.startsWith(frame);
    }
    result.outcome = Outcome::NoReply;
    return result;
}

}  // namespace velt::rcx
