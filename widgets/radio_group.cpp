// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "radio_group.h"

#include <QRadioButton>

#include <algorithm>

namespace velt {

RadioGroup::RadioGroup(const QString &caption, const QStringList &items, QWidget *parent)
    : QGroupBox(caption, parent)
{
    for (int i = 0; i < items.size(); ++i)
        buttons_.addButton(new QRadioButton(items[i], this), i);
    connect(&buttons_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            emit itemIndexChanged(id);
    });
}

void RadioGroup::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    arrangeItems();
}

// The style's font and margins are settled only once the group is about to show.
void RadioGroup::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    arrangeItems();
}

void RadioGroup::arrangeItems()
{
    QList<QAbstractButton *> items;
    for (int i = 0; buttons_.button(i); ++i)
        items << buttons_.button(i);
    if (items.isEmpty())
        return;
    // Inside the frame and below the caption (the group box's contents margins), pixels.
    const QRect area = contentsRect().marginsRemoved(QMargins(8, 0, 8, 0));
    int itemHeight = 0;
    for (const QAbstractButton *item : items)
        itemHeight = std::max(itemHeight, item->sizeHint().height());
    const int count = int(items.size());
    const int rowsThatFit = std::clamp(area.height() / std::max(itemHeight, 1), 1, count);
    const int columns = (count + rowsThatFit - 1) / rowsThatFit;
    // Columns as even as they go: five items in two columns are three and two.
    const int rows = (count + columns - 1) / columns;
    const int columnWidth = area.width() / columns;
    const int rowHeight = std::max(area.height() / rows, itemHeight);
    for (int i = 0; i < count; ++i) {
        const int column = i / rows;
        const int row = i % rows;
        items[i]->setGeometry(area.x() + column * columnWidth,
                              area.y() + row * rowHeight + (rowHeight - itemHeight) / 2, columnWidth,
                              itemHeight);
    }
}

int RadioGroup::itemIndex() const
{
    return buttons_.checkedId();
}

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *button = buttons_.button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs the exclusivity lifted.
    QAbstractButton *checked = buttons_.checkedButton();
    if (!checked)
        return;
    buttons_.setExclusive(false);
    checked->setChecked(false);
    buttons_.setExclusive(true);
    emit itemIndexChanged(-1);
}

int RadioGroup::count() const
{
    return int(buttons_.buttons().size());
}

}  // namespace velt
