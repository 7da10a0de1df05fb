// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "parameters.h"
#include "resident_programs.h"

namespace velt::rcx {

// A product or sum as the brick's 16-bit signed variables hold it: wrapped.
inline qint16 Wrap16(qint32 value)
{
    return static_cast<qint16>(static_cast<quint16>(value & 0xFFFF));
}

// What one call of a resident subroutine makes the motors do. Ahead and Backwards run the wheels
// against each other, the turns run both the same way on the spot.
enum class Motion { Ahead, Backwards, LeftTurn, RightTurn };

struct MotorRun {
    Motion motion = Motion::Ahead;
    // Hundredths of a second for Tobo 1, rotation-sensor impulses for Tobo 2; never negative.
    qint16 amount = 0;
    // The product of the argument and the calibration left the 16-bit range and wrapped, so the
    // amount (and maybe the sense) has little to do with what was asked.
    bool wrapped = false;
    // Instructions the subroutine runs before it switches the motors on: its arithmetic, the
    // passes of the loops that bring an angle or heading into range, the directions, and for
    // Tobo 2 the sensor's reset. The brick runs 3 a millisecond.
    int setupInstructions = 0;
};

// The arithmetic of the resident subroutines as the brick runs it: every variable is 16-bit
// signed, every product and sum wraps, a quotient is truncated towards zero, the absolute value
// of -32768 is 32767. The heading (variable 7) is
// the one thing a call leaves behind for the next; it is the commanded heading in whole degrees,
// not where the robot really faces.
class ResidentArithmetic {
public:
    ResidentArithmetic(RobotModel model, const Calibration &calibration);

    // The downloaded task sets the heading to 0 before its first call.
    void startTask() { heading_ = 0; }

    MotorRun Forward(qint16 centimetres);
    MotorRun Left(qint16 degrees);
    MotorRun Right(qint16 degrees);
    MotorRun Direction(qint16 heading);

    qint16 heading() const { return heading_; }  // degrees, 0..360
    RobotModel model() const { return model_; }
    const Calibration &calibration() const { return calibration_; }

    // The calibration value that scales a drive (variable 2 or 4) and a turn (3 or 5).
    qint16 driveScale() const;
    qint16 turnScale() const;

private:
    MotorRun turn(qint16 degrees, bool left);

    RobotModel model_;
    Calibration calibration_;
    qint16 heading_ = 0;
};

}  // namespace velt::rcx
