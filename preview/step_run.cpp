// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "step_run.h"

#include "path_drawing.h"
#include "surface.h"

namespace velt {

StepRun::StepRun(Surface &surface, const CommandList &list)
    : surface_(surface)
    , list_(list)
    , commands_(list_)
    , acting_(BodiesThatAct(commands_))
    , walker_(commands_)
{
    surface_.DrawGrid();
    clearCount_ = surface_.clearCount();
}

bool StepRun::step()
{
    if (done_)
        return false;
    cleared_ = surface_.clearCount() != clearCount_;
    if (cleared_ || !walkOn()) {
        done_ = true;
        return false;
    }
    turtleBefore_ = surface_.turtle();
    imageBefore_ = surface_.image();
    // One acting entry is a range of its own: the interpreter draws it from where the turtle
    // stands, as it draws it within the whole path.
    RunCommands(surface_, list_, entry_, entry_);
    surface_.canvas().end();
    return true;
}

bool StepRun::walkOn()
{
    for (WalkStep step = walker_.next(); step.event != WalkEvent::End; step = walker_.next()) {
        if (step.event == WalkEvent::Act) {
            entry_ = step.entry;
            ++steps_;
            return true;
        }
        if (step.event == WalkEvent::Loop && acting_[step.entry])
            walker_.enterBody();
    }
    entry_ = 0;
    return false;
}

std::vector<RepeatPass> StepRun::repeats() const
{
    std::vector<RepeatPass> repeats;
    for (const RunningPass &running : walker_.running())
        repeats.push_back(
            {running.repeat, list_.entry(running.repeat).Argument, running.pass, running.passes});
    return repeats;
}

QRect StepRun::takeChangedRect()
{
    return surface_.canvas().takeChangedRect();
}

}  // namespace velt
