// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "step_walk.h"

#include "turtle.h"

#include <QImage>
#include <QRect>

namespace velt {

class Surface;

// The path drawn one command at a time, for a pupil to follow: after each step the picture and
// the turtle are exactly what Test draws up to that command. The picture is cleared (DrawGrid)
// when the run is made; a later clearing by anyone else (zoom, a click, a resize) ends it.
class StepRun {
public:
    StepRun(Surface &surface, const CommandList &list);

    // Runs the next command that acts; false when there is none left or the picture was cleared.
    bool step();
    bool done() const { return done_; }
    // Ended because the picture was cleared under it.
    bool cleared() const { return cleared_; }

    // The command run by the last step (its entry number, 0 before the first), the REPEATs
    // around it, and how many commands have run.
    int entry() const { return walk_.entry(); }
    std::vector<RepeatPass> repeats() const { return walk_.repeats(); }
    qint64 steps() const { return walk_.steps(); }
    const CommandEntry &command() const { return walk_.list().entry(walk_.entry()); }
    // The turtle and the picture as they were before the last step, for showing it gradually.
    const Turtle &turtleBefore() const { return turtleBefore_; }
    const QImage &imageBefore() const { return imageBefore_; }

    // The part of the bitmap painted since the last call.
    QRect takeChangedRect();

private:
    Surface &surface_;
    StepWalk walk_;
    Turtle turtleBefore_;
    QImage imageBefore_;  // shares the surface's pixels until the step draws
    quint64 clearCount_ = 0;
    bool done_ = false;
    bool cleared_ = false;
};

}  // namespace velt
