// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "rcx_protocol.h"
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

// The virtual robot follows the main program installed: once the pieces of Mainprogram Tobo 1 or
// Tobo 2 land in a slot (told by their sizes, slot_contents.h; a Download stores task 1 alone and
// is none), a robot built as the other model's becomes this one's, as a teacher would put the model
// whose program was installed on the floor; a robot whose settings were changed on purpose stays
// as it is, and so does the robot a pupil chose in the Robot menu until the next install. Whoever
// installed it (VELT, veltc, nqc), and a memory put back at the start (the selected slot counts
// first).
class InstalledRobot {
public:
    explicit InstalledRobot(brick::Brick &brick);

    // Looks at the slots that received pieces of a main program since the last look (after the
    // brick heard something); the model the robot became, if it did.
    std::optional<rcx::RobotModel> follow();

private:
    brick::Brick &brick_;
    // How often each slot's main program pieces (task 0, subroutines 0, 1, 2, 4) were stored, at
    // the last look: a Download, which stores task 1 only, is no install.
    std::array<qint64, rcx::ProgramSlots> mainPiecesSeen_{};
};

}  // namespace velt
