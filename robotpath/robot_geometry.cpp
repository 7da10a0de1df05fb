// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_geometry.h"

namespace velt {

using rcx::Motion;
using rcx::RobotModel;

namespace {

// The motors run a little longer than the amount says, by the instructions between switching on
// and off (3 a millisecond): Tobo 1's wait of 0 still leaves them on for a tick; Tobo 2 stops at
// the first sample of the sensor at or past its count, a couple of instructions late, while a count
// of 0 ends its loop at once, mostly within the same tick. Measured on the virtual brick.
double overrunSeconds(RobotModel model, qint16 amount)
{
    if (model == RobotModel::Tobo1)
        return amount == 0 ? 0.001 : 0.0;
    return amount == 0 ? 0.0 : 0.0018;
}

} // namespace

RobotStep StepOf(const rcx::MotorRun &run, RobotModel model, const RobotGeometry &g)
{
    const bool drive = run.motion == Motion::Ahead || run.motion == Motion::Backwards;
    const double sense = run.motion == Motion::Ahead || run.motion == Motion::RightTurn ? 1.0 : -1.0;
    const double speed = drive ? g.centimetresPerSecond : g.degreesPerSecond;
    RobotStep step;
    if (model == RobotModel::Tobo1)
        step.seconds = run.amount / 100.0;
    else
        step.seconds = run.amount / (drive ? g.impulsesPerCentimetre : g.impulsesPerDegree) / speed;
    step.seconds += overrunSeconds(model, run.amount);
    (drive ? step.centimetres : step.degrees) = sense * step.seconds * speed;
    return step;
}

double CallSeconds(RobotModel model)
{
    return model == RobotModel::Tobo1 ? 0.004 : 0.005;
}

double DriveQuantum(RobotModel model, const RobotGeometry &g)
{
    return model == RobotModel::Tobo1 ? g.centimetresPerSecond / 100.0 : 1.0 / g.impulsesPerCentimetre;
}

double TurnQuantum(RobotModel model, const RobotGeometry &g)
{
    return model == RobotModel::Tobo1 ? g.degreesPerSecond / 100.0 : 1.0 / g.impulsesPerDegree;
}

} // namespace velt
