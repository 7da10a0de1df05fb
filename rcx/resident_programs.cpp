#include "resident_programs.h"

// The resident programs, piece by piece, one operation a line. Variables (16-bit signed on the
// brick): V0 the argument of a call, V2..V5 the calibration, V6 the rotation count of a Tobo 2
// move, V7 the heading in degrees clockwise from north, V8 the turn of a DIRECTION.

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

// M(a), Tobo 1: both motors run for Va hundredths of a second.
void MoveByTime(BrickOperations &b, qint16 a)
{
    b.MotorsOn(Both);
    b.WaitTime(V, a);
    b.MotorsOff(Both);
}

// M(a), Tobo 2: both motors run until the rotation sensor has counted Va impulses either way.
void MoveByImpulses(BrickOperations &b, qint16 a)
{
    b.ResetSensorValue(0);
    b.SetVariable(6, C, 0);
    b.MotorsOn(Both);
    b.OpenWhile(V, 6, Less, V, a);
    b.SetVariable(6, Sensor, 0);
    b.SetVariableAbsolute(6, V, 6);
    b.CloseWhile();
    b.MotorsOff(Both);
}

// Subroutine 4, step 9, Tobo 1: V8 := |V8 × V3 ÷ 90| hundredths, the sense from the sign.
void ScaleTurnByTime(BrickOperations &b)
{
    b.MultiplyVariable(8, V, 3);
    b.DivideVariable(8, C, 90);
    b.OpenIf(V, 8, Less, C, 0);
    b.SetDirectionOne(Both);
    b.SetVariableAbsolute(8, V, 8);
    b.ElseBranch();
    b.SetDirectionTwo(Both);
    b.CloseIf();
}

// Subroutine 4, step 9, Tobo 2: the sense from the sign first, then V8 := |V8 × V5 ÷ 90| impulses.
void ScaleTurnByImpulses(BrickOperations &b)
{
    b.OpenIf(V, 8, Less, C, 0);
    b.SetDirectionOne(Both);
    b.ElseBranch();
    b.SetDirectionTwo(Both);
    b.CloseIf();
    b.MultiplyVariable(8, V, 5);
    b.DivideVariable(8, C, 90);
    b.SetVariableAbsolute(8, V, 8);
}

struct Calibration {
    qint16 variable;
    qint16 value;
};

// What sets one model apart from the other.
struct ResidentProgram {
    Calibration first;
    Calibration second;
    qint16 driveScale;  // d: the variable holding the time or impulses of a 10 cm course
    qint16 turnScale;   // t: the variable holding the time or impulses of a 90 degree turn
    bool rotationSensor;
    void (*move)(BrickOperations &, qint16 a);
    void (*scaleTurnToHeading)(BrickOperations &);
};

constexpr ResidentProgram Tobo1{{2, InstalledCalibration[0]}, {3, InstalledCalibration[1]}, 2, 3, false, MoveByTime, ScaleTurnByTime};
constexpr ResidentProgram Tobo2{{4, InstalledCalibration[2]}, {5, InstalledCalibration[3]}, 4, 5, true, MoveByImpulses, ScaleTurnByImpulses};

// True when the brick confirmed all three; each is sent either way.
bool DirectSettings(BrickOperations &b, const ResidentProgram &p)
{
    const bool first = b.SetVariable(p.first.variable, C, p.first.value);
    const bool second = b.SetVariable(p.second.variable, C, p.second.value);
    const bool heading = b.SetVariable(7, C, 0);
    return first && second && heading;
}

void Task0(BrickOperations &b, const ResidentProgram &p)
{
    b.OpenTask(0);
    if (p.rotationSensor)
        b.SetSensorKind(0, RotationSensorKind);
    b.SetMotorPower(Both, C, 3);
    b.LaunchTask(1);
    b.CloseTask();
}

// FORWARD: V0 cm become V0 × Vd ÷ 10 hundredths or impulses; ahead is A one way, C the other.
void Subroutine0(BrickOperations &b, const ResidentProgram &p)
{
    b.OpenSubroutine(0);
    b.MultiplyVariable(0, V, p.driveScale);
    b.DivideVariable(0, C, 10);
    b.OpenIf(V, 0, Less, C, 0);
    b.SetDirectionOne(OutputC);
    b.SetDirectionTwo(A);
    b.SetVariableAbsolute(0, V, 0);
    b.ElseBranch();
    b.SetDirectionTwo(OutputC);
    b.SetDirectionOne(A);
    b.CloseIf();
    p.move(b, 0);
    b.CloseSubroutine();
}

