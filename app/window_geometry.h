// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QRect>

class QWidget;

namespace velt {

// Places a top-level window by its outer rectangle, frame included. The offscreen platform knows
// the frame before the window is shown; a window manager on X11 adds it only after the window is
// mapped (and tells it a moment later), so each time the window is shown its frame is watched for
// a few seconds and the window is placed again, once for every change of the frame, so that the
// outer rectangle is the one asked for whenever the frame becomes known.
// A window that would not fit on its screen's available area (a screen scaled by 2 has half the
// room, in the pixels that places are given in) is moved onto it, and made smaller only where
// it is larger than the area.
void SetOuterGeometry(QWidget *window, const QRect &outer);

// The outer rectangle moved, and where needed shrunk, into the available area.
QRect FitOnScreen(const QRect &outer, const QRect &available);

}  // namespace velt
