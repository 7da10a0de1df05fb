// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"

#include <QStringList>

namespace velt::rcx {

struct Piece;

// A recorded piece as text, one instruction a line: offset, bytes, the instruction as the brick
// reads it, the operation it was recorded from, and the program's LINE:COLUMN that issued it where
// a command entry did, e.g.
// "0005  85 42 00 00 00 1f 1a      chk     0 >= var[31] -> 0038      OpenLoop(2, 4)  1:1".
QStringList DisassemblePiece(const Piece &piece);

// "LINE:COLUMN" of a place in the program text.
QString SourceText(const SourcePlace &place);

}  // namespace velt::rcx
