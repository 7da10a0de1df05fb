// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"
#include "robot_path.h"

#include <QString>

#include <optional>

namespace velt {

class Surface;

// View > Fit the drawing: puts the surface at the view that shows the whole path of the list, and
// the robot's too when one is given (FitPicture, preview/). What the status bar should say: why
// the view stayed (a path too long to trace) or that only the middle shows; empty when all of it
// is seen.
QString FitViewToPath(Surface &surface, const CommandList &list,
                      const std::optional<RobotPathOptions> &robot);

}  // namespace velt
