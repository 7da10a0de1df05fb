// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "bumper.h"

#include "tobo_robots.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velt::robots {

namespace {

// Rounding of the sums of many millisecond steps must not leave a wall that the bumper touches a
// hair outside it.
constexpr double Touching = 1e-9;

// The part of a wall that lies within the bumper's width, as cm ahead of the axle (along the
// heading): from the nearest to the furthest; nothing when none of it does.
struct Ahead {
    double nearest = 0;
    double furthest = 0;
};

// The way a robot faces, as a unit vector on the floor.
struct Facing {
    double x = 0;
    double y = 0;
};

Facing facingOf(const FloorPose &pose)
{
    const double a = pose.heading * Pi / 180.0;
    return {std::sin(a), std::cos(a)};
}

std::optional<Ahead> withinWidth(const FloorPose &pose, const Facing &facing, const Bumper &bumper,
                                 const WallSegment &wall)
{
    const double aheadX = facing.x;
    const double aheadY = facing.y;
    // The robot's right hand: the heading turned a quarter clockwise.
    const double rightX = aheadY;
    const double rightY = -aheadX;
    const auto along = [&](double x, double y) { return (x - pose.x) * aheadX + (y - pose.y) * aheadY; };
    const auto across = [&](double x, double y) { return (x - pose.x) * rightX + (y - pose.y) * rightY; };
    const double a1 = along(wall.fromX, wall.fromY);
    const double a2 = along(wall.toX, wall.toY);
    const double b1 = across(wall.fromX, wall.fromY);
    const double b2 = across(wall.toX, wall.toY);
    // The wall cut to the band |across| <= width / 2 (Liang-Barsky in one direction).
    const double half = bumper.width / 2 + Touching;
    double enter = 0;
    double leave = 1;
    const double db = b2 - b1;
    if (db == 0) {
        if (std::fabs(b1) > half)
            return std::nullopt;
    } else {
        double t1 = (-half - b1) / db;
        double t2 = (half - b1) / db;
        if (t1 > t2)
            std::swap(t1, t2);
        enter = std::max(enter, t1);
        leave = std::min(leave, t2);
        if (enter > leave)
            return std::nullopt;
    }
    const double e = a1 + (a2 - a1) * enter;
    const double l = a1 + (a2 - a1) * leave;
    return Ahead{std::min(e, l), std::max(e, l)};
}

// How far a drive backwards from pose goes before a wall stops the middle of its axle, as the
// virtual robot is stopped (WallGap before the wall); infinity when none is in the way. A wall
// that is to press the bumper on the way back must do so before.
double heldBackAfter(const FloorPose &pose, const Facing &facing, const std::vector<WallSegment> &walls)
{
    return FirstWallMeeting(pose.x, pose.y, -facing.x, -facing.y, walls) - WallGap;
}

}  // namespace

double FirstWallMeeting(double x, double y, double dx, double dy, const std::vector<WallSegment> &walls)
{
    double first = std::numeric_limits<double>::infinity();
    for (const WallSegment &wall : walls) {
        const double wx = wall.toX - wall.fromX;
        const double wy = wall.toY - wall.fromY;
        const double across = dx * wy - dy * wx;
        if (across == 0)
            continue;
        const double ox = wall.fromX - x;
        const double oy = wall.fromY - y;
        const double t = (ox * wy - oy * wx) / across;
        const double u = (ox * dy - oy * dx) / across;
        if (t >= 0 && u >= 0 && u <= 1)
            first = std::min(first, t);
    }
    return first;
}

bool BumperPressed(const FloorPose &pose, const Bumper &bumper, const std::vector<WallSegment> &walls)
{
    const Facing facing = facingOf(pose);
    return std::any_of(walls.begin(), walls.end(), [&](const WallSegment &wall) {
        const auto part = withinWidth(pose, facing, bumper, wall);
        return part && part->furthest >= -Touching && part->nearest <= bumper.reach + Touching;
    });
}

std::optional<double> BumperContact(const FloorPose &pose, const Bumper &bumper,
                                    const std::vector<WallSegment> &walls, double limit)
{
    // Driven s cm on, the bumper covers s .. s + reach ahead of where the axle was: the first s at
    // which that meets the part of a wall within its width.
    const Facing facing = facingOf(pose);
    const double heldBack = limit < 0 ? heldBackAfter(pose, facing, walls) : 0;
    std::optional<double> first;
    for (const WallSegment &wall : walls) {
        const auto part = withinWidth(pose, facing, bumper, wall);
        if (!part)
            continue;
        double s = 0;
        if (limit >= 0) {
            s = std::max(0.0, part->nearest - bumper.reach);
            if (s > part->furthest + Touching || s > limit + Touching)
                continue;
        } else {
            s = std::min(0.0, part->furthest);
            if (s < part->nearest - bumper.reach - Touching || s < limit - Touching)
                continue;
            // Backwards, the wall comes from behind the axle: a wall across the way holds the
            // robot back first.
            if (s < 0 && -s >= heldBack)
                continue;
        }
        if (!first || std::fabs(s) < std::fabs(*first))
            first = s;
    }
    return first;
}

}  // namespace velt::robots
