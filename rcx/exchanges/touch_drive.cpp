// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "touch_drive.h"

#include "calling_convention.h"

#include <cstdlib>

namespace velt::rcx {

namespace {

// Tobo 2's main task sets input 1 to the rotation sensor; any kind above a light sensor's is it.
constexpr qint16 LightSensorKind = 3;

}  // namespace

void RecordTouchDrive(BrickOperations &brick, qint16 limit)
{
    brick.SetVariable(ArgumentVariable, Source::Constant, qint16(std::abs(limit)));
    if (limit < 0) {
        brick.SetDirectionOne("2");
        brick.SetDirectionTwo("0");
    } else {
        brick.SetDirectionTwo("2");
        brick.SetDirectionOne("0");
    }
    brick.OpenIf(Source::SensorType, RotationInput, Comparison::Greater, Source::Constant, LightSensorKind);
    // Tobo 2: impulses, as its FORWARD counts them.
    brick.MultiplyVariable(ArgumentVariable, Source::Variable, DriveImpulsesVariable);
    brick.DivideVariable(ArgumentVariable, Source::Constant, 10);
    brick.ResetSensorValue(RotationInput);
    brick.SetVariable(RotationCountVariable, Source::Constant, 0);
    brick.MotorsOn("02");
    brick.OpenWhile(Source::Variable, RotationCountVariable, Comparison::Less, Source::Variable,
                    ArgumentVariable);
    brick.SetVariable(RotationCountVariable, Source::SensorValue, RotationInput);
    brick.SetVariableAbsolute(RotationCountVariable, Source::Variable, RotationCountVariable);
    brick.OpenIf(Source::SensorValue, TouchInput, Comparison::Greater, Source::Constant, 0);
    brick.SetVariable(ArgumentVariable, Source::Constant, 0);
    brick.CloseIf();
    brick.CloseWhile();
    brick.ElseBranch();
    // Tobo 1: tenths of a second, rounded, from the hundredths its calibration gives 10 cm.
    brick.MultiplyVariable(ArgumentVariable, Source::Variable, DriveTimeVariable);
    brick.AddToVariable(ArgumentVariable, Source::Constant, 50);
    brick.DivideVariable(ArgumentVariable, Source::Constant, 100);
    brick.ClearTimer(TouchTimer);
    brick.MotorsOn("02");
    brick.OpenWhile(Source::Timer, TouchTimer, Comparison::Less, Source::Variable, ArgumentVariable);
    brick.OpenIf(Source::SensorValue, TouchInput, Comparison::Greater, Source::Constant, 0);
    brick.SetVariable(ArgumentVariable, Source::Constant, 0);
    brick.CloseIf();
    brick.CloseWhile();
    brick.CloseIf();
    brick.MotorsOff("02");
}

TouchDriveRun TouchDriveOf(RobotModel model, const Calibration &calibration, qint16 limit)
{
    const qint32 length = std::abs(qint32(limit));
    TouchDriveRun run;
    run.motion = limit < 0 ? Motion::Backwards : Motion::Ahead;
    if (model == RobotModel::Tobo2) {
        const qint32 product = length * calibration[2];
        run.wrapped = product != Wrap16(product);
        run.bound = Wrap16(Wrap16(product) / 10);
    } else {
        const qint32 product = length * calibration[0];
        const qint32 rounded = Wrap16(product) + 50;
        run.wrapped = product != Wrap16(product) || rounded != Wrap16(rounded);
        run.bound = Wrap16(Wrap16(rounded) / 100);
    }
    return run;
}

TouchLoop TouchLoopOf(RobotModel model)
{
    // Tobo 2: the test, the read of the impulses, their absolute value, the touch's test, the jump
    // back; the loop's end jumps over Tobo 1's part. Tobo 1: the test of the timer, the touch's
    // test, the jump back.
    return model == RobotModel::Tobo2 ? TouchLoop{5, 1, 3, 1} : TouchLoop{3, -1, 1, 0};
}

}  // namespace velt::rcx
