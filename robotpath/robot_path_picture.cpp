// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_path_picture.h"

#include "surface.h"

namespace velt {

// Turns the robot's positions in centimetres into lines on the canvas, one batch of steps per draw
// call. Start point and scale are fixed at construction, and last_ carries the end of one batch
// over to the start of the next. The changed rectangle is taken separately, after drawing.
int RobotPathPenWidth(int previewPenWidth)
{
    return previewPenWidth >= 2 ? 1 : 2;
}

RobotPathPicture::RobotPathPicture(Surface &surface)
    : surface_(surface)
    , clearCount_(surface.clearCount())
    , startX_(surface.StartX())
    , startY_(surface.StartY())
    , pixelsPerCentimetre_(surface.GridStep() / (10.0 * surface.GridUnit()))
    , last_(startX_, startY_)
{
}

bool RobotPathPicture::draw(const std::vector<RobotPathStep> &steps)
{
    if (surface_.clearCount() != clearCount_)
        return false;
    Canvas &canvas = surface_.canvas();
    canvas.setPenColor(RobotPathColour);
    canvas.setPenWidth(RobotPathPenWidth(surface_.PathPenWidth()));
    canvas.moveTo(last_);
    for (const RobotPathStep &step : steps) {
        // Pixels, y growing downwards; a line ends on the nearest pixel.
        const QPointF to(RoundHalfEven(startX_ + step.robot.x * pixelsPerCentimetre_),
                         RoundHalfEven(startY_ - step.robot.y * pixelsPerCentimetre_));
        // A step that ends on the same pixel draws nothing. Each end is reckoned from the start
        // point, not from last_, so rounding errors don't add up.
        if (to != last_) {
            canvas.setPenDashed(!step.robotPenDown);
            canvas.lineTo(to);
        }
        last_ = to;
    }
    canvas.end();
    return true;
}

QRect RobotPathPicture::takeChangedRect()
{
    return surface_.canvas().takeChangedRect();
}

}  // namespace velt
