// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_geometry.h"

namespace velt {

using rcx::Motion;
using rcx::RobotModel;

// Turns motor running times into signed distances and angles, and gives each model's smallest
// step, from a WheelRobot's figures alone; RobotPath passes the nominal robot or one adjusted to
// its battery.
robots::WheelRobot RobotOf(RobotModel model)
{
    return model == RobotModel::Tobo1 ? robots::Tobo1Robot() : robots::Tobo2Robot();
}

RobotStep StepOf(Motion motion, qint64 milliseconds, const robots::WheelRobot &robot)
{
    const double seconds = milliseconds / 1000.0;
    // Any motion but Ahead and RightTurn counts as negative: 500 ms of LeftTurn at 90 degrees a
    // second gives -45.
    const double sense = motion == Motion::Ahead || motion == Motion::RightTurn ? 1.0 : -1.0;
    RobotStep step;
    if (motion == Motion::Ahead || motion == Motion::Backwards)
        step.centimetres = sense * seconds * robot.centimetresPerSecond();
    else
        step.degrees = sense * seconds * robot.degreesPerSecond();
    return step;
}

double ImpulsesPerMillisecond(const robots::WheelRobot &robot)
{
    return robot.impulsesPerSecond() / 1000.0;
}

double DriveQuantum(RobotModel model, const robots::WheelRobot &robot)
{
    // Tobo 1's step is the distance covered in 10 ms, so it scales with speed; Tobo 2's depends on
    // impulses per centimetre instead.
    return model == RobotModel::Tobo1 ? robot.centimetresPerSecond() / 100.0
                                      : 1.0 / robot.impulsesPerCentimetre();
}

double TurnQuantum(RobotModel model, const robots::WheelRobot &robot)
{
    return model == RobotModel::Tobo1 ? robot.degreesPerSecond() / 100.0 : 1.0 / robot.impulsesPerDegree();
}

}  // namespace velt
