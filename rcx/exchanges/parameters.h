// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_operations.h"
#include "calling_convention.h"

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

namespace velt::rcx {

// The calibration of the resident programs, in the order of CalibrationVariables
// (calling_convention.h): the time of a 10 cm course and of a 90 degree turn for Tobo 1
// (hundredths of a second), the impulses per 10 cm and per 90 degrees for Tobo 2.
using Calibration = std::array<qint16, 4>;

// Where the calibration that VELT works with came from, as the robot path's sentence tells it.
enum class CalibrationSource {
    InstallDefaults,  // no brick seen yet: what an install sets
    Installed,        // an install from this window set the model's two values
    ReadFromBrick,    // read from the brick (Install > Parameter, Download)
    WrittenToBrick,   // written by Install > Parameter
    Remembered,       // kept from an earlier session
};

// "read from the brick", "set by the install", ...: the end of "values 50 and 90 ...".
QString CalibrationSourceText(CalibrationSource source);

// Reads variables 2, 3, 4 and 5, in that order. At the first read the brick does not answer, the
// result is nothing: an unanswered poll reads 0, which is no value of the brick's.
std::optional<Calibration> ReadCalibration(BrickOperations &brick);

// Sets variables 2, 3, 4 and 5, in that order, to constants. Stops at the first one the brick does
// not confirm and returns false, so that a brick that stopped answering is reported, not ignored.
bool WriteCalibration(BrickOperations &brick, const Calibration &values);

// An input of the parameters dialog read as a value for a brick variable: optional leading spaces,
// then a whole number as the command language writes one (decimal with an optional sign, or "$"
// and hexadecimal digits, 32 bits). Nothing may follow the digits, not even a space.
struct CalibrationInput {
    std::optional<qint16> value;
    QString error;  // when there is no value: the message for the pupil
};
CalibrationInput ReadCalibrationInput(QStringView text);

// The two refusals of ReadCalibrationInput: "must be an integer", "must be between -32768 and 32767".
QString NotAnInteger();
QString OutOfBrickRange();

}  // namespace velt::rcx
