// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "turtle.h"

#include <algorithm>
#include <limits>

namespace velt {

int PathGeometry::ToPixels(double decimetres) const
{
    const double pixels = RoundHalfEven(decimetres * gridStep / gridUnit);
    return int(
        std::clamp(pixels, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

}  // namespace velt
