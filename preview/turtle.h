// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QtGlobal>

#include <cmath>
#include <optional>
#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace velt {

// The turtle that the path interpreter moves: heading in degrees clockwise from north (0 up,
// 90 right; never brought back into 0..360), position in pixels with fractions, and its pen,
// which starts down (PENUP lifts it, PENDOWN lowers it).
struct Turtle {
    double Heading = 0;
    double PosX = 0;
    double PosY = 0;
    bool PenDown = true;
};

// Rounds to the nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline double RoundHalfEven(double value)
{
    // Beyond 2^52 every double is whole already.
    constexpr double TwoPow52 = 4503599627370496.0;
    if (!(std::fabs(value) < TwoPow52))
        return value;
#if defined(__SSE2__) && defined(__x86_64__)
    // The processor's conversion rounds as the floating-point unit does: to nearest, halves to even.
    return double(_mm_cvtsd_si64(_mm_set_sd(value)));
#else
    return std::nearbyint(value);
#endif
}

// All the interpreter needs of a picture: where the turtle starts and how many pixels a length is.
struct PathGeometry {
    double startX = 0;  // pixels, y growing downwards
    double startY = 0;
    int gridStep = 1;  // pixels per cell
    int gridUnit = 1;  // decimetres per cell

    // A length in decimetres as whole pixels, halves to the even neighbour, clamped to int.
    int ToPixels(double decimetres) const;
};

// One thing the turtle did for one command entry: a FORWARD moves it from from to to (a line
// where its pen is down, to.PenDown; a move without ink where it is up), LEFT, RIGHT and
// DIRECTION turn it where it stands, PENUP and PENDOWN lift or lower its pen where it stands, a
// MISSION puts a disc under it whatever the pen. REPEAT and closing entries make no move.
struct Move {
    int entry = 0;  // the command entry (1-based) that made it
    Turtle from;
    Turtle to;
    bool forward = false;
    std::optional<qint32> disc;  // MISSION: the mission number (0..4 ALPHA..EPSILON, any other: no colour)
};

// Where the interpreter hands its moves: the surface's canvas, the virtual brick's overlay, a
// predicted robot path. A sink gives nothing back to the interpreter.
class MoveSink {
public:
    virtual ~MoveSink() = default;
    virtual void move(const Move &move) = 0;
    // The REPEATs the run passes, for a sink that times the run as the brick runs its loops (entry:
    // the REPEAT's): a repetition of its body begun, the first or a further one; the REPEAT left
    // after its last repetition; a REPEAT with nothing in its body, passed over at once.
    virtual void repetitionBegun(int entry, bool first)
    {
        Q_UNUSED(entry)
        Q_UNUSED(first)
    }
    virtual void loopLeft(int entry) { Q_UNUSED(entry) }
    virtual void emptyLoopPassed(int entry, qint64 repetitions)
    {
        Q_UNUSED(entry)
        Q_UNUSED(repetitions)
    }
};

}  // namespace velt
