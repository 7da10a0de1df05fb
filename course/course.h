// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

#include <vector>

namespace velt {

// A place on the classroom floor: cm from the floor's south-west corner, x east, y north.
struct FloorPoint {
    double x = 0;
    double y = 0;

    bool operator==(const FloorPoint &) const = default;
};

// Where the robot stands at the start and which way it faces, in degrees clockwise from north.
struct StartPose {
    FloorPoint at;
    double heading = 0;

    bool operator==(const StartPose &) const = default;
};

// Where a mission should be carried out: MISSION ALPHA .. EPSILON within radius cm of centre.
struct Target {
    int mission = 0;  // 0..4, ALPHA..EPSILON, as the language numbers them
    FloorPoint centre;
    double radius = 0;

    bool operator==(const Target &) const = default;
};

struct Wall {
    FloorPoint from;
    FloorPoint to;

    bool operator==(const Wall &) const = default;
};

// A teacher's task on the floor: its size, the start, the targets and the walls, lengths in cm.
struct Course {
    QString name;  // what the teacher calls it ("Round the wall"); empty when the file names none
    double width = 0;
    double height = 0;
    StartPose start;
    std::vector<Target> targets;
    std::vector<Wall> walls;

    bool operator==(const Course &) const = default;
};

// The mission's word as a program spells it: "ALPHA" .. "EPSILON".
QString MissionName(int mission);
// The mission number of a word (any case), -1 for none.
int MissionOfName(QStringView word);

// A point of a program's path (cm east and north of the start, the path starting facing north)
// on the floor, the path's north turned to the start's heading.
FloorPoint OnFloor(const StartPose &start, double x, double y);
// The inverse: a floor point in the path's own frame.
FloorPoint InPathFrame(const StartPose &start, const FloorPoint &point);

}  // namespace velt
