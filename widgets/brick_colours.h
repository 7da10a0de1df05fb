// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QColor>

namespace velt {

// The RCX's case, as every picture of the brick paints it (the link's brick in the main window,
// the virtual brick's face and its robot on the floor): the colour of the brick itself, the same on
// every palette.
inline const QColor BrickYellow(0xFF, 0xCC, 0x00);
inline const QColor BrickEdge(0x8A, 0x6D, 0x00);

}  // namespace velt
