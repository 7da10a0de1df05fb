// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_picture.h"

#include <cmath>

namespace velt {

namespace {

// Draws a course into the preview's picture, which shows the path's frame: the start's heading
// points up and the start point is the origin. Floor points go through offsetOf, which turns them
// into that frame and scales them by the grid. DrawCourse adds the result to the surface's start
// point and afterwards puts the pen back there for the path. StartShowingFloor works the other
// way, finding the start point that centres the floor.
const QColor FloorEdge(128, 128, 128);
const QColor WallColour(64, 32, 0);

// A floor point on the picture, relative to the start point.
QPointF offsetOf(const Surface &surface, const Course &course, const FloorPoint &point)
{
    const FloorPoint inPath = InPathFrame(course.start, point);
    const double scale = PixelsPerCentimetre(surface);
    // y is negated because pixels count downwards while the path's north points up.
    return {inPath.x * scale, -inPath.y * scale};
}

int whole(double pixels)
{
    return int(std::lround(pixels));
}

}  // namespace

double PixelsPerCentimetre(const Surface &surface)
{
    // A grid step of 50 pixels with a grid unit of 1 gives 5 pixels per cm.
    return surface.GridStep() / (surface.GridUnit() * 10.0);
}

void DrawCourse(Surface &surface, const Course &course)
{
    Canvas &canvas = surface.canvas();
    const QPointF start(surface.StartX(), surface.StartY());
    const auto at = [&](const FloorPoint &point) { return start + offsetOf(surface, course, point); };
    const double scale = PixelsPerCentimetre(surface);

    canvas.setPenWidth(1);
    canvas.setPenColor(FloorEdge);
    const FloorPoint corners[] = {
        {0, 0}, {course.width, 0}, {course.width, course.height}, {0, course.height}};
    // Starting at the last corner lets the four lines close the outline.
    canvas.moveTo(at(corners[3]));
    for (const FloorPoint &corner : corners)
        canvas.lineTo(at(corner));

    for (const Target &target : course.targets) {
        const QPointF centre = at(target.centre);
        // At least 2 pixels, so that a small target stays visible at a coarse scale.
        const int radius = std::max(2, whole(target.radius * scale));
        canvas.setPenColor(Qt::black);
        canvas.setBrushColor(MissionColour(target.mission));
        canvas.ellipse(whole(centre.x()) - radius, whole(centre.y()) - radius, whole(centre.x()) + radius,
                       whole(centre.y()) + radius);
        canvas.setBrushColor(Qt::white);
        canvas.textOut(whole(centre.x()) + radius + 2, whole(centre.y()) - 6, MissionName(target.mission));
    }

    // Walls come after the targets, so a wall crossing a target is drawn over it.
    canvas.setPenColor(WallColour);
    canvas.setPenWidth(3);
    for (const Wall &wall : course.walls) {
        canvas.moveTo(at(wall.from));
        canvas.lineTo(at(wall.to));
    }
    // The path goes on from the start point with the preview's pen, which DrawGrid took.
    canvas.setPenWidth(surface.PathPenWidth());
    canvas.setPenColor(QColor(0, 0, 128));
    canvas.moveTo(start);
    canvas.end();
}

QPoint StartShowingFloor(const Surface &surface, const Course &course)
{
    // This offset does not depend on where the start is now. In an 800 x 600 area at 2 pixels per
    // cm, a 200 x 100 floor with its start at (0,0) facing north has its middle at (200, -100), so
    // the start goes to (200, 400).
    const QPointF middle = offsetOf(surface, course, {course.width / 2, course.height / 2});
    return {whole(surface.area().width() / 2.0 - middle.x()),
            whole(surface.area().height() / 2.0 - middle.y())};
}

}  // namespace velt
