// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_window.h"

#include <memory>

namespace velt {

namespace brick {
class PtyServer;
}

// Whether velt-brick was asked for its window (--view): known before the options are parsed,
// since the window needs a QApplication where the console alone needs a QCoreApplication.
bool WantsBrickView(int argc, char **argv);

// The speed the window offers nearest to a velt-brick --speed: 0 (as fast as possible) is 10x.
int NearestViewSpeed(double speed);

// VELT's main window stands at (142, 94), 476 pixels wide: the brick's window opens to its right,
// at its full size where the screen has room, so that neither hides the other.
void PlaceBesideVelt(QWidget &window);

// Opens the brick window on a brick served on a pty, and shows it. From now on the window runs
// the brick's clock, so no other runner may advance it; the pty's pacing follows the window's
// speed (a byte takes the wire's time divided by the speed).
std::unique_ptr<BrickWindow> OpenBrickView(brick::Brick &brick, brick::PtyServer &pty, double speed);

}  // namespace velt
