// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QFont>
#include <QString>

namespace velt {

// The windows' fonts are sized in pixels for a desktop font of this size, Qt's own default:
// there they keep their sizes.
constexpr double BaseDesktopPoints = 9;

// The desktop's general font size against BaseDesktopPoints: 1 at 9 points, 4/3 at 12 (a
// classroom projector's larger desktop font).
double DesktopFontScale();

// A window's pixel font: the family at the window's own pixel size, in proportion to the
// desktop's font.
QFont PixelFont(const QString &family, int pixels);

}  // namespace velt
