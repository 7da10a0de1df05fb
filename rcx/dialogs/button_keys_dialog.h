// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;

namespace velt::rcx {

// A dialog whose keys act as its buttons: Enter presses the push button that has the focus, and
// OK when the focus is elsewhere (a field, a radio button); Escape presses Cancel. So a key does
// exactly what a click would, the checks of OK and the restoring of Cancel included.
class ButtonKeysDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void setKeyButtons(QPushButton *ok, QPushButton *cancel);
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPointer<QPushButton> ok_;
    QPointer<QPushButton> cancel_;
};

}  // namespace velt::rcx
