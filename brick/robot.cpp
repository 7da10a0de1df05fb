// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velt::brick {

namespace {
constexpr int OutputA = 0;
constexpr int OutputB = 1;
constexpr int OutputC = 2;
}  // namespace

Robot::Robot(RobotSettings settings)
    : settings_(settings)
{
}

double Robot::wheel(int output, bool mirrored) const
{
    const Motor &m = motors_[output];
    if (m.mode != MotorMode::On)
        return 0;
    const double sense = m.forward != mirrored ? 1.0 : -1.0;
    return sense * (m.power + 1) / 4.0 * settings_.centimetresPerSecond();
}

double Robot::speed() const
{
    return (wheel(OutputA, false) + wheel(OutputC, true)) / 2;
}

double Robot::turnRate() const
{
    return (wheel(OutputC, true) - wheel(OutputA, false)) / settings_.track * 180.0 / std::numbers::pi;
}

bool Robot::isMoving() const
{
    return speed() != 0 || turnRate() != 0;
}

bool Robot::isCurving() const
{
    return speed() != 0 && turnRate() != 0;
}

void Robot::advance(double milliseconds)
{
    const double seconds = milliseconds / 1000.0;
    const Motor &pen = motors_[OutputB];
    if (pen.mode == MotorMode::On)
        penArm_ = robots::SwungPen(settings_, penArm_, seconds, pen.power, pen.forward);
    const double distance = speed() * seconds;
    const double turn = turnRate() * seconds;
    if (distance == 0 && turn == 0)
        return;
    // Along the chord at the mean heading: exact for straight runs and turns on the spot, and
    // close enough for curves at millisecond steps.
    const double mean = (pose_.heading + turn / 2) * std::numbers::pi / 180.0;
    const double dx = distance * std::sin(mean);
    const double dy = distance * std::cos(mean);
    const double first = robots::FirstWallMeeting(pose_.x, pose_.y, dx, dy, barriers_);
    const double share = first <= 1 ? std::max(0.0, first - robots::WallGap / std::fabs(distance)) : 1;
    pose_.x += dx * share;
    pose_.y += dy * share;
    pose_.heading += turn;
    // The sensor is geared to wheel A's axle.
    if (sensorCounting)
        rotation_ += wheel(OutputA, false) * seconds * settings_.impulsesPerCentimetre();
}

bool Robot::bumperPressed() const
{
    return !barriers_.empty()
        && robots::BumperPressed({pose_.x, pose_.y, pose_.heading}, settings_.bumper, barriers_);
}

int Robot::rotationCount() const
{
    // A 16-bit counter in the firmware, truncated towards zero: an impulse counts once it is whole.
    // The small allowance keeps 31.9999999 from rounding errors of many short steps at 32.
    const double allowance = rotation_ < 0 ? -1e-6 : 1e-6;
    return static_cast<std::int16_t>(static_cast<long long>(std::trunc(rotation_ + allowance)));
}

}  // namespace velt::brick
