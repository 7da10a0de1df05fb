// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "shared_shortcuts.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>

namespace velt {

// Adds to the other window the menu actions that have a shortcut at the time of the call, the same
// objects rather than copies.
void ShareMenuShortcuts(QWidget *mainWindow, QWidget *other)
{
    auto *window = qobject_cast<QMainWindow *>(mainWindow);
    if (!window)
        return;
    for (QAction *action : window->menuBar()->findChildren<QAction *>()) {
        if (!action->shortcuts().isEmpty())
            other->addAction(action);
    }
}

}  // namespace velt
