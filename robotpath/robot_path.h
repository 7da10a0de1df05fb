// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "robot_geometry.h"
#include "task_clock.h"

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
    // The brick's battery: the motors run slower on a weaker one, and Tobo 1 drives shorter.
    int batteryMillivolts = robots::NominalBatteryMillivolts;
};

// Why the robot does not do what one command says: the brick's 16-bit product wrapped, the
// calibration does not fit the robot, the robot moves in whole hundredths of a second or whole
// impulses, or its motors run on a few instructions past their count.
struct Departure {
    int entry = 0;    // the command, 1-based
    QString message;  // for the pupil: "RIGHT 10: Tobo 2 turns in steps of 3.6 degrees and turns 7.2"
};

// Where the robot's path and the program's part: the first command after which the robot stands
// or faces further from the program's path than the robot can be expected to (1 cm and 5 cm for
// every 100 cm driven; 0.5 degrees and 0.3 for every turn), with the reason; none when they never
// part. And the distance of their end points.
struct Parting {
    double endDistance = 0;  // cm
    std::optional<Departure> responsible;
};

// The robot's path and the program's exact one side by side, command by command, in the order the
// interpreter runs them. The robot's follows the installed resident program: its 16-bit
// arithmetic on the calibration, its instructions on the brick's clock, then the robot's wheels.
// The program's is the turtle's path in cm, without the preview's rounding to pixels.
class RobotPath {
public:
    explicit RobotPath(const RobotPathOptions &options);

    // The movement commands with their entry number and argument. An argument the brick cannot hold
    // (outside -32768..32767; no checked program has one) moves neither path.
    void Forward(int entry, qint32 centimetres);
    void Left(int entry, qint32 degrees);
    void Right(int entry, qint32 degrees);
    void Direction(int entry, qint32 heading);
    // MISSION: the task calls a subroutine that neither resident program has.
    void Mission() { clock_.callUndefined(); }
    // The downloaded task's loop instructions for a REPEAT.
    void RepetitionBegun() { clock_.run(3); }  // setting or jumping back, the test, the count
    void LoopLeft() { clock_.run(2); }         // the jump back and the test that ends it
    void EmptyLoopPassed(qint64 repetitions) { clock_.run(2 + 3 * repetitions); }

    const PathPoint &robot() const { return robot_; }
    const PathPoint &exact() const { return exact_; }
    const RobotPathOptions &options() const { return options_; }

    // The robot's time for the commands so far, as the downloaded task runs them.
    double seconds() const { return clock_.millisecond() / 1000.0; }

    Parting parting() const;

    // Where the entries that calls of procedures put in stand, by entry number (1-based): "3:5,
    // called at 7:1 SQUARE 20"; empty for the others. The sentence on such a run names it after
    // the command.
    void namePlaces(std::vector<QString> places) { places_ = std::move(places); }

    // What one run of a command did, kept to tell the pupil why.
    struct Run {
        int entry = 0;
        rcx::MotorRun motor;
        bool drive = true;
        bool left = false;       // a LEFT
        bool direction = false;  // a DIRECTION, whose turn is not in its text
        qint32 argument = 0;
        double wanted = 0;   // cm ahead, or degrees clockwise
        double plain = 0;    // what the calibration makes of it before the brick's whole steps
        double whole = 0;    // the whole steps, signed
        double powered = 0;  // the whole steps on the brick's battery
        double actual = 0;   // what the robot did
        qint16 scale = 0;
        qint16 angle = 0;  // a turn's angle the brick scales, clockwise
    };

private:
    void drive(int entry, qint32 centimetres, const rcx::MotorRun &run);
    void turn(Run run);
    void check(const Run &run);

    RobotPathOptions options_;
    robots::WheelRobot wheels_;
    rcx::ResidentArithmetic brick_;
    TaskClock clock_;
    PathPoint robot_;
    PathPoint exact_;
    double driven_ = 0;  // cm of the program's path
    qint64 turns_ = 0;
    std::optional<Run> lastOff_;  // the latest run that did not do what it says
    std::optional<Run> parted_;
    std::vector<QString> places_;
};

// The name a pupil reads: "Tobo 1", "Tobo 2".
QString RobotName(rcx::RobotModel model);

// "about 42 s on the robot", "about 3 min 20 s on the robot".
QString RobotTimeText(double seconds);

// What a pupil reads after Test: where the paths part and why, how far the robot's end is from
// the preview's, and the robot's time ("RIGHT 10: Tobo 2 turns in steps of 3.6 degrees and turns
// 7.2. Tobo 2 ends 57.4 cm from the preview's end, about 12 s on the robot."), or that the robot
// keeps to the preview's path.
QString PartingText(const RobotPath &path);

}  // namespace velt
