// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"

#include <QString>

#include <vector>

namespace velt {

// A REPEAT whose body is running: its entry, the count as typed, and which pass of how many.
struct RepeatPass {
    int entry = 0;
    QString count;
    qint64 pass = 0;    // 1-based
    qint64 passes = 0;  // REPEAT 0 runs 500
};

// Walks a command list in the order the path is drawn, one acting entry (FORWARD, LEFT, RIGHT,
// DIRECTION, MISSION) at a time, with the REPEATs around it. Which entries run does not depend on
// the turtle, so the walk needs no picture. REPEATs run as the path interpreter runs them: a
// REPEAT without its closing entry repeats everything up to the last entry, REPEAT 0 runs 500
// times, a negative count ends its range and no body is begun again after it. Bodies in which
// nothing acts are passed over at once, however often they would run.
class StepWalk {
public:
    // The list is copied: the checker may compile another program while the walk goes on.
    explicit StepWalk(const CommandList &list);

    // Goes to the next acting entry; false when the walk is over.
    bool next();

    const CommandList &list() const { return list_; }
    // The acting entry reached by the last next() (1-based), 0 before the first.
    int entry() const { return entry_; }
    // The REPEATs running around it, the outermost first.
    std::vector<RepeatPass> repeats() const;
    // Acting entries reached so far.
    qint64 steps() const { return steps_; }

private:
    struct Frame {
        int first = 1;
        int next = 1;
        int last = 0;
        int repeat = 0;  // the REPEAT entry of the body, 0 for the whole program
        qint64 pass = 1;
        qint64 passes = 1;
    };

    CommandList list_;
    DecodedCommands commands_;
    std::vector<bool> acts_;  // by position: the entry acts, or a REPEAT's body holds one that does
    std::vector<Frame> frames_;
    bool failed_ = false;
    int entry_ = 0;
    qint64 steps_ = 0;
};

}  // namespace velt
