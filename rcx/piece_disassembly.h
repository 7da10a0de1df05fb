#pragma once

#include <QStringList>

namespace velt::rcx {

struct Piece;

// A recorded piece as text, one instruction a line: offset, bytes, the instruction as the brick
// reads it, and the operation it was recorded from, e.g.
// "0005  85 42 00 00 00 1f 1a      chk     0 >= var[31] -> 0038      OpenLoop(2, 4)".
QStringList DisassemblePiece(const Piece &piece);

}  // namespace velt::rcx
