// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "firmware.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velt {

// One task or subroutine stored on the brick, with the brick time (ms) it arrived at; pieces
// already stored when the window opened have no known arrival.
struct SentPiece {
    int slot = 0;  // 0..4, shown as 1..5
    brick::PieceKind kind = brick::PieceKind::Task;
    int number = 0;
    QByteArray code;
    std::optional<qint64> arrived;

    QString name() const;  // "task 0", "subroutine 4"
};

// What was sent to the brick, slot by slot, kept in step with the firmware's memory: a piece that
// is stored anew (even with the same bytes) takes the time of its download event; a deleted piece
// leaves the list.
class SentPieceLog {
public:
    // Brings the list in line with the firmware's memory. downloadEvent, when given, is the
    // download event that has just happened (its time and text).
    void update(const brick::Firmware &firmware, const brick::TraceEvent *downloadEvent = nullptr);

    // In slot order; within a slot task 0 first, then the subroutines, then the other tasks, the
    // order in which an install stores them.
    const QList<SentPiece> &pieces() const { return pieces_; }
    const SentPiece *find(int slot, brick::PieceKind kind, int number) const;

private:
    QList<SentPiece> pieces_;
};

}  // namespace velt
