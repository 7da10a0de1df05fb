// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "sent_pieces.h"

#include <QWidget>

class QPlainTextEdit;
class QTreeWidget;

namespace velt {

// What was sent: the five program slots with the pieces stored in each (size, arrival on the
// brick's clock); selecting a piece shows its disassembly beneath.
class SentPiecesView : public QWidget {
    Q_OBJECT
public:
    explicit SentPiecesView(QWidget *parent = nullptr);

    void setPieces(const QList<SentPiece> &pieces);
    // Selects a piece (and shows it); false when it is not stored.
    bool selectPiece(int slot, brick::PieceKind kind, int number);

    QTreeWidget *tree() const { return tree_; }
    QPlainTextEdit *disassembly() const { return disassembly_; }

private:
    void showSelected();

    QList<SentPiece> pieces_;
    QTreeWidget *tree_;
    QPlainTextEdit *disassembly_;
};

// "12.345 s", or "before" for a piece stored before the window opened.
QString ArrivalText(const std::optional<qint64> &arrived);

}  // namespace velt
