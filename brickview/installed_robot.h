// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "resident_programs.h"
#include "slot_contents.h"
#include "tobo_robots.h"

#include <array>
#include <optional>

namespace velt {

namespace brick {
class Brick;
}

// The robot of a model as the brick's battery drives it.
robots::WheelRobot RobotOfModelOn(const brick::Brick &brick, rcx::RobotModel model);
// The model the brick's robot is built as; none once its settings changed it.
std::optional<rcx::RobotModel> ModelOfRobot(const brick::Brick &brick);

// The virtual robot follows the main program installed: once a slot comes to hold Mainprogram
// Tobo 1 or Tobo 2 (told by the sizes of its pieces, slot_contents.h), a robot built as the other
// model's becomes this one's, as a teacher would put the model whose program was installed on the
// floor; a robot whose settings were changed on purpose stays as it is. Whoever installed it (VELT,
// veltc, nqc), and a memory put back at the start (the selected slot counts first).
class InstalledRobot {
public:
    explicit InstalledRobot(brick::Brick &brick);

    // Looks at the slots after the brick heard something; the model the robot became, if it did.
    std::optional<rcx::RobotModel> follow();

private:
    brick::Brick &brick_;
    std::array<rcx::SlotProgram, 5> seen_;
};

}  // namespace velt
