// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "resident_arithmetic.h"

namespace velt {

// The Tobo robots as built: how far and how fast they go at the power the resident programs set
// (level 3). The virtual brick's robot is built to these figures; a real robot differs a little,
// which is what its calibration is for.
struct RobotGeometry {
    double centimetresPerSecond = 20.0;       // 10 cm in 0.50 s
    double degreesPerSecond = 100.0;          // 90 degrees in 0.90 s
    double impulsesPerCentimetre = 3.2;       // 32 rotation-sensor impulses per 10 cm
    double impulsesPerDegree = 25.0 / 90.0;   // 25 per 90 degrees
};

// How much one call of a subroutine moves the robot, from the resident program's amount: Tobo 1
// runs its motors for the amount in hundredths of a second, Tobo 2 until the sensor has counted
// the amount in impulses; both a few instructions longer.
struct RobotStep {
    double centimetres = 0;  // signed, positive ahead
    double degrees = 0;      // signed, positive clockwise
    double seconds = 0;      // with the motors on
};
RobotStep StepOf(const rcx::MotorRun &run, rcx::RobotModel model, const RobotGeometry &geometry);

// The smallest step a model can drive and turn: one hundredth of a second, or one impulse.
double DriveQuantum(rcx::RobotModel model, const RobotGeometry &geometry);  // cm
double TurnQuantum(rcx::RobotModel model, const RobotGeometry &geometry);   // degrees

// The time the brick spends on one subroutine call besides the motors' own: setting the argument,
// the call, the arithmetic and the motor switching, about 12 instructions at 3 a millisecond, and
// 3 more for Tobo 2's sensor (measured on the virtual brick).
double CallSeconds(rcx::RobotModel model);

} // namespace velt
