// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_on_floor.h"

namespace velt {

namespace {

QPointF onBrickFloor(const Course &course, const FloorPoint &point)
{
    // InPathFrame() takes the course's start pose and gives the point relative to it, which is the
    // frame the robot drives in.
    const FloorPoint inPath = InPathFrame(course.start, point);
    return {inPath.x, inPath.y};
}

}  // namespace

CourseOnFloor PlaceCourse(const Course &course)
{
    CourseOnFloor placed;
    // The corners go round the rectangle in turn, so that the polygon's edge does not cross
    // itself.
    for (const FloorPoint &corner : {FloorPoint{0, 0}, FloorPoint{course.width, 0},
                                     FloorPoint{course.width, course.height}, FloorPoint{0, course.height}})
        placed.edge << onBrickFloor(course, corner);
    for (const Target &target : course.targets)
        placed.targets.push_back({onBrickFloor(course, target.centre), target.radius, target.mission});
    for (const Wall &wall : course.walls)
        placed.walls.emplace_back(onBrickFloor(course, wall.from), onBrickFloor(course, wall.to));
    return placed;
}

std::vector<brick::Barrier> BarriersOf(const CourseOnFloor &course)
{
    // Built from walls already placed, so no second turn is applied. Each barrier takes the two
    // ends as x1, y1, x2, y2.
    std::vector<brick::Barrier> barriers;
    for (const QLineF &wall : course.walls)
        barriers.push_back({wall.x1(), wall.y1(), wall.x2(), wall.y2()});
    return barriers;
}

}  // namespace velt
