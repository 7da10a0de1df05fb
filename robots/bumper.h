// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The touch sensor at the robot's front: a bumper across the robot that a wall presses. The floor
// has x to the east and y to the north, in cm; headings are degrees clockwise from north.

#include <optional>
#include <vector>

namespace velt::robots {

// The touch sensor is on input 3 of the brick's face (index 2), which neither robot's resident
// program uses.
inline constexpr int TouchSensorInput = 2;

// The bumper reaches `reach` cm ahead of the middle of the wheels' axle and is `width` cm across.
// It is pressed while a wall lies anywhere between the axle and its front edge, within its width:
// a wall that the robot drove into presses it, whichever part of the robot met the wall first.
struct Bumper {
    double reach = 0;
    double width = 0;

    bool operator==(const Bumper &) const = default;
};

// A wall on the floor, from one end to the other, in cm.
struct WallSegment {
    double fromX = 0;
    double fromY = 0;
    double toX = 0;
    double toY = 0;
};

// Where a move from (x, y) by (dx, dy) first meets one of the walls, as a share of the move: 0 at
// its start, 1 at its end, more on its line beyond; infinity when no wall lies on its line ahead.
// A move along a wall's line does not meet it.
double FirstWallMeeting(double x, double y, double dx, double dy, const std::vector<WallSegment> &walls);

// Where a robot stands: the middle of its wheels' axle, and the way it faces.
struct FloorPose {
    double x = 0;
    double y = 0;
    double heading = 0;
};

bool BumperPressed(const FloorPose &pose, const Bumper &bumper, const std::vector<WallSegment> &walls);

// How far a straight drive from pose, of at most limit cm (negative: backwards), goes until a wall
// presses the bumper: cm signed as limit is, 0 when one presses it already; nothing when no wall
// does within the limit. Backwards a wall comes from behind the axle, so one across the robot's
// way stops it first (robots::WallGap before the wall) and never presses the bumper; one beside
// the way may.
std::optional<double> BumperContact(const FloorPose &pose, const Bumper &bumper,
                                    const std::vector<WallSegment> &walls, double limit);

}  // namespace velt::robots
