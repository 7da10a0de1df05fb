// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "robot_geometry.h"

#include <QString>

#include <optional>
#include <vector>

namespace velt {

// Where a turtle or a robot is after a command: cm east and north of the start point, heading
// in degrees clockwise from north (not brought back into 0..360).
struct PathPoint {
    double x = 0;
    double y = 0;
    double heading = 0;
};

struct RobotPathOptions {
    rcx::RobotModel model = rcx::RobotModel::Tobo1;
    rcx::Calibration calibration = rcx::InstalledCalibration;
    RobotGeometry geometry;
};

// Why the robot does not do what one command says: the brick's 16-bit product wrapped, the robot
// moves in whole hundredths of a second or whole impulses, or the calibration does not fit it.
struct Departure {
    int entry = 0;    // the command, 1-based
    QString message;  // for the pupil: "RIGHT 10: Tobo 2 turns in steps of 3.6 degrees and turns 7.2"
};

// Where the robot's path and the program's part: the distance of their end points, and the first
// command that moves the robot's end noticeably, when the ends are further apart than the robot's
// own rounding.
struct Parting {
    double endDistance = 0;  // cm
    std::optional<Departure> responsible;
};

// The robot's path and the program's exact one side by side, command by command, in the order the
// interpreter runs them. The robot's follows the installed resident program: its 16-bit
// arithmetic on the calibration, then the robot's geometry. The program's is the turtle's path
// in cm, without the preview's rounding to pixels.
class RobotPath {
public:
    explicit RobotPath(const RobotPathOptions &options);

    // The movement commands with their entry number and argument. An argument the brick cannot hold
    // (outside -32768..32767; no checked program has one) moves neither path.
    void Forward(int entry, qint32 centimetres);
    void Left(int entry, qint32 degrees);
    void Right(int entry, qint32 degrees);
    void Direction(int entry, qint32 heading);

    const PathPoint &robot() const { return robot_; }
    const PathPoint &exact() const { return exact_; }
    const RobotPathOptions &options() const { return options_; }

    // The robot's time for the commands so far: the motors' time and each call's own.
    double seconds() const { return seconds_; }

    Parting parting() const;

private:
    // What one command did to the robot against what it says, for finding the one responsible.
    struct Effect {
        qint64 firstRun = -1;      // when the entry first ran, in commands
        double moveErrorX = 0;     // cm the robot's moves put the end east of the program's
        double moveErrorY = 0;
        double turnError = 0;      // radians clockwise, summed over the runs
        double turnAtX = 0;        // the turn errors times where the robot turned
        double turnAtY = 0;
        double worst = -1;         // the largest error of one run, cm or degrees
        Departure departure;       // of that run
    };

    Effect &effect(int entry);
    void drive(int entry, qint32 centimetres, const rcx::MotorRun &run);
    void turn(int entry, const QString &command, double commanded, const rcx::MotorRun &run, bool turnInText);
    void record(const RobotStep &step);

    RobotPathOptions options_;
    rcx::ResidentArithmetic brick_;
    PathPoint robot_;
    PathPoint exact_;
    double seconds_ = 0;
    qint64 commands_ = 0;  // run so far, to order the entries by their first run
    std::vector<Effect> effects_;
};

// The name a pupil reads: "Tobo 1", "Tobo 2".
QString RobotName(rcx::RobotModel model);

// "about 42 s on the robot", "about 3 min 20 s on the robot".
QString RobotTimeText(double seconds);

// What a pupil reads after Test: the command responsible when the paths part, how far the
// robot's end is from the preview's, and the robot's time ("RIGHT 10: Tobo 2 turns in steps of
// 3.6 degrees and turns 7.2. Tobo 2 ends 57.4 cm from the preview's end, about 12 s on the
// robot.").
QString PartingText(const RobotPath &path);

} // namespace velt
