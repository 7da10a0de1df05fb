// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QPoint>
#include <QRect>

namespace velt {

// Where VELT's main window opens: its outer rectangle, frame included, in screen pixels.
inline constexpr QRect MainWindowPlace(142, 94, 476, 446);

// The virtual brick's window opens to the right of the main window, with this many pixels between,
// at the main window's height, so that neither hides the other.
inline constexpr int BesideMainWindowGap = 12;
inline constexpr QPoint BesideMainWindow(MainWindowPlace.right() + 1 + BesideMainWindowGap,
                                         MainWindowPlace.top());

}  // namespace velt
