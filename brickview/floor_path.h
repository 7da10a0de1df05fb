// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QList>
#include <QPointF>

namespace velt {

// Where the robot stands: centimetres from its start, x to the east, y to the north; heading in
// degrees clockwise from north, as the preview and the resident programs count it.
struct FloorPose {
    QPointF position;
    double heading = 0;
};

// The path the preview draws for a program, in floor centimetres from the start point: the
// turtle's position after every forward move, beginning with the start itself, and per point
// whether the move to it was made with the pen down (the start's is true).
struct PreviewPath {
    QList<QPointF> points;
    // The program has more moves than were traced (nested REPEAT 0 runs for ever, to a pupil).
    bool truncated = false;
    QList<bool> penDown;
};

}  // namespace velt
