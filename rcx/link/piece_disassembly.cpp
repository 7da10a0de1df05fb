// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "piece_disassembly.h"

#include "bytecode.h"
#include "piece.h"

namespace velt::rcx {

namespace {
// Characters of the instruction column, so that the operations line up.
constexpr int InstructionColumn = 58;
}  // namespace

QString SourceText(const SourcePlace &place)
{
    return QStringLiteral("%1:%2").arg(place.line).arg(place.column);
}

QStringList DisassemblePiece(const Piece &piece)
{
    QStringList lines;
    for (const RecordedInstruction &recorded : piece.instructions) {
        // Decodes from the piece's whole code and compares the result with the recorded bytes.
        // When they disagree, or nothing can be decoded, the line shows the recorded bytes: 85 42
        // at offset 5 reads "0005  85 42 (not an instruction)".
        const auto decoded = decodeInstruction(piece.code, recorded.offset);
        const QString instruction = decoded && decoded->bytes == recorded.bytes
                                      ? formatInstruction(*decoded)
                                      : QStringLiteral("%1  %2 (not an instruction)")
                                            .arg(recorded.offset, 4, 10, QChar('0'))
                                            .arg(QString::fromLatin1(recorded.bytes.toHex(' ')));
        // leftJustified pads but does not cut, so a longer instruction pushes the operation to the
        // right and loses no text.
        QString line =
            instruction.leftJustified(InstructionColumn) + QStringLiteral("  ") + recorded.operation;
        // A line number of 0 means that no command entry issued the operation.
        if (recorded.source.line > 0)
            line += QStringLiteral("  ") + SourceText(recorded.source);
        lines << line;
    }
    return lines;
}

}  // namespace velt::rcx
