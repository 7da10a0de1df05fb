// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "resident_arithmetic.h"

namespace velt::rcx {

namespace {

qint16 wrap(qint32 value) { return static_cast<qint16>(static_cast<quint16>(value & 0xFFFF)); }

bool fits(qint32 value) { return value == wrap(value); }


qint16 absolute(qint16 value) { return value == -32768 ? 32767 : wrap(value < 0 ? -qint32(value) : value); }

// V := V x scale / divisor, with the brick's wrapping product; the divisors are the constants 10
// and 90, and C++ divides towards zero as the brick does.
struct Scaled {
    qint16 value;
    bool wrapped;
};
Scaled scale(qint16 value, qint16 scale, qint16 divisor)
{
    const qint32 product = qint32(value) * scale;
    return {wrap(wrap(product) / divisor), !fits(product)};
}

// The loops that bring an angle or heading into a range: while above, take a turn off; while
// below, add one. Sums of values within the brick's range never wrap here.
qint16 wrapAbove(qint16 value, qint16 limit)
{
    while (value > limit)
        value = wrap(value - 360);
    return value;
}
qint16 wrapBelow(qint16 value, qint16 limit)
{
    while (value < limit)
        value = wrap(value + 360);
    return value;
}

MotorRun signedRun(Scaled s, Motion positive, Motion negative)
{
    return s.value < 0 ? MotorRun{negative, absolute(s.value), s.wrapped} : MotorRun{positive, s.value, s.wrapped};
}

} // namespace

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

MotorRun ResidentArithmetic::Forward(qint16 centimetres)
{
    return signedRun(scale(centimetres, driveScale(), 10), Motion::Ahead, Motion::Backwards);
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
MotorRun ResidentArithmetic::turn(qint16 degrees, bool left)
{
    const qint16 angle = wrapBelow(wrapAbove(degrees, 180), -180);
    heading_ = wrap(left ? heading_ - angle : heading_ + angle);
    heading_ = wrapBelow(wrapAbove(heading_, 360), 0);
    const Motion forwards = left ? Motion::LeftTurn : Motion::RightTurn;
    const Motion backwards = left ? Motion::RightTurn : Motion::LeftTurn;
    return signedRun(scale(angle, turnScale(), 90), forwards, backwards);
}

// DIRECTION: the target into 0..360; the turn from the heading, once into -180..180 each way,
// positive clockwise. Tobo 1 takes the sense from the scaled turn, Tobo 2 from the turn before
// scaling (the two differ only when the product wraps).
MotorRun ResidentArithmetic::Direction(qint16 heading)
{
    const qint16 target = wrapBelow(wrapAbove(heading, 360), 0);
    qint16 change = wrap(target - heading_);
    heading_ = target;
    if (change > 180)
        change = wrap(change - 360);
    if (change < -180)
        change = wrap(change + 360);
    const Scaled s = scale(change, turnScale(), 90);
    if (model_ == RobotModel::Tobo1)
        return signedRun(s, Motion::RightTurn, Motion::LeftTurn);
    return {change < 0 ? Motion::LeftTurn : Motion::RightTurn, absolute(s.value), s.wrapped};
}

} // namespace velt::rcx
