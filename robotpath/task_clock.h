// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "resident_arithmetic.h"

#include <QtGlobal>

namespace velt {

// The brick runs 3 instructions of a task a millisecond (the virtual brick's default, held equal
// in a test).
inline constexpr int InstructionsPerMillisecond = 3;

// The downloaded task's clock as the brick keeps it: an instruction at a time, 3 a millisecond; a
// wait of n hundredths resumes at the start of the millisecond 10 n later, a wait of 0 goes on at
// once. The robot moves in the milliseconds between the one that switched the motors on and the
// one that switches them off.
class TaskClock {
public:
    void run(qint64 instructions) { position_ += instructions; }
    void wait(qint16 hundredths);

    // The millisecond in which the next instruction runs, from the task's start.
    qint64 millisecond() const { return position_ / InstructionsPerMillisecond; }

    // One subroutine call as a resident program runs it: the argument and the call, the
    // subroutine's own instructions, the motors on, the wait (Tobo 1) or the sensor loop (Tobo 2,
    // counting impulsesPerMillisecond while the motors run), the motors off and the return. The
    // milliseconds the motors ran.
    qint64 call(const rcx::MotorRun &run, rcx::RobotModel model, double impulsesPerMillisecond);

    // A call of a subroutine that no resident program defines (MISSION): the argument and the call.
    void callUndefined() { run(2); }

    // The task's own run of a motor for the pen: its direction, on, the wait, off. The
    // milliseconds the motor ran.
    qint64 motorRun(qint16 hundredths);

private:
    void sensorLoop(qint16 impulses, qint64 motorsOn, double impulsesPerMillisecond);

    qint64 position_ = 0;  // instructions since the task's start, at 3 a millisecond
};

}  // namespace velt
