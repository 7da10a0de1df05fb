// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"
#include "turtle.h"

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
    // A drive until touch was followed to its limit, no floor being known: how far it goes is the
    // floor's.
    bool drivesToLimits = false;
};

// Programs of more forward moves than this are not followed for their length (a REPEAT 0 nest
// can make billions): the summary then counts them only.
constexpr qint64 MostSummarisedMoves = 100000;

// Follows the path of a list whose text check passed, without drawing it, on the floor given (the
// drives until touch end where it presses the bumper; none: they run to their limits).
PathSummary SummarisePath(const CommandList &list, std::shared_ptr<const TouchFloor> floor = nullptr);

}  // namespace velt
