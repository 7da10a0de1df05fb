// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"

namespace velt {

// One REPEAT 0 runs its body this many times, in the preview and on the brick alike.
inline constexpr int RepeatsOfZero = 500;

// How often a REPEAT with this count runs its body (0 means RepeatsOfZero; a negative count is an
// error and runs nothing).
inline qint64 Repetitions(qint32 count)
{
    return count == 0 ? RepeatsOfZero : count;
}

// What running a list meets, found from its structure alone: control flow does not depend on
// where the turtle is, so running each REPEAT body once tells everything about the whole run.
struct CommandWalk {
    // FORWARD moves run in all (saturates at the largest 64-bit value for programs that could
    // never run to their end anyway).
    qint64 forwardMoves = 0;
    // A negative REPEAT count is met: that REPEAT ends its own range, the ranges around it go on
    // with their own entries, but no body runs again.
    bool negativeRepeat = false;
};

CommandWalk WalkCommands(const DecodedCommands &commands);

}  // namespace velt
