// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

class QMainWindow;
class QStatusBar;
class QWidget;

namespace velt {

// Names the main window's controls for a screen reader (found by their object names: Memo1,
// Image1, Spirit1, ...), with a description where the name alone does not say what a control
// is for, and has the status bar's sentences announced.
void NameMainWindow(QMainWindow *window);

// Names the help window's text.
void NameHelpWindow(QWidget *window);

// Each sentence shown on the status bar becomes its accessible name and is announced (an alert
// event); an empty status bar is named as such.
void AnnounceStatusBar(QStatusBar *statusBar);

}  // namespace velt
