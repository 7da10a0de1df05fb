// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "step_run.h"

#include "path_drawing.h"
#include "surface.h"

namespace velt {

StepRun::StepRun(Surface &surface, const CommandList &list)
    : surface_(surface)
    , walk_(list)
{
    surface_.DrawGrid();
    clearCount_ = surface_.clearCount();
}

bool StepRun::step()
{
    if (done_)
        return false;
    cleared_ = surface_.clearCount() != clearCount_;
    if (cleared_ || !walk_.next()) {
        done_ = true;
        return false;
    }
    turtleBefore_ = surface_.turtle();
    imageBefore_ = surface_.image();
    // One acting entry is a range of its own: the interpreter draws it from where the turtle
    // stands, as it draws it within the whole path.
    RunCommands(surface_, walk_.list(), walk_.entry(), walk_.entry());
    surface_.canvas().end();
    return true;
}

QRect StepRun::takeChangedRect()
{
    return surface_.canvas().takeChangedRect();
}

}  // namespace velt
