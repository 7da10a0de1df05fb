// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The brick's program memory: five slots of tasks and subroutines, the one download in progress,
// and the listing of what is stored. What runs the pieces is the firmware's task interpreter.

#include "rcx_protocol.h"
#include "trace.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace velt::brick {

enum class PieceKind { Task, Subroutine };

struct ProgramSlot {
    std::array<std::optional<QByteArray>, rcx::TasksPerSlot> tasks;
    std::array<std::optional<QByteArray>, rcx::SubroutinesPerSlot> subroutines;
};

class ProgramMemory {
public:
    // clock: the brick's time in ms, for the trace's events.
    ProgramMemory(Trace &trace, const qint64 &clock);

    const ProgramSlot &programSlot(int slot) const { return slots_[slot]; }
    const std::optional<QByteArray> &piece(int slot, PieceKind kind, int number) const;
    int memoryUsed() const;  // bytes of all pieces in all slots
    // How often the piece was stored since the brick was made, to tell that it came anew (the same
    // size again: an install repeated).
    qint64 timesStored(int slot, PieceKind kind, int number) const
    {
        return stored_[std::size_t(slot)][storedEntry(kind, number)];
    }

    // Whether a piece of length bytes may replace the piece kind number of slot: a status of
    // rcx::status (BadIndex, NoMemory, which is traced, or Ok).
    std::uint8_t admits(int slot, PieceKind kind, int number, int length);
    // Begins a download that admits allowed: the old piece goes at once.
    void beginDownload(int slot, PieceKind kind, int number, int length);
    // A status of rcx::status, or nothing when the sequence number is out of order. The last
    // block (sequence 0) stores the piece.
    std::optional<std::uint8_t> transferBlock(int sequence, const QByteArray &data, std::uint8_t sum);
    // Power on: a download that was going on is forgotten; what is stored stays.
    void abandonDownload();
    // A piece that is not there is no event.
    void erase(int slot, PieceKind kind, int number);

    // Every stored piece of every slot, disassembled, headed "slot 1 task 0, 23 bytes".
    QStringList listing() const;

private:
    struct Download {
        bool active = false;
        PieceKind kind = PieceKind::Task;
        int number = 0;
        int slot = 0;
        int length = 0;
        int nextSequence = 1;
        QByteArray data;
    };

    std::optional<QByteArray> &pieceRef(int slot, PieceKind kind, int number);

    Trace &trace_;
    const qint64 &now_;
    std::array<ProgramSlot, rcx::ProgramSlots> slots_{};
    // A slot's count of stores: its tasks, then its subroutines.
    static std::size_t storedEntry(PieceKind kind, int number)
    {
        return std::size_t(kind == PieceKind::Task ? number : rcx::TasksPerSlot + number);
    }
    std::array<std::array<qint64, rcx::TasksPerSlot + rcx::SubroutinesPerSlot>, rcx::ProgramSlots> stored_{};
    Download download_;
};

// Tasks 0..9 or subroutines 0..7 of a slot.
int PieceCount(PieceKind kind);
// "slot 1 task 0", "slot 2 subroutine 3".
QString PieceName(PieceKind kind, int number, int slot);
QString slotName(int slot);  // "slot 1" for slot 0, as the brick's display counts

}  // namespace velt::brick
