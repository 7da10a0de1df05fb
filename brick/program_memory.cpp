// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_memory.h"

#include "bytecode.h"
#include "commands.h"

namespace velt::brick {

using namespace velt::rcx;

// Stores each slot's tasks and subroutines and fills them through one download at a time. A
// download passes admits, which checks number and size, then beginDownload, which empties the
// place, then transferBlock until the block numbered 0 stores the collected bytes. Until then they
// sit in download_, outside the slots, so memoryUsed and listing do not see them. Slot numbers
// index the arrays unchecked, so callers must pass valid ones.
QString slotName(int slot)
{
    return QStringLiteral("slot %1").arg(slot + 1);
}

int PieceCount(PieceKind kind)
{
    return kind == PieceKind::Task ? rcx::TasksPerSlot : rcx::SubroutinesPerSlot;
}

QString PieceName(PieceKind kind, int number, int slot)
{
    return QStringLiteral("%1 %2 %3")
        .arg(slotName(slot), kind == PieceKind::Task ? "task" : "subroutine")
        .arg(number);
}

ProgramMemory::ProgramMemory(Trace &trace, const qint64 &clock)
    : trace_(trace)
    , now_(clock)
{
}

std::optional<QByteArray> &ProgramMemory::pieceRef(int slot, PieceKind kind, int number)
{
    return kind == PieceKind::Task ? slots_[slot].tasks[number] : slots_[slot].subroutines[number];
}

const std::optional<QByteArray> &ProgramMemory::piece(int slot, PieceKind kind, int number) const
{
    return kind == PieceKind::Task ? slots_[slot].tasks[number] : slots_[slot].subroutines[number];
}

// Counted afresh from the slots on each call, so storing or erasing a piece has no running total
// to update.
int ProgramMemory::memoryUsed() const
{
    int used = 0;
    for (const ProgramSlot &slot : slots_) {
        for (const auto &piece : slot.tasks)
            used += piece ? int(piece->size()) : 0;
        for (const auto &piece : slot.subroutines)
            used += piece ? int(piece->size()) : 0;
    }
    return used;
}

std::uint8_t ProgramMemory::admits(int slot, PieceKind kind, int number, int length)
{
    // Must come before piece(), which indexes its array with number unchecked.
    if (number < 0 || number >= PieceCount(kind) || length < 0)
        return status::BadIndex;
    const auto &old = piece(slot, kind, number);
    // The old piece's bytes count as free because beginDownload drops it: replacing 100 bytes with
    // 120 needs room for only 20 more.
    const int freed = old ? int(old->size()) : 0;
    if (memoryUsed() - freed + length > rcx::ProgramMemoryBytes) {
        trace_.addEvent(
            now_, TraceEvent::Kind::Download,
            QStringLiteral("%1 refused: %2 bytes do not fit").arg(PieceName(kind, number, slot)).arg(length));
        return status::NoMemory;
    }
    return status::Ok;
}

void ProgramMemory::beginDownload(int slot, PieceKind kind, int number, int length)
{
    // From here the place stays empty until the last block arrives; an unfinished download does
    // not bring the old piece back.
    pieceRef(slot, kind, number).reset();
    // The slot is kept with the download, so its blocks go there whatever slot is selected later.
    download_ = Download{true, kind, number, slot, length, 1, {}};
}

std::optional<std::uint8_t> ProgramMemory::transferBlock(int sequence, const QByteArray &data,
                                                         std::uint8_t sum)
{
    if (!download_.active)
        return status::NoDownloadStarted;
    if (blockSum(data) != sum)
        return status::BlockChecksumBad;
    // Block 0 may come at any point, as it marks the end; the others must count up from 1.
    if (sequence != 0 && sequence != download_.nextSequence)
        return std::nullopt;
    const QByteArray received = download_.data + data;
    const bool last = sequence == 0;
    // Checked before download_ changes, so a refused block can be sent again under the same
    // number. With length 50 and two blocks of 20 received, block 0 must bring exactly 10.
    if (received.size() > download_.length || (last && received.size() != download_.length))
        return status::BlockChecksumBad;
    download_.data = received;
    ++download_.nextSequence;
    if (last) {
        pieceRef(download_.slot, download_.kind, download_.number) = download_.data;
        // Erasing leaves this count alone, so it only grows.
        ++stored_[std::size_t(download_.slot)][storedEntry(download_.kind, download_.number)];
        trace_.addEvent(now_, TraceEvent::Kind::Download,
                        QStringLiteral("%1 stored, %2 bytes")
                            .arg(PieceName(download_.kind, download_.number, download_.slot))
                            .arg(download_.length));
        download_.active = false;
    }
    return status::Ok;
}

void ProgramMemory::abandonDownload()
{
    download_ = Download{};
}

void ProgramMemory::erase(int slot, PieceKind kind, int number)
{
    auto &piece = pieceRef(slot, kind, number);
    if (piece) {
        piece.reset();
        trace_.addEvent(now_, TraceEvent::Kind::Download, PieceName(kind, number, slot) + " deleted");
    }
}

QStringList ProgramMemory::listing() const
{
    QStringList lines;
    for (int slot = 0; slot < rcx::ProgramSlots; ++slot) {
        for (PieceKind kind : {PieceKind::Task, PieceKind::Subroutine}) {
            for (int n = 0; n < PieceCount(kind); ++n) {
                const auto &code = piece(slot, kind, n);
                // A stored piece of zero bytes still gets its heading; only an empty place is
                // skipped.
                if (!code)
                    continue;
                lines << QStringLiteral("%1, %2 bytes").arg(PieceName(kind, n, slot)).arg(code->size());
                for (const QString &line : disassemble(*code))
                    lines << QStringLiteral("  ") + line;
            }
        }
    }
    return lines;
}

}  // namespace velt::brick
