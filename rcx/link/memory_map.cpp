// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "memory_map.h"

#include "firmware_protocol.h"
#include "rcx_protocol.h"

#include <algorithm>

namespace velt::rcx {

namespace {
// Reads the brick's memory map reply as 16-bit words and works out sizes from the distance between
// neighbouring addresses. FromReply turns away replies shorter than MemoryMapWords words, which
// the indexing in word() relies on. taskBytes and slotPieces turn slot numbers into map entries
// for pieceBytes.
constexpr int PieceEntries = ProgramSlots * (SubroutinesPerSlot + TasksPerSlot);

int TaskEntry(int slot, int task)
{
    // Tasks follow the subroutines of all slots, so task 0 of slot 0 is entry ProgramSlots *
    // SubroutinesPerSlot.
    return ProgramSlots * SubroutinesPerSlot + slot * TasksPerSlot + task;
}
}  // namespace

std::optional<MemoryMap> MemoryMap::FromReply(const QByteArray &words)
{
    if (words.size() < 2 * qsizetype(MemoryMapWords))
        return std::nullopt;
    MemoryMap map(words);
    // A map whose program memory ends before it begins tells nothing; the transfer will.
    if (map.word(MemoryMapLastValid) == 0 || map.word(MemoryMapLastValid) + 1 < map.word(MemoryMapFirstFree))
        return std::nullopt;
    return map;
}

int MemoryMap::word(int n) const
{
    const qsizetype at = 2 * qsizetype(n);
    // High byte first: 0x12 0x34 gives 0x1234. The casts keep bytes from 0x80 up from turning
    // negative.
    return static_cast<std::uint8_t>(words_.at(at)) << 8 | static_cast<std::uint8_t>(words_.at(at + 1));
}

int MemoryMap::pieceBytes(int entry) const
{
    // The last entry has no next piece, so the first free address ends it.
    const int next = entry + 1 < PieceEntries ? word(entry + 1) : word(MemoryMapFirstFree);
    return std::max(0, next - word(entry));
}

int MemoryMap::freeBytes() const
{
    // The last valid address is usable itself, hence the + 1: first free 100 and last valid 109
    // leave 10 bytes.
    return std::max(0, word(MemoryMapLastValid) + 1 - word(MemoryMapFirstFree));
}

int MemoryMap::taskBytes(int slot, int task) const
{
    return pieceBytes(TaskEntry(slot, task));
}

SlotPieces MemoryMap::slotPieces(int slot) const
{
    SlotPieces pieces;
    for (int task = 0; task < TasksPerSlot; ++task)
        pieces.tasks[task] = taskBytes(slot, task);
    for (int subroutine = 0; subroutine < SubroutinesPerSlot; ++subroutine)
        pieces.subroutines[subroutine] = pieceBytes(slot * SubroutinesPerSlot + subroutine);
    return pieces;
}

}  // namespace velt::rcx
