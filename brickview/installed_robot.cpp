// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "installed_robot.h"

#include "brick.h"
#include "calling_convention.h"

namespace velt {

namespace {

// Tells from stored piece sizes which model's main program has arrived and rebuilds the robot to
// match. follow() compares each slot's storage counts with those of its last look, turns the sizes
// in a changed slot into a model through PiecesOf, and lets ModelOfRobot decide whether the robot
// is still a standard one that may be replaced. The counts it remembers carry over between calls,
// so one install is acted on once.
rcx::SlotPieces PiecesOf(const brick::ProgramSlot &slot)
{
    rcx::SlotPieces pieces;
    for (std::size_t n = 0; n < slot.tasks.size(); ++n)
        pieces.tasks[n] = slot.tasks[n] ? int(slot.tasks[n]->size()) : 0;
    for (std::size_t n = 0; n < slot.subroutines.size(); ++n)
        pieces.subroutines[n] = slot.subroutines[n] ? int(slot.subroutines[n]->size()) : 0;
    return pieces;
}

}  // namespace

robots::WheelRobot RobotOfModelOn(const brick::Brick &brick, rcx::RobotModel model)
{
    return robots::OnBattery(model == rcx::RobotModel::Tobo1 ? robots::Tobo1Robot() : robots::Tobo2Robot(),
                             brick.settings().batteryMillivolts);
}

std::optional<rcx::RobotModel> ModelOfRobot(const brick::Brick &brick)
{
    for (const rcx::RobotModel model : {rcx::RobotModel::Tobo1, rcx::RobotModel::Tobo2}) {
        if (brick.robot().settings() == RobotOfModelOn(brick, model))
            return model;
    }
    return std::nullopt;
}

InstalledRobot::InstalledRobot(brick::Brick &brick)
    : brick_(brick)
{
}

std::optional<rcx::RobotModel> InstalledRobot::follow()
{
    std::optional<rcx::RobotModel> arrived;
    const brick::Firmware &firmware = brick_.firmware();
    const int selected = firmware.selectedSlot();
    for (int slot = 0; slot < int(mainPiecesSeen_.size()); ++slot) {
        qint64 stored = firmware.timesStored(slot, brick::PieceKind::Task, rcx::MainTask);
        for (const qint16 subroutine : rcx::MainProgramSubroutines)
            stored += firmware.timesStored(slot, brick::PieceKind::Subroutine, subroutine);
        // The new count is remembered even when the slot yields no model below, so a half-finished
        // install is looked at again as soon as its next piece raises the count.
        if (std::exchange(mainPiecesSeen_[std::size_t(slot)], stored) == stored)
            continue;
        const std::optional<rcx::RobotModel> model =
            rcx::ModelOf(rcx::MainProgramOf(PiecesOf(firmware.programSlot(slot))));
        // The first changed slot wins unless the selected one changed too: with slots 0 and 3 both
        // new, slot 3 counts if it is selected, otherwise slot 0.
        if (model && (!arrived || slot == selected))
            arrived = model;
    }
    const std::optional<rcx::RobotModel> built = ModelOfRobot(brick_);
    if (!arrived || !built || *built == *arrived)
        return std::nullopt;
    brick_.robot().setSettings(RobotOfModelOn(brick_, *arrived));
    return arrived;
}

}  // namespace velt
