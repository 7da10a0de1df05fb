// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Slots.h"

#include "radio_group.h"

#include <QPushButton>

namespace velt::rcx {

namespace {

// Lets the user pick one of five program slots and holds the choice twice: as the radio group's
// current item and as ProgramSlot, the item last confirmed. OK copies the first to the second and
// Cancel copies it back, so the two agree after either button. slotInEffect reads the radio group,
// confirmed or not. Slots count from 0, so "Slot 3" is 2.
QPushButton *MakeButton(QWidget *parent, const char *name, const QString &caption, QRect geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

}  // namespace

TFormSlot::TFormSlot(QWidget *parent)
    : ButtonKeysDialog(parent)
{
    setObjectName(QStringLiteral("FormSlot"));
    setWindowTitle(QStringLiteral("RCX"));
    // A dialog border: fixed size, a close box and no other title-bar buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(315, 171);
    move(200, 108);

    RadioGroup1 =
        new RadioGroup(tr("Programm-slot"),
                       {QStringLiteral("Slot 1"), QStringLiteral("Slot 2"), QStringLiteral("Slot 3"),
                        QStringLiteral("Slot 4"), QStringLiteral("Slot 5")},
                       this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setGeometry(60, 12, 185, 105);
    // Must match the ProgramSlot that FormCreate sets, so that both start on "Slot 1".
    RadioGroup1->setItemIndex(0);

    Button1 = MakeButton(this, "Button1", tr("OK"), {54, 130, 75, 25});
    Button2 = MakeButton(this, "Button2", tr("Cancel"), {179, 130, 75, 25});
    setKeyButtons(Button1, Button2);
    connect(Button1, &QPushButton::clicked, this, &TFormSlot::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSlot::Button2Click);

    FormCreate();
}

void TFormSlot::FormCreate()
{
    ProgramSlot = 0;
}

qint16 TFormSlot::slotInEffect() const
{
    return static_cast<qint16>(RadioGroup1->itemIndex());
}

void TFormSlot::Button1Click()
{
    ProgramSlot = RadioGroup1->itemIndex();
    accept();
}

void TFormSlot::Button2Click()
{
    // The dialog object lives on after closing, so an unconfirmed choice would otherwise still
    // count in slotInEffect.
    RadioGroup1->setItemIndex(ProgramSlot);
    reject();
}

}  // namespace velt::rcx
