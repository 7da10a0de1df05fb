#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velt::rcx {

enum class PieceKind { Task, Subroutine };

// One instruction of a recorded piece: where it starts in the piece's code, its bytes, and the
// brick operation it was recorded from ("SetVariable(0, 2, 10)"), so that a listing can show both.
struct RecordedInstruction {
    int offset = 0;
    QByteArray bytes;
    QString operation;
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
