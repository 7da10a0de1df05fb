// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_placing.h"

#include "course_file.h"
#include "course_picture.h"
#include "surface.h"

#include <cmath>

namespace velt {

namespace {

// The course as its file would read it back: the same rules as for a course typed by hand.
Placed checked(const Course &course)
{
    // The course handed back is the one parsed from the text, not the argument, so it holds what
    // the text carries; a refused course gives the parser's message instead.
    auto read = ParseCourse(CourseText(course));
    if (auto *error = std::get_if<CourseError>(&read))
        return error->message;
    return std::get<Course>(std::move(read));
}

}  // namespace

FloorPoint FloorPointAt(const Surface &surface, const Course &course, QPoint pixel)
{
    const double pixelsPerCentimetre = PixelsPerCentimetre(surface);
    // Offsets from the start point in the turned picture: "north" is up, the way the start faces,
    // and pixel y grows downwards, hence the swapped subtraction. At 2 pixels a centimetre, 20
    // pixels above the start is north = 10.
    const double east = (pixel.x() - surface.StartX()) / pixelsPerCentimetre;
    const double north = (surface.StartY() - pixel.y()) / pixelsPerCentimetre;
    const FloorPoint at = OnFloor(course.start, east, north);
    return {std::round(at.x), std::round(at.y)};
}

Placed PlaceStart(const Course &course, const FloorPoint &at)
{
    Course placed = course;
    placed.start.at = at;
    return checked(placed);
}

Placed PlaceTarget(const Course &course, int mission, const FloorPoint &at)
{
    Course placed = course;
    for (Target &target : placed.targets) {
        if (target.mission == mission) {
            target.centre = at;
            return checked(placed);
        }
    }
    // Reached only when no target has this mission yet, as the loop returns once it has moved one.
    placed.targets.push_back({mission, at, DefaultRadius});
    return checked(placed);
}

Placed AddWall(const Course &course, const FloorPoint &from, const FloorPoint &to)
{
    Course placed = course;
    placed.walls.push_back({from, to});
    return checked(placed);
}

Course NewCourse()
{
    Course course;
    course.width = 300;
    course.height = 200;
    // Half of 300 by 200: change it together with the size above.
    course.start = {{150, 100}, 0};
    return course;
}

}  // namespace velt
