// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "view_fit.h"

#include "picture_fit.h"
#include "robot_path_sink.h"
#include "surface.h"

#include <QCoreApplication>

namespace velt {

// Turns the list and the optional robot's points into one view for the surface's present area, and
// applies it before reporting a partial fit.
QString FitViewToPath(Surface &surface, const CommandList &list, const std::optional<RobotPathOptions> &robot)
{
    // Without a robot the points stay empty, so the fit rests on the list alone.
    const std::vector<QPointF> robotPoints =
        robot ? RobotPathPoints(list, *robot, MostMovesToFit) : std::vector<QPointF>();
    const std::optional<PictureView> view = FitPicture(list, robotPoints, surface.area());
    // Returning before showView leaves the surface's grid and zoom untouched.
    if (!view)
        return QCoreApplication::translate(
            "ViewFit", "The drawing is too long to fit: choose the grid and the zoom yourself.");
    surface.showView(*view);
    if (!view->whole)
        return QCoreApplication::translate(
            "ViewFit", "The drawing is too large even for cells of 10 m: only its middle is shown.");
    return {};
}

}  // namespace velt
