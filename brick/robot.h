// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// The robot on the brick's outputs: two wheels on outputs A and C, a rotation sensor on input 1,
// the pen's arm on output B (forwards lowers it, reverse lifts it). Ahead is A forward with C
// reverse (the wheels face each other); both forward turn it left on the spot, both reverse turn
// it right. The floor has x to the east and y to the north, in cm;
// the heading is in degrees clockwise from north.

#include "tobo_robots.h"

#include <QtGlobal>

#include <array>
#include <cstdint>
#include <vector>

namespace velt::brick {

// The robot as built: wheel size, track, the sensor's gearing and the wheels' speed at power level
// 3 on the nominal battery (other levels scale with (power + 1) / 4). The default is Tobo 1's
// robot; robots::Tobo2Robot() is Tobo 2's.
using RobotSettings = robots::WheelRobot;

enum class MotorMode { Float, Off, On };

struct Motor {
    MotorMode mode = MotorMode::Float;
    bool forward = true;
    int power = 7;  // 0..7
};

struct Pose {
    double x = 0;        // cm, east
    double y = 0;        // cm, north
    double heading = 0;  // degrees clockwise from north, not brought back into 0..360
};

// A wall on the floor that the robot cannot pass, from one end to the other, in cm of the floor
// (from the robot's start, as its pose).
struct Barrier {
    double fromX = 0;
    double fromY = 0;
    double toX = 0;
    double toY = 0;
};

inline constexpr int OutputCount = 3;  // A, B, C
inline constexpr int InputCount = 3;
inline constexpr int RotationInput = 0;  // input 1 on the brick's face

class Robot {
public:
    explicit Robot(RobotSettings settings = {});

    const RobotSettings &settings() const { return settings_; }
    void setSettings(const RobotSettings &settings) { settings_ = settings; }

    std::array<Motor, OutputCount> &motors() { return motors_; }
    const std::array<Motor, OutputCount> &motors() const { return motors_; }

    // Moves the robot by what its wheels do in that many milliseconds, and its pen's arm by what
    // motor B does. A barrier in the way stops it just before the barrier, as a wall stops a real
    // robot: it still turns where it stands, and its wheels (and the rotation sensor) go on
    // turning.
    void advance(double milliseconds);

    void setBarriers(std::vector<Barrier> barriers) { barriers_ = std::move(barriers); }
    const std::vector<Barrier> &barriers() const { return barriers_; }

    bool isMoving() const;
    // Moving along a curve (not straight, not on the spot), where a path needs more points.
    bool isCurving() const;

    const Pose &pose() const { return pose_; }
    void place(const Pose &pose) { pose_ = pose; }

    // The pen: where its arm stands (robots::PenLifted to PenLowered; it starts lowered) and
    // whether it draws on the floor there. Placing it is what a hand does.
    double penArm() const { return penArm_; }
    bool penDown() const { return robots::PenWrites(penArm_); }
    void placePen(double arm) { penArm_ = arm; }

    // Rotation sensor on input 1: counts while the wheel on A turns, signed by its sense
    // (ahead and left turns count up). Only when the input is set to the rotation sensor type.
    bool sensorCounting = false;
    int rotationCount() const;
    void clearRotationCount() { rotation_ = 0; }

private:
    // A wheel's speed on the floor in cm/s, positive when it pushes the robot ahead.
    double wheel(int output, bool mirrored) const;
    double speed() const;     // cm/s, positive ahead: the mean of the wheels
    double turnRate() const;  // degrees/s, positive clockwise: their difference over the track

    RobotSettings settings_;
    std::array<Motor, OutputCount> motors_{};
    Pose pose_;
    double penArm_ = robots::PenLowered;
    double rotation_ = 0;  // impulses, kept fractional so that short steps add up
    std::vector<Barrier> barriers_;
};

}  // namespace velt::brick
