// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The RCX brick's serial protocol and standard-firmware bytecode: the numbers that the link and
// the virtual brick both speak. Nothing else in VELT spells these numbers out.

#include <cstdint>

namespace velt::rcx {

// The serial link: 2400 bit/s, 8 data bits, odd parity, 1 stop bit = 11 bits on the wire a byte.
inline constexpr int BaudRate = 2400;
inline constexpr int BitsPerByte = 11;
inline constexpr double MillisecondsPerByte = 1000.0 * BitsPerByte / BaudRate;  // about 4.58 ms

// A sender flips this bit of the opcode when it equals the last opcode sent, so that the brick
// can tell a new command from a repeated one; replies are checked under the inverse mask.
inline constexpr std::uint8_t ToggleBit = 0x08;
inline constexpr std::uint8_t withoutToggle(std::uint8_t opcode)
{
    return opcode & ~ToggleBit;
}

// Direct commands (the untoggled opcode). The reply starts with the complement of the opcode as sent.
namespace cmd {
inline constexpr std::uint8_t Alive = 0x10;
inline constexpr std::uint8_t GetValue = 0x12;
inline constexpr std::uint8_t MotorPower = 0x13;
inline constexpr std::uint8_t SetVariable = 0x14;
inline constexpr std::uint8_t Versions = 0x15;
inline constexpr std::uint8_t OnOff = 0x21;
inline constexpr std::uint8_t BeginTaskDownload = 0x25;
inline constexpr std::uint8_t Battery = 0x30;
inline constexpr std::uint8_t BeginSubroutineDownload = 0x35;
inline constexpr std::uint8_t DeleteAllTasks = 0x40;
inline constexpr std::uint8_t TransferBlock = 0x45;
inline constexpr std::uint8_t StopAllTasks = 0x50;
inline constexpr std::uint8_t PlaySound = 0x51;
inline constexpr std::uint8_t DeleteTask = 0x61;
inline constexpr std::uint8_t DeleteAllSubroutines = 0x70;
inline constexpr std::uint8_t StartTask = 0x71;
inline constexpr std::uint8_t StopTask = 0x81;
inline constexpr std::uint8_t SelectProgram = 0x91;
inline constexpr std::uint8_t DeleteSubroutine = 0xC1;
inline constexpr std::uint8_t Direction = 0xE1;
// Less common requests that downloaders such as nqc also send.
inline constexpr std::uint8_t SetTime = 0x22;              // hours, minutes
inline constexpr std::uint8_t PlayTone = 0x23;             // frequency16 (Hz), duration8 (1/100 s)
inline constexpr std::uint8_t SetTransmitterRange = 0x31;  // 0 short, 1 long
inline constexpr std::uint8_t SetDisplay = 0x33;           // src, v16
inline constexpr std::uint8_t SetDatalogSize = 0x52;       // size16; reply: status
inline constexpr std::uint8_t ClearTimer = 0xA1;           // timer 0..3
inline constexpr std::uint8_t SetPowerDownDelay = 0xB1;    // minutes
inline constexpr std::uint8_t SetMessage = 0xF7;           // message byte; never answered
}  // namespace cmd

// The key that the versions request carries.
inline constexpr std::uint8_t VersionsKey[5] = {0x01, 0x03, 0x05, 0x07, 0x0B};

// Statuses of begin-download and transfer-block replies.
namespace status {
inline constexpr std::uint8_t Ok = 0;
inline constexpr std::uint8_t NoMemory = 1;
inline constexpr std::uint8_t BadIndex = 2;
inline constexpr std::uint8_t BlockChecksumBad = 3;
inline constexpr std::uint8_t FirmwareChecksumBad = 4;
inline constexpr std::uint8_t NoDownloadStarted = 6;
}  // namespace status

// Bytecode of the standard firmware (operands little-endian).
namespace op {
inline constexpr std::uint8_t SetVar = 0x14;
inline constexpr std::uint8_t AddVar = 0x24;
inline constexpr std::uint8_t SubVar = 0x34;
inline constexpr std::uint8_t DivVar = 0x44;
inline constexpr std::uint8_t MulVar = 0x54;
inline constexpr std::uint8_t SgnVar = 0x64;
inline constexpr std::uint8_t AbsVar = 0x74;
inline constexpr std::uint8_t MotorOnOff = 0x21;
inline constexpr std::uint8_t MotorDirection = 0xE1;
inline constexpr std::uint8_t MotorPower = 0x13;
inline constexpr std::uint8_t Wait = 0x43;
inline constexpr std::uint8_t CallSubroutine = 0x17;
inline constexpr std::uint8_t Return = 0xF6;
inline constexpr std::uint8_t StartTask = 0x71;
inline constexpr std::uint8_t StopTask = 0x81;
inline constexpr std::uint8_t StopAllTasks = 0x50;
inline constexpr std::uint8_t SensorType = 0x32;
inline constexpr std::uint8_t SensorMode = 0x42;
inline constexpr std::uint8_t ClearSensor = 0xD1;
inline constexpr std::uint8_t PlaySound = 0x51;
inline constexpr std::uint8_t JumpNear = 0x27;
inline constexpr std::uint8_t JumpFar = 0x72;
inline constexpr std::uint8_t CompareBranchNear = 0x85;
inline constexpr std::uint8_t CompareBranchFar = 0x95;
inline constexpr std::uint8_t SetLoopCounter = 0x82;
inline constexpr std::uint8_t DecLoopNear = 0x37;
inline constexpr std::uint8_t DecLoopFar = 0x92;
inline constexpr std::uint8_t AndVar = 0x84;
inline constexpr std::uint8_t OrVar = 0x94;
inline constexpr std::uint8_t PlayTone = 0x23;
inline constexpr std::uint8_t ClearTimer = 0xA1;
inline constexpr std::uint8_t SetDisplay = 0x33;
inline constexpr std::uint8_t ClearMessage = 0x90;
inline constexpr std::uint8_t SendMessage = 0xB2;
inline constexpr std::uint8_t DatalogNext = 0x62;
}  // namespace op

// Operand sources.
namespace src {
inline constexpr std::uint8_t Variable = 0;
inline constexpr std::uint8_t Timer = 1;
inline constexpr std::uint8_t Constant = 2;
inline constexpr std::uint8_t MotorState = 3;
inline constexpr std::uint8_t Random = 4;
inline constexpr std::uint8_t ProgramSlot = 8;
inline constexpr std::uint8_t SensorValue = 9;
inline constexpr std::uint8_t SensorType = 10;
inline constexpr std::uint8_t SensorMode = 11;
inline constexpr std::uint8_t SensorRaw = 12;
inline constexpr std::uint8_t SensorBoolean = 13;
inline constexpr std::uint8_t Watch = 14;
inline constexpr std::uint8_t Message = 15;
}  // namespace src

// Relations of compare-and-branch: the branch is taken when "operand1 relation operand2" holds.
namespace rel {
inline constexpr std::uint8_t LessOrEqual = 0;
inline constexpr std::uint8_t GreaterOrEqual = 1;
inline constexpr std::uint8_t NotEqual = 2;
inline constexpr std::uint8_t Equal = 3;
}  // namespace rel

// Output masks, and the flags that motor on/off and direction combine with them.
namespace output {
inline constexpr std::uint8_t A = 0x01;
inline constexpr std::uint8_t B = 0x02;
inline constexpr std::uint8_t C = 0x04;
inline constexpr std::uint8_t On = 0x80;
inline constexpr std::uint8_t Off = 0x40;
inline constexpr std::uint8_t Forward = 0x80;
inline constexpr std::uint8_t Flip = 0x40;
}  // namespace output

inline constexpr std::uint8_t TouchSensorType = 1;
inline constexpr std::uint8_t BooleanMode = 0x20;  // mode << 5 | slope: 1 pressed, 0 not
inline constexpr std::uint8_t RotationSensorType = 4;
inline constexpr std::uint8_t AngleMode = 0xE0;  // mode << 5 | slope

// Limits of the standard firmware.
inline constexpr int ProgramSlots = 5;
inline constexpr int TasksPerSlot = 10;
inline constexpr int SubroutinesPerSlot = 8;
inline constexpr int Variables = 32;
inline constexpr int ProgramMemoryBytes = 6 * 1024;
inline constexpr int DownloadBlockBytes = 20;

}  // namespace velt::rcx
