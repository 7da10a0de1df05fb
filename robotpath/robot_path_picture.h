// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "robot_path_sink.h"

#include <QColor>
#include <QRect>

#include <vector>

namespace velt {

class Surface;

// Red-orange: apart from the navy path, the silver grid and every mission colour.
inline const QColor RobotPathColour(220, 40, 0);

// Narrower than the preview's pen, so that the navy path shows on both sides where the two
// coincide; 2 pixels where the preview's pen is 1, to stay legible on the small cells.
int RobotPathPenWidth(int previewPenWidth);

// The robot's path drawn over the preview's on the surface, step by step as the steps come, in
// its own colour and width, dashed where the robot's pen is up (as the preview draws the
// program's). It leaves the canvas with its own pen: every drawing of the preview begins with
// DrawGrid, which takes the preview's pen again.
class RobotPathPicture {
public:
    // Begins at the surface's start point at its present scale.
    explicit RobotPathPicture(Surface &surface);

    // Draws the lines of the steps and closes the painter. False, drawing nothing, once the
    // picture was cleared after this began (a zoom, a new Test): the robot path is gone with it.
    bool draw(const std::vector<RobotPathStep> &steps);

    // The part of the bitmap painted since the last call.
    QRect takeChangedRect();

private:
    Surface &surface_;
    quint64 clearCount_;
    double startX_;
    double startY_;
    double pixelsPerCentimetre_;
    QPointF last_;
};

}  // namespace velt
