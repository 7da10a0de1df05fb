// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "resident_programs.h"

#include "calling_convention.h"

// The resident programs, piece by piece, one operation a line. The variables they use are named
// in calling_convention.h: the argument of a call, the calibration, the rotation count of a
// Tobo 2 move, the heading and the turn of a DIRECTION.

namespace velt::rcx {

namespace {

constexpr qint16 V = Source::Variable;
constexpr qint16 C = Source::Constant;
constexpr qint16 Sensor = Source::SensorValue;
constexpr qint16 Greater = Comparison::Greater;
constexpr qint16 Less = Comparison::Less;
const QString A = QStringLiteral("0");
const QString OutputC = QStringLiteral("2");
const QString Both = QStringLiteral("02");

constexpr qint16 Argument = ArgumentVariable;
constexpr qint16 Count = RotationCountVariable;
constexpr qint16 Heading = HeadingVariable;
constexpr qint16 DirectionTurn = DirectionTurnVariable;

// The move that ends every motion, Tobo 1: both motors run for the hundredths of a second in
// variable amount.
void MoveByTime(BrickOperations &b, qint16 amount)
{
    b.MotorsOn(Both);
    b.WaitTime(V, amount);
    b.MotorsOff(Both);
}

// The move that ends every motion, Tobo 2: both motors run until the rotation sensor has counted
// the impulses in variable amount, either way.
void MoveByImpulses(BrickOperations &b, qint16 amount)
{
    b.ResetSensorValue(RotationInput);
    b.SetVariable(Count, C, 0);
    b.MotorsOn(Both);
    b.OpenWhile(V, Count, Less, V, amount);
    b.SetVariable(Count, Sensor, RotationInput);
    b.SetVariableAbsolute(Count, V, Count);
    b.CloseWhile();
    b.MotorsOff(Both);
}

// A DIRECTION's turn in degrees made into what the robot turns by, Tobo 1: |turn × turn time ÷
// 90| hundredths of a second, the sense from the sign.
void ScaleTurnByTime(BrickOperations &b)
{
    b.MultiplyVariable(DirectionTurn, V, TurnTimeVariable);
    b.DivideVariable(DirectionTurn, C, 90);
    b.OpenIf(V, DirectionTurn, Less, C, 0);
    b.SetDirectionOne(Both);
    b.SetVariableAbsolute(DirectionTurn, V, DirectionTurn);
    b.ElseBranch();
    b.SetDirectionTwo(Both);
    b.CloseIf();
}

// The same for Tobo 2: the sense from the sign first, then |turn × turn impulses ÷ 90| impulses.
void ScaleTurnByImpulses(BrickOperations &b)
{
    b.OpenIf(V, DirectionTurn, Less, C, 0);
    b.SetDirectionOne(Both);
    b.ElseBranch();
    b.SetDirectionTwo(Both);
    b.CloseIf();
    b.MultiplyVariable(DirectionTurn, V, TurnImpulsesVariable);
    b.DivideVariable(DirectionTurn, C, 90);
    b.SetVariableAbsolute(DirectionTurn, V, DirectionTurn);
}

struct Calibration {
    qint16 variable;
    qint16 value;
};

// What sets one model apart from the other.
struct ResidentProgram {
    Calibration first;
    Calibration second;
    qint16 driveScale;  // the variable holding the time or impulses of a 10 cm course
    qint16 turnScale;   // the variable holding the time or impulses of a 90 degree turn
    bool rotationSensor;
    void (*move)(BrickOperations &, qint16 a);
    void (*scaleTurnToHeading)(BrickOperations &);
};

constexpr ResidentProgram Tobo1{
    .first = {DriveTimeVariable, InstalledCalibration[0]},
    .second = {TurnTimeVariable, InstalledCalibration[1]},
    .driveScale = DriveTimeVariable,
    .turnScale = TurnTimeVariable,
    .rotationSensor = false,
    .move = MoveByTime,
    .scaleTurnToHeading = ScaleTurnByTime,
};
constexpr ResidentProgram Tobo2{
    .first = {DriveImpulsesVariable, InstalledCalibration[2]},
    .second = {TurnImpulsesVariable, InstalledCalibration[3]},
    .driveScale = DriveImpulsesVariable,
    .turnScale = TurnImpulsesVariable,
    .rotationSensor = true,
    .move = MoveByImpulses,
    .scaleTurnToHeading = ScaleTurnByImpulses,
};

// True when the brick confirmed all three; each is sent either way.
bool DirectSettings(BrickOperations &b, const ResidentProgram &p)
{
    const bool first = b.SetVariable(p.first.variable, C, p.first.value);
    const bool second = b.SetVariable(p.second.variable, C, p.second.value);
    const bool heading = b.SetVariable(Heading, C, 0);
    return first && second && heading;
}

// Run starts it: it sets the motors' power and starts the downloaded task.
void RunTask(BrickOperations &b, const ResidentProgram &p)
{
    b.OpenTask(MainTask);
    if (p.rotationSensor)
        b.SetSensorKind(RotationInput, RotationSensorKind);
    b.SetMotorPower(Both, C, 3);
    b.LaunchTask(DownloadedTask);
    b.CloseTask();
}

// FORWARD: the argument in cm becomes argument × drive scale ÷ 10 hundredths or impulses; ahead
// is A one way, C the other.
void ForwardSubroutine(BrickOperations &b, const ResidentProgram &p)
{
    b.OpenSubroutine(Subroutine::Forward);
    b.MultiplyVariable(Argument, V, p.driveScale);
    b.DivideVariable(Argument, C, 10);
    b.OpenIf(V, Argument, Less, C, 0);
    b.SetDirectionOne(OutputC);
    b.SetDirectionTwo(A);
    b.SetVariableAbsolute(Argument, V, Argument);
    b.ElseBranch();
    b.SetDirectionTwo(OutputC);
    b.SetDirectionOne(A);
    b.CloseIf();
    p.move(b, Argument);
    b.CloseSubroutine();
}

enum class Turn { Left, Right };

// LEFT (subroutine 1) and RIGHT (subroutine 2): the angle is brought into -180..180, the heading
// follows it into 0..360, and both motors turn the robot on the spot.
void TurnSubroutine(BrickOperations &b, const ResidentProgram &p, Turn turn)
{
    b.OpenSubroutine(turn == Turn::Left ? Subroutine::Left : Subroutine::Right);
    b.OpenWhile(V, Argument, Greater, C, 180);
    b.SubtractFromVariable(Argument, C, 360);
    b.CloseWhile();
    b.OpenWhile(V, Argument, Less, C, -180);
    b.AddToVariable(Argument, C, 360);
    b.CloseWhile();
    if (turn == Turn::Left)
        b.SubtractFromVariable(Heading, V, Argument);
    else
        b.AddToVariable(Heading, V, Argument);
    b.OpenWhile(V, Heading, Greater, C, 360);
    b.SubtractFromVariable(Heading, C, 360);
    b.CloseWhile();
    b.OpenWhile(V, Heading, Less, C, 0);
    b.AddToVariable(Heading, C, 360);
    b.CloseWhile();
    b.MultiplyVariable(Argument, V, p.turnScale);
    b.DivideVariable(Argument, C, 90);
    b.OpenIf(V, Argument, Less, C, 0);
    if (turn == Turn::Left)
        b.SetDirectionTwo(Both);
    else
        b.SetDirectionOne(Both);
    b.SetVariableAbsolute(Argument, V, Argument);
    b.ElseBranch();
    if (turn == Turn::Left)
        b.SetDirectionOne(Both);
    else
        b.SetDirectionTwo(Both);
    b.CloseIf();
    p.move(b, Argument);
    b.CloseSubroutine();
}

// DIRECTION: the target heading (the argument) into 0..360, the turn from the old heading brought
// once into -180..180, positive clockwise; the heading takes the target.
void DirectionSubroutine(BrickOperations &b, const ResidentProgram &p)
{
    b.OpenSubroutine(Subroutine::Direction);
    b.OpenWhile(V, Argument, Greater, C, 360);
    b.SubtractFromVariable(Argument, C, 360);
    b.CloseWhile();
    b.OpenWhile(V, Argument, Less, C, 0);
    b.AddToVariable(Argument, C, 360);
    b.CloseWhile();
    b.SetVariable(DirectionTurn, V, Argument);
    b.SubtractFromVariable(DirectionTurn, V, Heading);
    b.SetVariable(Heading, V, Argument);
    b.OpenIf(V, DirectionTurn, Greater, C, 180);
    b.SubtractFromVariable(DirectionTurn, C, 360);
    b.CloseIf();
    b.OpenIf(V, DirectionTurn, Less, C, -180);
    b.AddToVariable(DirectionTurn, C, 360);
    b.CloseIf();
    p.scaleTurnToHeading(b);
    p.move(b, DirectionTurn);
    b.CloseSubroutine();
}

// The sample program: a square of 40 cm sides turning left, then the same turning right.
void SampleTask(BrickOperations &b)
{
    b.OpenTask(DownloadedTask);
    b.OpenLoop(C, 4);
    b.SetVariable(Argument, C, 40);
    b.CallSubroutine(Subroutine::Forward);
    b.SetVariable(Argument, C, 90);
    b.CallSubroutine(Subroutine::Left);
    b.CloseLoop();
    b.OpenLoop(C, 4);
    b.SetVariable(Argument, C, 40);
    b.CallSubroutine(Subroutine::Forward);
    b.SetVariable(Argument, C, 90);
    b.CallSubroutine(Subroutine::Right);
    b.CloseLoop();
    b.CloseTask();
}

}  // namespace

bool RecordInstall(BrickOperations &brick, RobotModel model, qint16 slot)
{
    const ResidentProgram &program = model == RobotModel::Tobo1 ? Tobo1 : Tobo2;
    const bool confirmed = DirectSettings(brick, program);
    brick.SelectProgram(slot);
    RunTask(brick, program);
    ForwardSubroutine(brick, program);
    TurnSubroutine(brick, program, Turn::Left);
    TurnSubroutine(brick, program, Turn::Right);
    DirectionSubroutine(brick, program);
    SampleTask(brick);
    return confirmed;
}

}  // namespace velt::rcx
