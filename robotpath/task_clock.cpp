// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "task_clock.h"

#include <cmath>

namespace velt {

namespace {

// The sensor's count after the motors ran that many milliseconds: the virtual brick counts whole
// impulses with a millionth's allowance for the sums of its millisecond steps.
qint64 countAfter(qint64 milliseconds, double impulsesPerMillisecond)
{
    return qint64(std::trunc(double(milliseconds) * impulsesPerMillisecond + 1e-6));
}

// The first millisecond of running after which the sensor has counted the impulses.
qint64 millisecondsToCount(qint16 impulses, double impulsesPerMillisecond)
{
    qint64 ms = qint64(std::ceil(impulses / impulsesPerMillisecond));
    while (ms > 0 && countAfter(ms - 1, impulsesPerMillisecond) >= impulses)
        --ms;
    while (countAfter(ms, impulsesPerMillisecond) < impulses)
        ++ms;
    return ms;
}

}  // namespace

void TaskClock::wait(qint16 hundredths)
{
    if (hundredths > 0)
        position_ = (millisecond() + 10LL * hundredths) * InstructionsPerMillisecond;
    else
        run(1);
}

qint64 TaskClock::call(const rcx::MotorRun &motorRun, rcx::RobotModel model, double impulsesPerMillisecond)
{
    run(2 + motorRun.setupInstructions);
    const qint64 on = millisecond();
    run(1);
    if (model == rcx::RobotModel::Tobo1)
        wait(motorRun.amount);
    else
        sensorLoop(motorRun.amount, on, impulsesPerMillisecond);
    const qint64 off = millisecond();
    run(2);
    return off - on;
}

qint64 TaskClock::motorRun(qint16 hundredths)
{
    run(1);
    const qint64 on = millisecond();
    run(1);
    wait(hundredths);
    const qint64 off = millisecond();
    run(1);
    return off - on;
}

// The loop tests the count, reads the sensor, takes its absolute value and jumps back: four
// instructions a pass, from a count of 0 (a count of 0 ends it at its first test).
void TaskClock::sensorLoop(qint16 impulses, qint64 motorsOn, double impulsesPerMillisecond)
{
    constexpr int Pass = 4;
    if (impulses <= 0 || !(impulsesPerMillisecond > 0)) {
        run(1);
        return;
    }
    const qint64 firstTest = position_;
    // The first read in the millisecond the count is reached, or later.
    const qint64 readAt =
        (motorsOn + millisecondsToCount(impulses, impulsesPerMillisecond)) * InstructionsPerMillisecond;
    const qint64 passes = std::max<qint64>(0, (readAt - (firstTest + 1) + Pass - 1) / Pass);
    // That read, the absolute value, the jump, and the test that ends the loop.
    position_ = firstTest + 1 + Pass * passes + 4;
}

}  // namespace velt
