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

// The first pass k (0, 1, ...) of a loop whose passes begin at first + pass * k whose instruction
// at offset runs in the millisecond ms or later.
qint64 firstPassAt(qint64 first, int pass, int offset, qint64 ms)
{
    const qint64 needed = ms * InstructionsPerMillisecond - first - offset;
    return needed <= 0 ? 0 : (needed + pass - 1) / pass;
}

}  // namespace

qint64 TaskClock::touchDrive(rcx::RobotModel model, qint16 bound, std::optional<qint64> pressedAfter,
                             double impulsesPerMillisecond)
{
    const rcx::TouchLoop loop = rcx::TouchLoopOf(model);
    // Tobo 1 clears its timer with the last instruction before the motors go on.
    const qint64 cleared = (position_ + rcx::TouchDriveSetup - 1) / InstructionsPerMillisecond;
    run(rcx::TouchDriveSetup);
    const qint64 on = millisecond();
    run(1);
    const qint64 first = position_;
    // The pass whose test ends the loop at its limit: Tobo 1's timer counted the bound in tenths,
    // or the test after the first read of Tobo 2's sensor that counted it. (A sensor that never
    // counts is taken to end it at once, as a FORWARD's loop is.)
    qint64 limitPass = 0;
    if (bound > 0 && model == rcx::RobotModel::Tobo1)
        limitPass = firstPassAt(first, loop.pass, 0, cleared + 100LL * bound);
    else if (bound > 0 && impulsesPerMillisecond > 0)
        limitPass = 1
                  + firstPassAt(first, loop.pass, loop.countRead,
                                on + millisecondsToCount(bound, impulsesPerMillisecond));
    // The pass that reads the sensor pressed sets the bound to 0 and jumps back to the test,
    // which ends the loop.
    qint64 endingTest = first + loop.pass * limitPass;
    if (pressedAfter) {
        const qint64 touchPass = firstPassAt(first, loop.pass, loop.touchRead, on + *pressedAfter);
        if (touchPass < limitPass)
            endingTest = first + loop.pass * touchPass + loop.pass + 1;
    }
    position_ = endingTest + 1 + loop.beforeOff;
    const qint64 off = millisecond();
    run(1);
    return off - on;
}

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
