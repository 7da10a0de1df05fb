// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// Replacing the brick's firmware, the memory map and the quad-speed transfer: the requests that
// the RCX's ROM answers besides alive, versions and battery, as nqc and firmdl send them and as
// public protocol notes describe them (Kekoa Proudfoot's opcode reference; firmdl3).
//
// A firmware download goes: delete firmware (65 + key), begin firmware download (75 + start
// address + checksum), the image in transfer blocks of 200 bytes numbered 1, 2, ... (the last may
// be numbered 0, as nqc does; the ROM then checks the firmware checksum at once, status 4 when it
// does not match), then unlock (A5 + "LEGO" + (R)), which the ROM answers with a text once the
// image's checksum and recognition text are right, and starts the new firmware.

#include "frame.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace velt::rcx {

namespace cmd {
inline constexpr std::uint8_t MemoryMap = 0x20;              // reply: 94 big-endian words
inline constexpr std::uint8_t DeleteFirmware = 0x65;         // the key 01 03 05 07 0B
inline constexpr std::uint8_t BeginFirmwareDownload = 0x75;  // start16 LE, checksum16 LE, 0; reply: status
inline constexpr std::uint8_t UnlockFirmware = 0xA5;         // the unlock key; reply: the unlock text
}  // namespace cmd

// The delete-firmware key is the versions key: 01 03 05 07 0B.
inline constexpr int FirmwareKeyBytes = 5;
// "LEGO" and the registered sign in Latin-1.
inline constexpr char UnlockKey[FirmwareKeyBytes] = {'L', 'E', 'G', 'O', char(0xAE)};
// The ROM's answer to the unlock: 25 characters, no terminating zero on the wire.
inline constexpr char UnlockReply[] = "Just a bit off the block!";
inline constexpr int UnlockReplyBytes = sizeof UnlockReply - 1;
// The ROM starts only an image that carries this text within its checksummed part.
inline constexpr char FirmwareRecognition[] = "Do you byte, when I knock?";

// Addresses of the brick's RAM. Firmware is loaded from FirmwareStart; the checksum covers the
// image up to FirmwareChecksumEnd (16-bit sum of the bytes); from RomStateStart upwards the ROM
// keeps its own variables, so no image may reach there.
inline constexpr int FirmwareStart = 0x8000;
inline constexpr int FirmwareChecksumEnd = 0xCC00;
inline constexpr int RomStateStart = 0xEE5E;
inline constexpr int FirmwareBlockBytes = 200;

// Statuses of the begin-firmware-download reply (transfer blocks use rcx::status).
inline constexpr std::uint8_t FirmwareBeginOk = 0;

// The 16-bit checksum that begin firmware download announces and the ROM tests: the sum of the
// bytes of an image loaded at FirmwareStart, up to FirmwareChecksumEnd.
std::uint16_t FirmwareChecksum(const QByteArray &image);
// Whether the recognition text lies within the checksummed part of the image.
bool HasFirmwareRecognition(const QByteArray &image);

// The memory map reply: for 5 slots the start addresses of 8 subroutines (words 0..39) and of
// 10 tasks (40..89), then the datalog's first and next address, the first free address and the
// last valid address of program memory.
inline constexpr int MemoryMapWords = 94;
inline constexpr int MemoryMapFirstFree = 92;
inline constexpr int MemoryMapLastValid = 93;

// Quad speed: twice the bit rate (4800 bit/s, 8 data bits, no parity, 1 stop bit) and no
// complement bytes, so four times the payload a second. A request is FF, the payload, the sum;
// the reply comes with the full header 55 FF 00, the payload and the sum. The ROM itself does not
// speak it: downloaders first load a small quad-speed loader as a firmware (nqc -firmfast does),
// which then takes the real image this way.
inline constexpr int QuadBaudRate = 4800;
inline constexpr int QuadBitsPerByte = 10;
inline constexpr double QuadMillisecondsPerByte = 1000.0 * QuadBitsPerByte / QuadBaudRate;
QByteArray encodeQuadRequest(const QByteArray &payload);
QByteArray encodeQuadReply(const QByteArray &payload);
constexpr int quadReplySize(int payloadBytes)
{
    return 3 + payloadBytes + 1;
}
// The first complete quad-speed reply of exactly payloadBytes bytes in buffer from offset from.
std::optional<FrameMatch> findQuadReply(const QByteArray &buffer, int payloadBytes, int from = 0);

}  // namespace velt::rcx
