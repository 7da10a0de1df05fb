// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// Small helpers for the brick tests: a host that talks frames to a Brick, and an assembler for
// hand-written bytecode.

#include "brick.h"
#include "commands.h"
#include "frame.h"
#include "rcx_protocol.h"

#include <QByteArray>

#include <cstdlib>
#include <initializer_list>
#include <optional>

namespace velt::brick::test {

// The host's end of the byte pipe.
struct Host {
    explicit Host(const BrickSettings &settings = {})
        : brick(settings)
    {
        brick.setSender([this](const QByteArray &bytes) { heard += bytes; });
    }

    // Sends the payload as a frame and returns the reply payload, if any came. Like a real
    // sender it flips the toggle bit when the opcode equals the last one sent.
    std::optional<QByteArray> send(QByteArray payload)
    {
        if (lastFrame.size() > 3 && lastFrame[3] == payload[0])
            payload[0] = char(payload[0] ^ rcx::ToggleBit);
        lastFrame = rcx::encodeFrame(payload);
        return resend();
    }

    // The last frame again, byte for byte: a retry.
    std::optional<QByteArray> resend()
    {
        return sendRaw(lastFrame, rcx::replyLength(static_cast<std::uint8_t>(lastFrame[3])));
    }

    std::optional<QByteArray> sendRaw(const QByteArray &frame, int replyBytes)
    {
        heard.clear();
        brick.receive(frame);
        lastEcho = heard.left(frame.size());
        const QByteArray rest = brick.settings().echo ? heard.mid(frame.size()) : heard;
        if (const auto match = rcx::findFrame(rest, replyBytes))
            return match->payload;
        return std::nullopt;
    }

    Brick brick;
    QByteArray lastFrame;
    QByteArray heard;
    QByteArray lastEcho;
};

inline QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// QByteArray has no list constructor: {a, b} would mean a copies of b.
inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

// Hand assembly with labels resolved by the same offset rule the firmware runs by: offsets count
// from the offset field.
struct Assembler {
    QByteArray code;

    int here() const { return int(code.size()); }
    Assembler &raw(const QByteArray &bytes)
    {
        code += bytes;
        return *this;
    }
    Assembler &byte(int b)
    {
        code += char(b & 0xFF);
        return *this;
    }
    Assembler &word(int w) { return byte(w).byte(w >> 8); }

    Assembler &set(int var, int source, int value)
    {
        return byte(rcx::op::SetVar).byte(var).byte(source).word(value);
    }
    Assembler &arith(int opcode, int var, int source, int value)
    {
        return byte(opcode).byte(var).byte(source).word(value);
    }
    Assembler &wait(int hundredths) { return byte(rcx::op::Wait).byte(rcx::src::Constant).word(hundredths); }

    // Near jump to target (before or after), field at +1.
    Assembler &jumpNear(int target)
    {
        const int field = here() + 1;
        const int distance = target - field;
        return byte(rcx::op::JumpNear).byte(distance < 0 ? 0x80 | -distance : distance);
    }
    Assembler &jumpFar(int target)
    {
        const int field = here() + 1;
        const int distance = std::abs(target - field);
        return byte(rcx::op::JumpFar)
            .byte((target < field ? 0x80 : 0) | (distance & 0x7F))
            .byte(distance >> 7);
    }
    // n bytes that must never run: adds to variable 31, padded with returns (which end a task).
    Assembler &filler(int n)
    {
        for (int i = 0; i < n / 5; ++i)
            arith(rcx::op::AddVar, 31, rcx::src::Constant, 1);
        for (int i = 0; i < n % 5; ++i)
            byte(rcx::op::Return);
        return *this;
    }
    // Compare and branch: the offset is patched by patchNear / patchFar once the target is known.
    int compareNear(int relation, int source1, int value1, int source2, int value2)
    {
        byte(rcx::op::CompareBranchNear)
            .byte(relation << 6 | source1)
            .byte(source2)
            .word(value1)
            .byte(value2)
            .byte(0);
        return here() - 1;
    }
    int compareFar(int relation, int source1, int value1, int source2, int value2)
    {
        byte(rcx::op::CompareBranchFar)
            .byte(relation << 6 | source1)
            .byte(source2)
            .word(value1)
            .byte(value2)
            .word(0);
        return here() - 2;
    }
    void patchNear(int field, int target) { code[field] = char(target - field); }
    void patchFar(int field, int target)
    {
        const int offset = target - field;
        code[field] = char(offset & 0xFF);
        code[field + 1] = char(offset >> 8 & 0xFF);
    }
};

// Downloads a piece into the selected slot as a downloader does: begin, 20-byte blocks
// numbered 1, 2, ... and the last as 0. Returns the first status that is not ok, or ok.
inline std::optional<std::uint8_t> download(Host &host, int beginOpcode, int number, const QByteArray &code)
{
    const QByteArray begin = QByteArray(1, char(beginOpcode)) + hex("00") + char(number) + hex("00")
                           + char(code.size() & 0xFF) + char(code.size() >> 8);
    auto reply = host.send(begin);
    if (!reply || (*reply)[1] != 0)
        return reply ? std::optional<std::uint8_t>(std::uint8_t((*reply)[1])) : std::nullopt;
    for (int at = 0, sequence = 1; at < code.size() || (at == 0 && code.isEmpty()); ++sequence) {
        const QByteArray data = code.mid(at, rcx::DownloadBlockBytes);
        at += int(data.size());
        reply = host.send(rcx::transferBlockPayload(at >= code.size() ? 0 : sequence, data));
        if (!reply || (*reply)[1] != 0)
            return reply ? std::optional<std::uint8_t>(std::uint8_t((*reply)[1])) : std::nullopt;
        if (code.isEmpty())
            break;
    }
    return rcx::status::Ok;
}

inline std::optional<std::uint8_t> downloadTask(Host &host, int task, const QByteArray &code)
{
    return download(host, rcx::cmd::BeginTaskDownload, task, code);
}
inline std::optional<std::uint8_t> downloadSubroutine(Host &host, int sub, const QByteArray &code)
{
    return download(host, rcx::cmd::BeginSubroutineDownload, sub, code);
}

// Advances the brick until its program has ended; false when it still runs after limitMs.
inline bool runUntilEnd(Brick &brick, qint64 limitMs = 60000)
{
    for (qint64 t = 0; t < limitMs; ++t) {
        if (!brick.firmware().isRunning())
            return true;
        brick.tick();
    }
    return !brick.firmware().isRunning();
}

}  // namespace velt::brick::test
