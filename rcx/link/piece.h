// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velt::rcx {

enum class PieceKind { Task, Subroutine };

// One instruction of a recorded piece: where it starts in the piece's code, its bytes, the brick
// operation it was recorded from ("SetVariable(0, 2, 10)") and the command entry that issued that
// operation, so that a listing can show all of them, as a compiler's line table does. The brick
// only ever gets the bytes.
struct RecordedInstruction {
    int offset = 0;
    QByteArray bytes;
    QString operation;
    SourcePlace source;
};

// A task or subroutine assembled from recording operations, ready for transfer.
struct Piece {
    PieceKind kind = PieceKind::Task;
    int number = 0;
    // The program slot chosen last with SelectProgram when the piece was closed; none when no slot
    // was ever chosen, and the piece then goes into whatever slot the brick has selected.
    std::optional<int> slot;
    QByteArray code;
    QList<RecordedInstruction> instructions;
};

// "task 1", "subroutine 4".
QString PieceName(const Piece &piece);

}  // namespace velt::rcx
