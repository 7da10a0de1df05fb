// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// Sizes of the direct commands and their replies, so that the brick can tell where a request ends
// and the link knows how many bytes of reply to wait for.

#include <QByteArray>

#include <cstdint>

namespace velt::rcx {

// A transfer block's payload: opcode, sequence (16-bit LE), data length (16-bit LE), the data,
// then the block sum (data bytes mod 256).
inline constexpr int TransferBlockHeaderBytes = 5;  // opcode, sequence, length

// Payload bytes (opcode included) of the direct command at the start of payload. The opcode may
// carry the toggle bit. Returns 0 while payload is too short to tell (a transfer block needs its
// length field) and -1 for an opcode that is not a direct command of the standard firmware.
int directCommandLength(const QByteArray &payload);

// Same, from the opcode alone; -1 for a transfer block (its size lies in its length field) and
// for an unknown opcode.
int directCommandLength(std::uint8_t opcode);

// Data bytes of the reply to a direct command, after its first byte (the complement of the
// opcode as sent); -1 for an unknown opcode and for set message, which is never answered.
int replyDataLength(std::uint8_t opcode);

// Whole reply payload (first byte included).
inline int replyLength(std::uint8_t opcode)
{
    const int data = replyDataLength(opcode);
    return data < 0 ? -1 : 1 + data;
}

// The sum carried at the end of a transfer block.
std::uint8_t blockSum(const QByteArray &data);

// The payload of a transfer block (the opcode without the toggle bit).
QByteArray transferBlockPayload(int sequence, const QByteArray &data);

}  // namespace velt::rcx
