// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "step_glide.h"

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

// The turn from one heading to another the shorter way, in degrees, -180 excluded .. 180.
double ShorterTurn(double from, double to)
{
    // fmod keeps the sign of its first operand and stays within one turn, so a single correction
    // is enough: 350 to 10 gives -340, then 20.
    double turn = std::fmod(to - from, 360.0);
    if (turn > 180)
        turn -= 360;
    else if (turn <= -180)
        turn += 360;
    return turn;
}

}  // namespace

GlideFrame GlideAt(CommandKind kind, const Turtle &from, const Turtle &to, double progress)
{
    const double p = std::clamp(progress, 0.0, 1.0);
    // Starts from the end state, so each case overwrites only what glides.
    GlideFrame frame{to, std::nullopt};
    switch (kind) {
    case CommandKind::Forward:
    case CommandKind::ForwardUntilTouch:
        frame.turtle.PosX = from.PosX + (to.PosX - from.PosX) * p;
        frame.turtle.PosY = from.PosY + (to.PosY - from.PosY) * p;
        if (p < 1)
            frame.drivenLine = QLineF(from.PosX, from.PosY, frame.turtle.PosX, frame.turtle.PosY);
        break;
    case CommandKind::Left:
    case CommandKind::Right:
        // The plain difference keeps whole turns: 0 to 360 is at 180 halfway.
        frame.turtle.Heading = from.Heading + (to.Heading - from.Heading) * p;
        break;
    case CommandKind::Direction:
        // The end heading is taken as it is, since 350 plus the turn of 20 would give 370, not 10.
        frame.turtle.Heading = p < 1 ? from.Heading + ShorterTurn(from.Heading, to.Heading) * p : to.Heading;
        break;
    default:
        break;
    }
    return frame;
}

}  // namespace velt
