// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_walker.h"
#include "turtle.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace velt {

class Surface;

// A REPEAT whose body is running: its entry, the count as typed, and which pass of how many.
struct RepeatPass {
    int entry = 0;
    QString count;
    qint64 pass = 0;    // 1-based
    qint64 passes = 0;  // REPEAT 0 runs 500
};

// The path drawn one command at a time, for a pupil to follow: after each step the picture and
// the turtle are exactly what Test draws up to that command. The commands are the acting entries
// in the order the walker runs them; bodies in which nothing acts are passed over at once,
// however often they would run. The picture is cleared (DrawGrid) when the run is made; a later
// clearing by anyone else (zoom, a click, a resize) ends it.
class StepRun {
public:
    // The list is copied: the checker may compile another program while the run goes on.
    StepRun(Surface &surface, const CommandList &list);
    StepRun(const StepRun &) = delete;
    StepRun &operator=(const StepRun &) = delete;

    // Runs the next command that acts; false when there is none left or the picture was cleared.
    bool step();
    bool done() const { return done_; }
    // Ended because the picture was cleared under it.
    bool cleared() const { return cleared_; }

    // The command run by the last step (its entry number, 0 before the first), the REPEATs
    // around it, and how many commands have run.
    int entry() const { return entry_; }
    std::vector<RepeatPass> repeats() const;
    qint64 steps() const { return steps_; }
    const CommandEntry &command() const { return list_.entry(entry_); }
    // The turtle and the picture as they were before the last step, for showing it gradually.
    const Turtle &turtleBefore() const { return turtleBefore_; }
    const QImage &imageBefore() const { return imageBefore_; }

    // The part of the bitmap painted since the last call.
    QRect takeChangedRect();

private:
    // Goes to the next acting entry; false when the walk is over.
    bool walkOn();

    Surface &surface_;
    const CommandList list_;
    const DecodedCommands commands_;
    const std::vector<bool> acting_;  // BodiesThatAct
    CommandWalker walker_;
    int entry_ = 0;
    qint64 steps_ = 0;
    Turtle turtleBefore_;
    QImage imageBefore_;  // shares the surface's pixels until the step draws
    quint64 clearCount_ = 0;
    bool done_ = false;
    bool cleared_ = false;
};

}  // namespace velt
