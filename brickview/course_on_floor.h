// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"
#include "robot.h"

#include <QLineF>
#include <QPolygonF>

#include <vector>

namespace velt {

// A course on the virtual brick's floor, whose origin is the robot's start and whose north is the
// way the robot faces there: turned and moved so that the course's start is at the origin and its
// heading points north.
struct CourseOnFloor {
    struct Disc {
        QPointF centre;
        double radius = 0;  // cm
        int mission = 0;
    };
    QPolygonF edge;
    std::vector<Disc> targets;
    std::vector<QLineF> walls;

    bool isEmpty() const { return edge.isEmpty(); }
};

CourseOnFloor PlaceCourse(const Course &course);

// The walls as the robot meets them.
std::vector<brick::Barrier> BarriersOf(const CourseOnFloor &course);

}  // namespace velt
