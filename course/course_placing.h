// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"

#include <QPoint>
#include <QString>

#include <variant>

namespace velt {

class Surface;

// The floor point under a pixel of the preview's picture, where DrawCourse puts the course: the
// start at the picture's start point, the start's heading up. Rounded to whole cm.
FloorPoint FloorPointAt(const Surface &surface, const Course &course, QPoint pixel);

// A course made on the preview with the mouse: each call gives the course with the item placed,
// or the message why it cannot be (the course file's own rules: on the floor, a wall's ends apart).
using Placed = std::variant<Course, QString>;
Placed PlaceStart(const Course &course, const FloorPoint &at);
// A target of that mission moves there (keeping its radius); a new one gets DefaultRadius.
Placed PlaceTarget(const Course &course, int mission, const FloorPoint &at);
Placed AddWall(const Course &course, const FloorPoint &from, const FloorPoint &to);

inline constexpr double DefaultRadius = 10;  // cm

// A new course: a floor of a classroom's size with the start in its middle, facing north.
Course NewCourse();

}  // namespace velt
