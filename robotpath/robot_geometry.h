// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "resident_arithmetic.h"
#include "tobo_robots.h"

namespace velt {

// The robot a model's resident program drives (the virtual brick drives the same).
robots::WheelRobot RobotOf(rcx::RobotModel model);

// How far one call of a subroutine moves the robot: its motors ran that many milliseconds.
struct RobotStep {
    double centimetres = 0;  // signed, positive ahead
    double degrees = 0;      // signed, positive clockwise
};
RobotStep StepOf(rcx::Motion motion, qint64 milliseconds, const robots::WheelRobot &robot);

// The sensor impulses a millisecond while the motors run, which Tobo 2's loop counts.
double ImpulsesPerMillisecond(const robots::WheelRobot &robot);

// The smallest step a model can drive and turn: one hundredth of a second, or one impulse.
double DriveQuantum(rcx::RobotModel model, const robots::WheelRobot &robot);  // cm
double TurnQuantum(rcx::RobotModel model, const robots::WheelRobot &robot);   // degrees

}  // namespace velt
