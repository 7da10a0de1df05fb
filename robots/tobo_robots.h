// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The two robots the resident programs drive, as built: two wheels on outputs A and C, turning on
// the spot about the middle between them, and a rotation sensor (16 counts a sensor turn) geared
// to wheel A's axle on input 1. One physical robot per model, each the robot its model's
// installed calibration fits (Tobo 1: 10 cm in 0.50 s, 90 degrees in 0.90 s; Tobo 2: 32 impulses
// per 10 cm, 25 per 90 degrees). Both carry a pen on output B. The virtual brick drives one of
// them, the robot path predicts it.

namespace velt::robots {

inline constexpr int SensorCountsPerTurn = 16;

// std::numbers::pi, which moc cannot read in the headers of the windows that include this one.
inline constexpr double Pi = 3.14159265358979323846;

// A brick's battery at which the motors run at the robot's wheelTurnsPerSecond; the speed
// follows the voltage.
inline constexpr int NominalBatteryMillivolts = 8900;

// How far before a wall a robot driving into it stops, in cm: it stands against the wall, not on
// it, so that it can turn and drive away again. The virtual brick's robot stops so, and the
// course's check follows it.
inline constexpr double WallGap = 0.05;

// Where the pen's arm stands: 0 at its upper stop, 1 at its lower one.
inline constexpr double PenLifted = 0;
inline constexpr double PenLowered = 1;
// The pen's tip meets the floor half way down the arm's swing (its holder's spring takes the
// rest): from there down it draws.
inline constexpr double PenWritingFrom = 0.5;

inline bool PenWrites(double arm)
{
    return arm > PenWritingFrom;
}

struct WheelRobot {
    double wheelCircumference = 25.0;  // cm
    double track = 72.0 / Pi;          // cm between the wheels: 100 degrees/s
    double sensorGearing = 3.0;        // sensor turns a wheel turn
    double wheelTurnsPerSecond = 0.8;  // at power 3 on the nominal battery
    // The pen over the middle of the axle, so that it draws the path the robot's middle drives (a
    // turn on the spot leaves a dot): an arm that motor B swings down (forwards) or up (reverse)
    // from one stop to the other in 0.12 s at power 3 on the nominal battery, the same on both
    // robots. Other power levels scale it by (power + 1) / 4, as they scale the wheels.
    double penSwingsPerSecond = 1 / 0.12;

    // Both wheels at the same speed, against each other (ahead) or the same way (on the spot):
    // the one wheel speed gives both.
    double centimetresPerSecond() const { return wheelCircumference * wheelTurnsPerSecond; }
    double degreesPerSecond() const;
    // Sensor impulses while the robot drives a cm, or turns a degree on the spot.
    double impulsesPerCentimetre() const { return SensorCountsPerTurn * sensorGearing / wheelCircumference; }
    double impulsesPerDegree() const;
    // The sensor's impulses a second while the wheels run at their speed.
    double impulsesPerSecond() const { return SensorCountsPerTurn * sensorGearing * wheelTurnsPerSecond; }

    bool operator==(const WheelRobot &) const = default;
};

// Tobo 1: 20 cm/s and 100 degrees/s; a wheel of 25 cm round, 22.9 cm apart.
WheelRobot Tobo1Robot();
// Tobo 2: a smaller wheel (15 cm round) 9.9 cm apart: 3.2 impulses a cm, 25 per 90 degrees;
// 100 degrees/s, and so 8.7 cm/s.
WheelRobot Tobo2Robot();

// The robot rebuilt to the figures of VELT's parameters dialog at power 3, one at a time: the time
// for 10 cm sets the wheels' speed, the impulses per 10 cm the sensor's gearing, and either
// figure for 90 degrees the track (the other follows from it).
void SetTenCentimetreTime(WheelRobot &robot, double hundredths);
void SetQuarterTurnTime(WheelRobot &robot, double hundredths);
void SetImpulsesPerTenCentimetres(WheelRobot &robot, double impulses);
void SetImpulsesPerQuarterTurn(WheelRobot &robot, double impulses);

// The robot on a brick whose battery has that voltage: its wheels turn, and its pen's arm swings,
// slower in proportion.
WheelRobot OnBattery(WheelRobot robot, int millivolts);

// Where the pen's arm stands after motor B ran that long at that power level (0..7), forwards
// (down) or in reverse (up), from arm (PenLifted..PenLowered); it stops at its stops.
double SwungPen(const WheelRobot &robot, double arm, double seconds, int power, bool forward);

}  // namespace velt::robots
