// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "tobo_robots.h"

#include <algorithm>
#include <numbers>

namespace velt::robots {

double WheelRobot::degreesPerSecond() const
{
    // Each wheel runs on a circle of the track's diameter.
    return centimetresPerSecond() * 360.0 / (std::numbers::pi * track);
}

double WheelRobot::impulsesPerDegree() const
{
    return impulsesPerCentimetre() * std::numbers::pi * track / 360.0;
}

WheelRobot Tobo1Robot()
{
    return WheelRobot{};
}

WheelRobot Tobo2Robot()
{
    WheelRobot robot;
    robot.wheelCircumference = 15.0;
    // 25 impulses of 1/3.2 cm each for a quarter of the circle the wheel runs on.
    robot.track = 4 * (25 / 3.2) / std::numbers::pi;
    // Geared down to turn as Tobo 1 does, 90 degrees in 0.90 s: 25 impulses of 48 a wheel turn.
    robot.wheelTurnsPerSecond = 25 / 0.9 / (SensorCountsPerTurn * robot.sensorGearing);
    return robot;
}

void SetTenCentimetreTime(WheelRobot &robot, double hundredths)
{
    robot.wheelTurnsPerSecond = 10.0 / (hundredths / 100.0) / robot.wheelCircumference;
}

void SetQuarterTurnTime(WheelRobot &robot, double hundredths)
{
    // A quarter of the circle of the track's diameter at the wheels' speed.
    robot.track = 4 * robot.centimetresPerSecond() * (hundredths / 100.0) / std::numbers::pi;
}

void SetImpulsesPerTenCentimetres(WheelRobot &robot, double impulses)
{
    robot.sensorGearing = impulses / 10.0 * robot.wheelCircumference / SensorCountsPerTurn;
}

void SetImpulsesPerQuarterTurn(WheelRobot &robot, double impulses)
{
    robot.track = 4 * (impulses / robot.impulsesPerCentimetre()) / std::numbers::pi;
}

WheelRobot OnBattery(WheelRobot robot, int millivolts)
{
    const double share = double(std::max(0, millivolts)) / NominalBatteryMillivolts;
    robot.wheelTurnsPerSecond *= share;
    robot.penSwingsPerSecond *= share;
    return robot;
}

double SwungPen(const WheelRobot &robot, double arm, double seconds, int power, bool forward)
{
    const double swing = robot.penSwingsPerSecond * (power + 1) / 4.0 * seconds;
    return std::clamp(arm + (forward ? swing : -swing), PenLifted, PenLowered);
}

}  // namespace velt::robots
