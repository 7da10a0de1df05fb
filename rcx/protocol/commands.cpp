// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "commands.h"

#include "firmware_protocol.h"
#include "rcx_protocol.h"

namespace velt::rcx {

namespace {
// Gives the bytes that follow the opcode, or -1 for an opcode it doesn't list. TransferBlock falls
// to -1 too, so both callers deal with it themselves. A command added here also counts as known in
// replyDataLength, which gives it an empty reply unless it gets its own case there.
int argumentBytes(std::uint8_t opcode)
{
    switch (withoutToggle(opcode)) {
    case cmd::Alive:
    case cmd::Battery:
    case cmd::DeleteAllTasks:
    case cmd::StopAllTasks:
    case cmd::DeleteAllSubroutines:
    case cmd::MemoryMap:
        return 0;
    case cmd::OnOff:
    case cmd::PlaySound:
    case cmd::DeleteTask:
    case cmd::StartTask:
    case cmd::StopTask:
    case cmd::SelectProgram:
    case cmd::DeleteSubroutine:
    case cmd::Direction:
    case cmd::SetTransmitterRange:
    case cmd::ClearTimer:
    case cmd::SetPowerDownDelay:
    case cmd::SetMessage:
        return 1;
    case cmd::GetValue:  // source, 8-bit argument
    case cmd::SetTime:
    case cmd::SetDatalogSize:
        return 2;
    case cmd::MotorPower:  // mask, source, 8-bit value
    case cmd::PlayTone:
    case cmd::SetDisplay:
        return 3;
    case cmd::SetVariable:
        return 4;  // variable, source, 16-bit value
    case cmd::Versions:
    case cmd::BeginTaskDownload:
    case cmd::BeginSubroutineDownload:
    case cmd::DeleteFirmware:
    case cmd::BeginFirmwareDownload:
    case cmd::UnlockFirmware:
        return 5;
    default:
        return -1;
    }
}
}  // namespace

int directCommandLength(std::uint8_t opcode)
{
    if (withoutToggle(opcode) == cmd::TransferBlock)
        return -1;
    const int arguments = argumentBytes(opcode);
    // The 1 is the opcode itself: SetVariable has 4 argument bytes, so its length is 5.
    return arguments < 0 ? -1 : 1 + arguments;
}

int directCommandLength(const QByteArray &payload)
{
    if (payload.isEmpty())
        return 0;
    const auto opcode = static_cast<std::uint8_t>(payload[0]);
    if (withoutToggle(opcode) != cmd::TransferBlock)
        return directCommandLength(opcode);
    // The length field ends at byte 5, so a shorter start can't be sized yet.
    if (payload.size() < TransferBlockHeaderBytes)
        return 0;
    // The casts keep bytes from 0x80 up from turning negative where char is signed. C8 00 gives
    // 200 data bytes, hence 5 + 200 + 1 = 206 in all. This may exceed payload.size(), as the data
    // need not have arrived yet.
    const int dataBytes = static_cast<std::uint8_t>(payload[3]) | static_cast<std::uint8_t>(payload[4]) << 8;
    return TransferBlockHeaderBytes + dataBytes + 1;
}

int replyDataLength(std::uint8_t opcode)
{
    switch (withoutToggle(opcode)) {
    case cmd::GetValue:
    case cmd::Battery:
        return 2;
    case cmd::Versions:
        return 8;
    case cmd::BeginTaskDownload:
    case cmd::BeginSubroutineDownload:
    case cmd::TransferBlock:
    case cmd::SetDatalogSize:
    case cmd::BeginFirmwareDownload:
        return 1;
    case cmd::UnlockFirmware:
        return UnlockReplyBytes;
    case cmd::MemoryMap:
        return 2 * MemoryMapWords;
    case cmd::SetMessage:
        return -1;
    default:
        // Other known commands are answered by the complement byte alone; argumentBytes serves
        // here only to tell known opcodes from unknown ones.
        return argumentBytes(opcode) < 0 ? -1 : 0;
    }
}

std::uint8_t blockSum(const QByteArray &data)
{
    unsigned sum = 0;
    for (char b : data)
        sum += static_cast<std::uint8_t>(b);
    // Keeps the low 8 bits: C8 + 64 is 300, which gives 44.
    return static_cast<std::uint8_t>(sum);
}

QByteArray transferBlockPayload(int sequence, const QByteArray &data)
{
    QByteArray payload;
    payload.append(char(cmd::TransferBlock));
    payload.append(char(sequence & 0xFF));
    payload.append(char(sequence >> 8 & 0xFF));
    // The length field holds 16 bits, so data must stay within 65535 bytes for it to match. With
    // 20 bytes of data the field is 14 00 and the payload takes 26 bytes, the same size
    // directCommandLength works out from it.
    payload.append(char(data.size() & 0xFF));
    payload.append(char(data.size() >> 8 & 0xFF));
    payload.append(data);
    payload.append(char(blockSum(data)));
    return payload;
}

}  // namespace velt::rcx
