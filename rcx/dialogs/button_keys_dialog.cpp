// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "button_keys_dialog.h"

#include <QKeyEvent>
#include <QPushButton>

namespace velt::rcx {

void ButtonKeysDialog::setKeyButtons(QPushButton *ok, QPushButton *cancel)
{
    ok_ = ok;
    cancel_ = cancel;
}

// The base QDialog sees neither Escape nor Enter, so it can't close the dialog by itself.
void ButtonKeysDialog::keyPressEvent(QKeyEvent *event)
{
    QPushButton *pressed = nullptr;
    switch (event->key()) {
    case Qt::Key_Escape:
        pressed = cancel_;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Null when nothing has the focus or the focused widget is no push button; OK is then
        // taken.
        pressed = qobject_cast<QPushButton *>(focusWidget());
        if (!pressed)
            pressed = ok_;
        break;
    default:
        QDialog::keyPressEvent(event);
        return;
    }
    // Accepted even without a button to press.
    event->accept();
    if (pressed)
        pressed->click();
}

}  // namespace velt::rcx
