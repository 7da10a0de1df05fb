// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "button_keys_dialog.h"

#include <QtGlobal>

class QPushButton;

namespace velt {
class RadioGroup;
}

namespace velt::rcx {

// The slot dialog: which of the brick's five program slots Download and the installs write to.
// Created at start-up and kept, so the radio group holds the last choice between showings.
class TFormSlot : public ButtonKeysDialog {
    Q_OBJECT
public:
    explicit TFormSlot(QWidget *parent = nullptr);

    // The slot that Download and the installs select: the radio group's item index (0..4 for
    // "Slot 1".."Slot 5") at the moment of the command. It differs from ProgramSlot after the
    // dialog was closed with its close box, which keeps a new choice without confirming it.
    qint16 slotInEffect() const;
    // The slot last confirmed with OK, 0 at start-up; what Cancel goes back to.
    int programSlot() const { return ProgramSlot; }

    void Button1Click();
    void Button2Click();

    RadioGroup *RadioGroup1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

private:
    void FormCreate();

    int ProgramSlot = 0;
};

}  // namespace velt::rcx
