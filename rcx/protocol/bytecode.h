// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The standard firmware's bytecode as data: one table of instructions with their operand layout,
// a decoder that both the virtual brick (to run and trace) and the link (to read back what it
// encoded) use, and a disassembler that prints a piece one instruction a line.
//
// Jump and branch offsets, as Debian's nqc emits them (checked against its listings, which agree
// with the bytes it downloads): every offset is counted in bytes from the address of the offset
// field itself, not from the instruction's first byte.
//   27 o        near jump: field at +1; bit 7 of o = backward, distance o & 0x7F (0..127).
//               "27 88" at 21 goes to 21 + 1 - 8 = 14; "27 06" at 23 goes to 30.
//   72 lo hi    far jump: field at +1; bit 7 of lo = backward, distance (lo & 0x7F) + 128 * hi.
//               "72 18 01" at 6 goes to 7 + 152 = 159; "72 a3 01" at 629 goes to 630 - 163 = 467.
//   85 .. o     compare and branch, near: field at +6; o unsigned 0..255, forward only.
//               "85 82 00 14 00 00 08" at 38 goes to 44 + 8 = 52.
//   95 .. lo hi compare and branch, far: field at +6; signed 16-bit LE.
//               "95 42 00 13 00 00 f5 ff" at 30 goes to 36 - 11 = 25.
//   37 o        loop counter step, near: field at +1; o unsigned, forward ("37 9a" at 9 -> 164).
//   92 lo hi    loop counter step, far: field at +1; unsigned 16-bit LE ("92 31 01" at 9 -> 315).
// (nqc's own listing prints the unsigned 8-bit offsets of 85 and 37 as if signed; the code it
// generates relies on them being unsigned.) nqc switches from 27 to 72 above a distance of 127.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace velt::rcx {

// Where an instruction keeps its operands (all multi-byte values little-endian).
enum class Layout {
    None,            // op                          return, stop all
    Number,          // op n                        call, start/stop task, clear sensor/timer, sound
    Outputs,         // op mask|flags               motors on/off/float, direction
    VarOperand,      // op var src v16              set, add, sub, div, mul, sign, abs, and, or
    OutputsOperand,  // op mask src v8              power
    Operand16,       // op src v16                  wait, display
    Operand8,        // op src v8                   set loop counter, send message, datalog
    NumberSetting,   // op n byte                   sensor type, sensor mode
    Tone,            // op f16 d8                   tone: Hz, 1/100 s
    JumpNear,        // op o                        sign and magnitude
    JumpFar,         // op lo hi                    sign in bit 7 of lo
    LoopNear,        // op o                        unsigned, forward
    LoopFar,         // op lo hi                    unsigned, forward
    CompareNear,     // op rel<<6|src1 src2 v16 v8 o    unsigned, forward
    CompareFar,      // op rel<<6|src1 src2 v16 v8 lo hi   signed
};

struct InstructionInfo {
    std::uint8_t opcode;
    const char *mnemonic;
    Layout layout;
    int length;  // bytes, opcode included
};

// The entry of a bytecode opcode, or nullptr for a byte that is no instruction.
const InstructionInfo *instructionInfo(std::uint8_t opcode);

// Position of the offset field inside a jump or branch (bytes from the opcode), -1 for others.
int offsetFieldPosition(Layout layout);

// A source and its argument, as arithmetic, waits, power and comparisons take them.
struct Operand {
    std::uint8_t source = 0;
    std::int16_t argument = 0;  // variable number, constant value, sensor input, ...
};

struct Instruction {
    int offset = 0;  // bytes from the start of the piece
    const InstructionInfo *info = nullptr;
    QByteArray bytes;          // the instruction as stored
    std::uint8_t number = 0;   // variable, mask with flags, task, subroutine, input or sound
    std::uint8_t setting = 0;  // sensor type or mode byte; relation of a comparison; tone length
    Operand operand;           // the operand; operand 1 of a comparison; a tone's frequency
    Operand operand2;          // operand 2 of a comparison (8-bit argument)
    int target = -1;           // destination of a jump or branch, bytes from the piece's start

    std::uint8_t opcode() const { return info->opcode; }
    int length() const { return info->length; }
    int end() const { return offset + info->length; }
};

// Decodes the instruction at offset; nothing for an unknown opcode or one cut off by the end.
std::optional<Instruction> decodeInstruction(const QByteArray &code, int offset);

// "var[3]", "20", "timer[1]", "sensor[0]", ...
QString operandText(Operand operand);

// One line: offset, bytes, mnemonic, operands and jump target, e.g.
// "0016  27 88                    jmp     -> 0009".
QString formatInstruction(const Instruction &instruction);

// The whole piece, one instruction a line. A byte that starts no instruction is printed as "db"
// and decoding goes on at the next byte.
QStringList disassemble(const QByteArray &code);

}  // namespace velt::rcx
