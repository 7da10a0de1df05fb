// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "robot_path.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <optional>
#include <variant>

namespace veltc {

// --robot tobo1|tobo2, --calibration A,B,C,D and --battery MV, shared by path and draw.
struct RobotOptionNames {
    QCommandLineOption robot{QStringLiteral("robot"), {}, QStringLiteral("tobo1|tobo2")};
    QCommandLineOption calibration{QStringLiteral("calibration"), {}, QStringLiteral("A,B,C,D")};
    QCommandLineOption battery{QStringLiteral("battery"), {}, QStringLiteral("MV")};

    void addTo(QCommandLineParser &parser) const { parser.addOptions({robot, calibration, battery}); }
};

// The robot the options ask for, nothing without --robot, or the message for a bad value. The
// calibration is the brick's variables 2 to 5 (an install's 50,90,32,25 when not given); the
// battery the brick's voltage in millivolts (8900 when not given).
using RobotChoice = std::variant<std::optional<velt::RobotPathOptions>, QString>;
RobotChoice ReadRobotOptions(const QCommandLineParser &parser, const RobotOptionNames &names);

}  // namespace veltc
