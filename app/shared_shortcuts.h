// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

class QWidget;

namespace velt {

// The keys of the main window's menus (F9, Ctrl+O, ...) also work while the other window is
// active: its actions are added to that window too, where they do what they do in the menus.
void ShareMenuShortcuts(QWidget *mainWindow, QWidget *other);

}  // namespace velt
