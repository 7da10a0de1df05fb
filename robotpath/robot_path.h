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
    QString command;  // as the program has it: "RIGHT 10"
    // For the pupil: "RIGHT 10: Tobo 2 turns in steps of 3.6 degrees and turns 7.4"; a command that
    // ran more than once says so and what its runs add up to: "LEFT 18 (100 runs, 20 degrees off
    // in all): ..., Tobo 2 turns 18.20 degrees a time".
    QString message;
};

// Where the robot's path and the program's part: the first command after which the robot stands
// or faces further from the program's path than the robot can be expected to (1 cm and 5 cm for
// every 100 cm driven; 0.5 degrees and 0.3 for every turn), and the command whose errors carried
// it there (the largest share of the distance or the heading then; not always the one that ran
// last), told of all its runs.
// And how far apart, and how differently turned, the two paths end.
struct Parting {
    double endDistance = 0;  // cm
    double endHeading = 0;   // degrees the robot ends turned clockwise of the program, -180..180
    int partsAt = 0;         // the command after which the paths part, 0 when they never do
    std::optional<Departure> responsible;
    // Paths that never part but end turned further than one turn may be (the tolerance grows with
    // every turn): the command whose turns make most of it.
    std::optional<Departure> facing;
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
    // The task's start for a program that lifts or lowers the pen: motor B's power set, the pen
    // lowered.
    void PenAtStart();
    // PENUP and PENDOWN: the task runs motor B itself, while the wheels stand.
    void Pen(bool down);
    // The downloaded task's loop instructions for a REPEAT.
    void RepetitionBegun() { clock_.run(3); }  // setting or jumping back, the test, the count
    void LoopLeft() { clock_.run(2); }         // the jump back and the test that ends it
    void EmptyLoopPassed(qint64 repetitions) { clock_.run(2 + 3 * repetitions); }

    const PathPoint &robot() const { return robot_; }
    const PathPoint &exact() const { return exact_; }
    // The robot's pen draws (its arm stands low enough), and the program's is down.
    bool robotPenDown() const { return robots::PenWrites(penArm_); }
    bool exactPenDown() const { return exactPenDown_; }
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
    // What the runs of one command have added so far to the robot's distance and heading from the
    // program's path, to the first order: a drive's error along the robot's heading, and a turn's
    // error swinging the rest of the path round the place where the robot turned.
    struct Share {
        qint64 runs = 0;
        Run last;
        double error = 0;   // the runs' errors added up: cm, or degrees clockwise
        double turned = 0;  // radians clockwise
        double alongX = 0;  // cm east and north
        double alongY = 0;
        double momentX = 0;  // the turns' radians times the place of the turn, cm
        double momentY = 0;
    };

    void drive(int entry, qint32 centimetres, const rcx::MotorRun &run);
    void turn(Run run);
    void check(const Run &run);
    void addShare(const Run &run);
    // The command with the largest share of the robot's distance (place) or heading from the
    // program's path now; the share of the command just run when none adds to it.
    const Share &largestShare(bool place, int latestEntry) const;
    Departure departureOf(const Share &share) const;

    RobotPathOptions options_;
    robots::WheelRobot wheels_;
    rcx::ResidentArithmetic brick_;
    TaskClock clock_;
    PathPoint robot_;
    PathPoint exact_;
    double penArm_ = robots::PenLowered;  // where the robot's pen arm stands
    bool exactPenDown_ = true;
    double driven_ = 0;  // cm of the program's path
    qint64 turns_ = 0;
    std::vector<Share> shares_;    // by entry
    int partsAt_ = 0;              // the entry after whose run the paths parted
    int named_ = 0;                // the entry whose errors parted them
    std::vector<QString> places_;  // by entry: where a call of a procedure put it in
};

// The name a pupil reads: "Tobo 1", "Tobo 2".
QString RobotName(rcx::RobotModel model);

// "about 42 s on the robot", "about 3 min 20 s on the robot".
QString RobotTimeText(double seconds);

// What a pupil reads after Test: where the paths part and why, how far the robot's end is from
// the preview's (and how differently it faces, when more than one turn may explain), and the
// robot's time ("RIGHT 10: Tobo 2 turns in steps of 3.6 degrees and turns 7.4. Tobo 2 ends 56.6
// cm from the preview's end, facing 93.6 degrees further left, about 24 s on the robot."), or
// that the robot keeps to the preview's path.
QString PartingText(const RobotPath &path);

}  // namespace velt
