// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "piece.h"

namespace velt::rcx {

QString PieceName(const Piece &piece)
{
    return (piece.kind == PieceKind::Task ? QStringLiteral("task %1") : QStringLiteral("subroutine %1"))
        .arg(piece.number);
}

}  // namespace velt::rcx