enum class Turn { Left, Right };

// LEFT (subroutine 1) and RIGHT (subroutine 2): the angle is brought into -180..180, the heading
// follows it into 0..360, and both motors turn the robot on the spot.
void TurnSubroutine(BrickOperations &b, const ResidentProgram &p, Turn turn)
{
    b.OpenSubroutine(turn == Turn::Left ? 1 : 2);
    b.OpenWhile(V, 0, Greater, C, 180);
    b.SubtractFromVariable(0, C, 360);
    b.CloseWhile();
    b.OpenWhile(V, 0, Less, C, -180);
    b.AddToVariable(0, C, 360);
    b.CloseWhile();
    if (turn == Turn::Left)
        b.SubtractFromVariable(7, V, 0);
    else
        b.AddToVariable(7, V, 0);
    b.OpenWhile(V, 7, Greater, C, 360);
    b.SubtractFromVariable(7, C, 360);
    b.CloseWhile();
    b.OpenWhile(V, 7, Less, C, 0);
    b.AddToVariable(7, C, 360);
    b.CloseWhile();
    b.MultiplyVariable(0, V, p.turnScale);
    b.DivideVariable(0, C, 90);
    b.OpenIf(V, 0, Less, C, 0);
    if (turn == Turn::Left)
        b.SetDirectionTwo(Both);
    else
        b.SetDirectionOne(Both);
    b.SetVariableAbsolute(0, V, 0);
    b.ElseBranch();
    if (turn == Turn::Left)
        b.SetDirectionOne(Both);
    else
        b.SetDirectionTwo(Both);
    b.CloseIf();
    p.move(b, 0);
    b.CloseSubroutine();
}

// DIRECTION: the target heading V0 into 0..360, the turn V8 from the old heading brought once
// into -180..180, positive clockwise; V7 takes the target.
void Subroutine4(BrickOperations &b, const ResidentProgram &p)
{
    b.OpenSubroutine(4);
    b.OpenWhile(V, 0, Greater, C, 360);
    b.SubtractFromVariable(0, C, 360);
    b.CloseWhile();
    b.OpenWhile(V, 0, Less, C, 0);
    b.AddToVariable(0, C, 360);
    b.CloseWhile();
    b.SetVariable(8, V, 0);
    b.SubtractFromVariable(8, V, 7);
    b.SetVariable(7, V, 0);
    b.OpenIf(V, 8, Greater, C, 180);
    b.SubtractFromVariable(8, C, 360);
    b.CloseIf();
    b.OpenIf(V, 8, Less, C, -180);
    b.AddToVariable(8, C, 360);
    b.CloseIf();
    p.scaleTurnToHeading(b);
    p.move(b, 8);
    b.CloseSubroutine();
}

// The sample program: a square of 40 cm sides turning left, then the same turning right.
void SampleTask1(BrickOperations &b)
{
    b.OpenTask(1);
    b.OpenLoop(C, 4);
    b.SetVariable(0, C, 40);
    b.CallSubroutine(0);
    b.SetVariable(0, C, 90);
    b.CallSubroutine(1);
    b.CloseLoop();
    b.OpenLoop(C, 4);
    b.SetVariable(0, C, 40);
    b.CallSubroutine(0);
    b.SetVariable(0, C, 90);
    b.CallSubroutine(2);
    b.CloseLoop();
    b.CloseTask();
}

} // namespace

bool RecordInstall(BrickOperations &brick, RobotModel model, qint16 slot)
{
    const ResidentProgram &program = model == RobotModel::Tobo1 ? Tobo1 : Tobo2;
    const bool confirmed = DirectSettings(brick, program);
    brick.SelectProgram(slot);
    Task0(brick, program);
    Subroutine0(brick, program);
    TurnSubroutine(brick, program, Turn::Left);
    TurnSubroutine(brick, program, Turn::Right);
    Subroutine4(brick, program);
    SampleTask1(brick);
    return confirmed;
}

} // namespace velt::rcx
