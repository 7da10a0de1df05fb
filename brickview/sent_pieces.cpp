// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "sent_pieces.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace velt {

namespace {

using brick::PieceKind;

// Names a place in the brick's memory without its code. The slot counts from 0 here, while the
// download events count it from 1.
struct PieceId {
    int slot = -1;
    PieceKind kind = PieceKind::Task;
    int number = 0;
};

// The piece a "stored" download event names: "slot 1 task 1 stored, 46 bytes".
std::optional<PieceId> storedPiece(const QString &text)
{
    static const QRegularExpression stored(QStringLiteral("^slot (\\d) (task|subroutine) (\\d+) stored"));
    const QRegularExpressionMatch m = stored.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    // "slot 1 task 1 stored" becomes slot 0, task 1: the slot is shifted down by one, the piece's
    // number is kept as it stands.
    return PieceId{m.captured(1).toInt() - 1,
                   m.captured(2) == u"task" ? PieceKind::Task : PieceKind::Subroutine, m.captured(3).toInt()};
}

// The order an install stores a slot in: task 0, the subroutines, the other tasks.
QList<PieceId> slotOrder(int slot)
{
    QList<PieceId> order{{slot, PieceKind::Task, 0}};
    for (int n = 0; n < rcx::SubroutinesPerSlot; ++n)
        order.append({slot, PieceKind::Subroutine, n});
    for (int n = 1; n < rcx::TasksPerSlot; ++n)
        order.append({slot, PieceKind::Task, n});
    return order;
}

}  // namespace

QString SentPiece::name() const
{
    return (kind == PieceKind::Task ? QCoreApplication::translate("velt::SentPiece", "task %1")
                                    : QCoreApplication::translate("velt::SentPiece", "subroutine %1"))
        .arg(number);
}

// The pointer leads into the log's own list and holds until the next update(), which replaces that
// list.
const SentPiece *SentPieceLog::find(int slot, PieceKind kind, int number) const
{
    for (const SentPiece &p : pieces_) {
        if (p.slot == slot && p.kind == kind && p.number == number)
            return &p;
    }
    return nullptr;
}

void SentPieceLog::update(const brick::Firmware &firmware, const brick::TraceEvent *downloadEvent)
{
    std::optional<PieceId> named;
    if (downloadEvent)
        named = storedPiece(downloadEvent->text);
    // Built beside the old list, because find() below still reads the previous code and arrival
    // times from pieces_. A piece missing from the firmware is not copied over and so drops out.
    QList<SentPiece> now;
    for (int slot = 0; slot < rcx::ProgramSlots; ++slot) {
        for (const PieceId &id : slotOrder(slot)) {
            const std::optional<QByteArray> &code = firmware.piece(id.slot, id.kind, id.number);
            if (!code)
                continue;
            SentPiece piece{id.slot, id.kind, id.number, *code, std::nullopt};
            const SentPiece *before = find(id.slot, id.kind, id.number);
            const bool isNamed =
                named && named->slot == id.slot && named->kind == id.kind && named->number == id.number;
            // With an event, a piece takes its time if the text names it, which catches the same
            // bytes stored again, or if it is new or its code differs, which works even when the
            // text names no piece. Without an event a known piece keeps its old time, even if its
            // code changed, and a new one stays without an arrival.
            if (downloadEvent && (isNamed || !before || before->code != *code))
                piece.arrived = downloadEvent->time;
            else if (before)
                piece.arrived = before->arrived;
            now.append(piece);
        }
    }
    pieces_ = now;
}

}  // namespace velt
