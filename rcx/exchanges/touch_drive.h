// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// FORWARD UNTIL TOUCH on the brick: task 1 drives the motors itself, with the firmware's own
// reading of the touch sensor on input 3, so the resident programs stay as they are. It tells the
// model by input 1, which Tobo 2's main task sets to its rotation sensor before it starts task 1:
// Tobo 2 counts the limit in the sensor's impulses, as its FORWARD does; Tobo 1 in tenths of a
// second on timer 0 from its calibration for 10 cm. The limit comes first, and a press of the
// sensor ends the drive at the next pass of the loop.

#include "brick_operations.h"
#include "bumper.h"
#include "parameters.h"
#include "resident_arithmetic.h"
#include "resident_programs.h"

namespace velt::rcx {

// Input 3, which the downloaded task sets to a touch sensor (boolean mode) before its first drive.
inline constexpr qint16 TouchInput = robots::TouchSensorInput;
inline constexpr qint16 TouchTimer = 0;

// The drive's instructions, from the limit put into variable 0 to the motors off.
void RecordTouchDrive(BrickOperations &brick, qint16 limit);

// What the drive's arithmetic makes of the limit on the brick: the sense, and the bound in
// variable 0 that the loop counts to, in 16 bits (wrapping as the brick does): tenths of a second
// (Tobo 1, rounded) or impulses (Tobo 2). A bound of 0 or below ends the drive at its first test.
struct TouchDriveRun {
    Motion motion = Motion::Ahead;
    qint16 bound = 0;
    bool wrapped = false;
};
TouchDriveRun TouchDriveOf(RobotModel model, const Calibration &calibration, qint16 limit);

// The shape of the drive's code, instruction by instruction, for a clock that runs it as the
// brick does (robotpath/task_clock.h): the instructions before the motors go on (the limit, the
// directions, the model's test, its arithmetic, Tobo 2's sensor reset or Tobo 1's timer, which is
// cleared by the last of them); then one pass of the loop after another, each its test of the
// limit first; the pass that reads the sensor pressed sets the bound to 0, so the test after it
// ends the loop; after that test, what runs before the motors go off.
struct TouchLoop {
    int pass = 0;        // instructions a pass, when the sensor is not pressed
    int countRead = -1;  // Tobo 2: the instruction of a pass that reads the impulses
    int touchRead = 0;   // the instruction of a pass that reads the touch sensor
    int beforeOff = 0;   // instructions between the test that ends the loop and the motors off
};
inline constexpr int TouchDriveSetup = 8;
TouchLoop TouchLoopOf(RobotModel model);

}  // namespace velt::rcx
