// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_line.h"

#include "robot_path.h"

#include <optional>
#include <variant>

namespace veltc {

// The robot that --robot tobo1|tobo2, --calibration A,B,C,D and --battery MV ask for (the rows
// of every command that follows the robot's path), nothing without --robot, or the message for
// a bad value. The calibration is the brick's variables 2 to 5 (an install's 50,90,32,25 when not
// given); the battery the brick's voltage in millivolts (8900 when not given).
using RobotChoice = std::variant<std::optional<velt::RobotPathOptions>, QString>;
RobotChoice ReadRobotOptions(const Arguments &arguments);

}  // namespace veltc
