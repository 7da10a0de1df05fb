// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "resident_arithmetic.h"

namespace velt::rcx {

namespace {

bool fits(qint32 value)
{
    return value == Wrap16(value);
}

qint16 absolute(qint16 value)
{
    return value == -32768 ? 32767 : Wrap16(value < 0 ? -qint32(value) : value);
}

// V := V x scale / divisor, with the brick's wrapping product; the divisors are the constants 10
// and 90, and C++ divides towards zero as the brick does.
struct Scaled {
    qint16 value;
    bool wrapped;
};
Scaled scale(qint16 value, qint16 scale, qint16 divisor)
{
    const qint32 product = qint32(value) * scale;
    return {Wrap16(Wrap16(product) / divisor), !fits(product)};
}

// The loops that bring an angle or heading into a range: while above, take a turn off; while
// below, add one. Sums of values within the brick's range never wrap here. Each loop counts its
// instructions into `instructions`: the test that ends it, and a test, the sum and the jump back
// for every pass.
constexpr int LoopPassInstructions = 3;
qint16 wrapAbove(qint16 value, qint16 limit, int &instructions)
{
    ++instructions;
    while (value > limit) {
        value = Wrap16(value - 360);
        instructions += LoopPassInstructions;
    }
    return value;
}
qint16 wrapBelow(qint16 value, qint16 limit, int &instructions)
{
    ++instructions;
    while (value < limit) {
        value = Wrap16(value + 360);
        instructions += LoopPassInstructions;
    }
    return value;
}

// Tobo 2 clears the sensor and its count in variable 6 before the motors go on.
int sensorResetInstructions(RobotModel model)
{
    return model == RobotModel::Tobo2 ? 2 : 0;
}

MotorRun signedRun(Scaled s, Motion positive, Motion negative)
{
    return s.value < 0 ? MotorRun{negative, absolute(s.value), s.wrapped}
                       : MotorRun{positive, s.value, s.wrapped};
}

}  // namespace

ResidentArithmetic::ResidentArithmetic(RobotModel model, const Calibration &calibration)
    : model_(model)
    , calibration_(calibration)
{
}

qint16 ResidentArithmetic::driveScale() const
{
    return calibration_[model_ == RobotModel::Tobo1 ? 0 : 2];
}

qint16 ResidentArithmetic::turnScale() const
{
    return calibration_[model_ == RobotModel::Tobo1 ? 1 : 3];
}

// FORWARD: the product and quotient, the test of the sign, then a direction for each output
// (ahead), or those two, the absolute value and the jump over the other branch (backwards).
MotorRun ResidentArithmetic::Forward(qint16 centimetres)
{
    MotorRun run = signedRun(scale(centimetres, driveScale(), 10), Motion::Ahead, Motion::Backwards);
    run.setupInstructions = 3 + (run.motion == Motion::Backwards ? 4 : 2) + sensorResetInstructions(model_);
    return run;
}

MotorRun ResidentArithmetic::Left(qint16 degrees)
{
    return turn(degrees, true);
}

MotorRun ResidentArithmetic::Right(qint16 degrees)
{
    return turn(degrees, false);
}

// LEFT and RIGHT: the angle into -180..180, the heading follows into 0..360, then the angle is
// scaled; a negative result turns the other way.
// Besides the loops: the heading's sum, the product and quotient, the test of the sign, then one
// direction for both outputs, or the direction, the absolute value and the jump.
MotorRun ResidentArithmetic::turn(qint16 degrees, bool left)
{
    int instructions = 0;
    const qint16 angle = wrapBelow(wrapAbove(degrees, 180, instructions), -180, instructions);
    heading_ = Wrap16(left ? heading_ - angle : heading_ + angle);
    heading_ = wrapBelow(wrapAbove(heading_, 360, instructions), 0, instructions);
    const Motion forwards = left ? Motion::LeftTurn : Motion::RightTurn;
    const Motion backwards = left ? Motion::RightTurn : Motion::LeftTurn;
    const Scaled s = scale(angle, turnScale(), 90);
    MotorRun run = signedRun(s, forwards, backwards);
    run.setupInstructions = instructions + 4 + (s.value < 0 ? 3 : 1) + sensorResetInstructions(model_);
    return run;
}

// DIRECTION: the target into 0..360; the turn from the heading, once into -180..180 each way,
// positive clockwise. Tobo 1 takes the sense from the scaled turn, Tobo 2 from the turn before
// scaling (the two differ only when the product wraps).
// Instructions besides the loops: the turn's two sets and difference, the two tests and the sums
// they make, the product and quotient; Tobo 1 then tests the sign and sets the direction (with
// the absolute value and a jump when negative), Tobo 2 tests the sign, sets the direction (a
// jump after it when negative) and takes the absolute value.
MotorRun ResidentArithmetic::Direction(qint16 heading)
{
    int instructions = 0;
    const qint16 target = wrapBelow(wrapAbove(heading, 360, instructions), 0, instructions);
    qint16 change = Wrap16(target - heading_);
    heading_ = target;
    instructions += 3 + 2 + 2;
    if (change > 180) {
        change = Wrap16(change - 360);
        ++instructions;
    }
    if (change < -180) {
        change = Wrap16(change + 360);
        ++instructions;
    }
    const Scaled s = scale(change, turnScale(), 90);
    MotorRun run;
    if (model_ == RobotModel::Tobo1) {
        run = signedRun(s, Motion::RightTurn, Motion::LeftTurn);
        instructions += 1 + (s.value < 0 ? 3 : 1);
    } else {
        run = {change < 0 ? Motion::LeftTurn : Motion::RightTurn, absolute(s.value), s.wrapped};
        instructions += 1 + (change < 0 ? 2 : 1) + 1;
    }
    run.setupInstructions = instructions + sensorResetInstructions(model_);
    return run;
}

}  // namespace velt::rcx
