// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "parameters.h"

#include <QCoreApplication>

#include "command_list.h"

#include <QCoreApplication>
#include <limits>

namespace velt::rcx {

// Moves the four calibration values between the brick and the parameters dialog, and supplies the
// dialog's texts. Reading and writing both follow CalibrationVariables, so index i means the same
// variable in each direction, and both stop at the first unanswered operation.
std::optional<Calibration> ReadCalibration(BrickOperations &brick)
{
    Calibration values{};
    for (std::size_t i = 0; i < CalibrationVariables.size(); ++i) {
        values[i] = brick.PollValue(Source::Variable, CalibrationVariables[i]);
        // Asked after each poll, before the next one replaces the answer.
        if (!brick.lastCommandAnswered())
            return std::nullopt;
    }
    return values;
}

bool WriteCalibration(BrickOperations &brick, const Calibration &values)
{
    for (std::size_t i = 0; i < CalibrationVariables.size(); ++i) {
        // Values confirmed before a failure stay on the brick: if the third fails, variables 2 and
        // 3 are already set.
        if (!brick.SetVariable(CalibrationVariables[i], Source::Constant, values[i]))
            return false;
    }
    return true;
}

QString NotAnInteger()
{
    return QCoreApplication::translate("velt::rcx::Parameters", "must be an integer");
}

QString OutOfBrickRange()
{
    return QCoreApplication::translate("velt::rcx::Parameters", "must be between -32768 and 32767");
}

CalibrationInput ReadCalibrationInput(QStringView text)
{
    // Only spaces are skipped: "  50" is parsed from index 2.
    qsizetype start = 0;
    while (start < text.size() && text[start] == QLatin1Char(' '))
        ++start;
    // Parsed wider than a variable, so that 40000 gets the range message instead of turning into
    // -25536.
    const auto value = TextToInt(text.mid(start));
    if (!value)
        return {std::nullopt, NotAnInteger()};
    // The brick's variables are 16-bit: a larger value would arrive as its low 16 bits.
    if (*value < std::numeric_limits<qint16>::min() || *value > std::numeric_limits<qint16>::max())
        return {std::nullopt, OutOfBrickRange()};
    return {static_cast<qint16>(*value), {}};
}

QString CalibrationSourceText(CalibrationSource source)
{
    // Without a default, compilers can warn when a new source lacks a text.
    switch (source) {
    case CalibrationSource::InstallDefaults:
        return QCoreApplication::translate("Calibration", "as an install sets them");
    case CalibrationSource::Installed:
        return QCoreApplication::translate("Calibration", "set by the install");
    case CalibrationSource::ReadFromBrick:
        return QCoreApplication::translate("Calibration", "read from the brick");
    case CalibrationSource::WrittenToBrick:
        return QCoreApplication::translate("Calibration", "written to the brick");
    case CalibrationSource::Remembered:
        return QCoreApplication::translate("Calibration", "kept from an earlier session");
    }
    return {};
}

}  // namespace velt::rcx
