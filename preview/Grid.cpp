// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Grid.h"

#include "radio_group.h"

#include <QPushButton>

namespace velt {

// Lets the user pick one of three lengths in a small dialog of fixed size. The radio group itself
// holds the choice: showEvent notes it on opening, OK leaves it as picked, and Cancel goes through
// reject, which puts the noted one back.
TFormGrid::TFormGrid(QWidget *parent)
    : QDialog(parent)
    , RadioGroup1(new RadioGroup(tr("Grid"), {tr("10 cm"), tr("100 cm"), tr("10 m")}, this))
{
    setObjectName(QStringLiteral("FormGrid"));
    setWindowTitle(QStringLiteral("VELT"));
    // A dialog border: no resizing, no help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont pixelFont = font();
    // Set in pixels, like the fixed geometry below, so the text keeps its proportion to the boxes
    // whatever the screen's font resolution.
    pixelFont.setPixelSize(11);
    setFont(pixelFont);
    setFixedSize(223, 115);
    move(213, 135);

    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(0, 0, 223, 63);
    RadioGroup1->setItemIndex(0);

    auto *button1 = new QPushButton(tr("OK"), this);
    button1->setObjectName(QStringLiteral("Button1"));
    button1->setGeometry(29, 75, 75, 25);
    button1->setDefault(true);
    connect(button1, &QPushButton::clicked, this, &TFormGrid::Button1Click);

    auto *button2 = new QPushButton(tr("Cancel"), this);
    button2->setObjectName(QStringLiteral("Button2"));
    button2->setGeometry(125, 75, 75, 25);
    connect(button2, &QPushButton::clicked, this, &TFormGrid::Button2Click);
}

int TFormGrid::itemIndex() const
{
    return RadioGroup1->itemIndex();
}

void TFormGrid::showEvent(QShowEvent *event)
{
    // Noted at showing, not construction, because the choice outlives one opening: opened at 1,
    // changed to 2 and cancelled, it returns to 1.
    openedWith_ = RadioGroup1->itemIndex();
    QDialog::showEvent(event);
}

void TFormGrid::reject()
{
    // A choice that was not confirmed does not stay behind for the next opening.
    RadioGroup1->setItemIndex(openedWith_);
    QDialog::reject();
}

void TFormGrid::Button1Click()
{
    accept();
}

void TFormGrid::Button2Click()
{
    // Reaches the override above, so the choice is restored before the dialog closes.
    reject();
}

}  // namespace velt
