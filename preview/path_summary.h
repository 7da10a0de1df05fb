// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"

#include <QtGlobal>

namespace velt {

// What the preview's path of a program is, in words a screen reader can say: its forward moves,
// their length and where the path ends. Lengths in centimetres, as the program gives them.
struct PathSummary {
    qint64 moves = 0;       // FORWARD moves, also where the path is too long to follow
    bool followed = false;  // the length and the end below are known
    double centimetres = 0;
    double penUpCentimetres = 0;  // of those, driven with the pen up
    double endFromStart = 0;      // the straight distance from the start point to the end
};

// Programs of more forward moves than this are not followed for their length (a REPEAT 0 nest
// can make billions): the summary then counts them only.
constexpr qint64 MostSummarisedMoves = 100000;

// Follows the path of a list whose text check passed, without drawing it.
PathSummary SummarisePath(const CommandList &list);

}  // namespace velt
