// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "sent_pieces_view.h"

#include "bytecode.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velt {

namespace {

// Where a tree item's piece is kept: the index into the list, or -1 for a slot's own item.
constexpr int PieceIndexRole = Qt::UserRole;

}  // namespace

QString ArrivalText(const std::optional<qint64> &arrived)
{
    if (!arrived)
        return SentPiecesView::tr("before");
    // Brick time is in milliseconds: 12345 is shown as 12.345 s, with the decimal sign of the
    // pupil's locale.
    return SentPiecesView::tr("%1 s").arg(QLocale().toString(*arrived / 1000.0, 'f', 3));
}

SentPiecesView::SentPiecesView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SentPieces"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    tree_ = new QTreeWidget;
    tree_->setObjectName(QStringLiteral("PieceTree"));
    tree_->setColumnCount(3);
    tree_->setHeaderLabels({tr("Piece"), tr("Bytes"), tr("Arrived")});
    tree_->setRootIsDecorated(true);
    tree_->setUniformRowHeights(true);
    tree_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    tree_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    tree_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    // Qt stretches a tree's last column by default, which would take the spare width from the
    // piece names in column 0.
    tree_->header()->setStretchLastSection(false);

    disassembly_ = new QPlainTextEdit;
    disassembly_->setObjectName(QStringLiteral("Disassembly"));
    disassembly_->setReadOnly(true);
    disassembly_->setLineWrapMode(QPlainTextEdit::NoWrap);
    disassembly_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    disassembly_->setPlaceholderText(tr("Select a piece to see its instructions."));

    auto *split = new QSplitter(Qt::Vertical);
    split->addWidget(tree_);
    split->addWidget(disassembly_);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 1);
    layout->addWidget(split);

    connect(tree_, &QTreeWidget::itemSelectionChanged, this, &SentPiecesView::showSelected);
    // Puts up the slot rows at once, so an empty brick shows its slots rather than a blank tree.
    setPieces({});
}

void SentPiecesView::setPieces(const QList<SentPiece> &pieces)
{
    const bool same = pieces.size() == pieces_.size()
                   && std::equal(pieces.begin(), pieces.end(), pieces_.begin(),
                                 [](const SentPiece &a, const SentPiece &b) {
                                     return a.slot == b.slot && a.kind == b.kind && a.number == b.number
                                         && a.code == b.code && a.arrived == b.arrived;
                                 });
    // Leaving an unchanged tree alone keeps its scroll position and the slots the pupil folded.
    // The item count lets the constructor's first call through, where an empty list equals the
    // empty pieces_.
    if (same && tree_->topLevelItemCount() > 0)
        return;

    // Keep the selected piece selected across the rebuild.
    std::optional<SentPiece> selected;
    // The piece is copied, not its index: after the rebuild the same index may belong to another
    // piece. A slot's own row carries -1 and leaves nothing to restore.
    if (QTreeWidgetItem *item = tree_->currentItem()) {
        const int index = item->data(0, PieceIndexRole).toInt();
        if (index >= 0 && index < pieces_.size())
            selected = pieces_[index];
    }
    pieces_ = pieces;

    // pieces_ is already the new list while the tree still holds the old indices, so a selection
    // signal during the rebuild would show the wrong piece. The signals stay off until the
    // function returns, which is why showSelected() is called directly at the end.
    const QSignalBlocker blocker(tree_);
    tree_->clear();
    for (int slot = 0; slot < rcx::ProgramSlots; ++slot) {
        // One row per slot, empty ones included, keeps the row number equal to the slot number;
        // selectPiece() relies on that.
        auto *slotItem = new QTreeWidgetItem(tree_, {tr("Slot %1").arg(slot + 1)});
        slotItem->setData(0, PieceIndexRole, -1);
        // Enabled but not selectable: the row can be folded, but has no code of its own to show.
        slotItem->setFlags(Qt::ItemIsEnabled);
        int count = 0;
        int bytes = 0;
        for (int i = 0; i < pieces_.size(); ++i) {
            const SentPiece &p = pieces_[i];
            if (p.slot != slot)
                continue;
            auto *item = new QTreeWidgetItem(
                slotItem, {p.name(), QString::number(p.code.size()), ArrivalText(p.arrived)});
            // The index is good for as long as pieces_ is unchanged, so the list and the tree must
            // be replaced together.
            item->setData(0, PieceIndexRole, i);
            item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
            ++count;
            bytes += int(p.code.size());
        }
        if (count == 0)
            slotItem->setText(1, tr("empty"));
        else
            slotItem->setText(1, QString::number(bytes));
        slotItem->setExpanded(count > 0);
    }
    // The selected piece is looked up by slot, kind and number, so it stays selected when its code
    // was replaced, and its new instructions are shown. If it was deleted, showSelected() empties
    // the text.
    if (!selected || !selectPiece(selected->slot, selected->kind, selected->number))
        showSelected();
}

bool SentPiecesView::selectPiece(int slot, brick::PieceKind kind, int number)
{
    // Null for a slot number that has no row, so an invalid slot ends in false.
    QTreeWidgetItem *slotItem = tree_->topLevelItem(slot);
    if (!slotItem)
        return false;
    for (int c = 0; c < slotItem->childCount(); ++c) {
        QTreeWidgetItem *item = slotItem->child(c);
        const SentPiece &p = pieces_[item->data(0, PieceIndexRole).toInt()];
        if (p.kind == kind && p.number == number) {
            tree_->setCurrentItem(item);
            // Needed when setPieces() calls with the tree's signals blocked; at other times the
            // signal may have filled the text already, and this writes the same again.
            showSelected();
            return true;
        }
    }
    return false;
}

void SentPiecesView::showSelected()
{
    QTreeWidgetItem *item = tree_->currentItem();
    // No current item and a slot's row both end up as -1 and clear the text.
    const int index = item ? item->data(0, PieceIndexRole).toInt() : -1;
    if (index < 0 || index >= pieces_.size()) {
        disassembly_->clear();
        return;
    }
    const SentPiece &p = pieces_[index];
    QStringList lines;
    // tr() fills in %n and picks the plural form, then the arg() calls fill %1 to %3 in turn, so
    // their order matters: slot 0, task 1 with 46 bytes reads "Slot 1, task 1: 46 byte(s), arrived
    // ..." where no translation is loaded.
    lines << tr("Slot %1, %2: %n byte(s), arrived %3", nullptr, int(p.code.size()))
                 .arg(p.slot + 1)
                 .arg(p.name())
                 .arg(ArrivalText(p.arrived));
    lines << QString();
    lines << rcx::disassemble(p.code);
    disassembly_->setPlainText(lines.join(u'\n'));
}

}  // namespace velt
