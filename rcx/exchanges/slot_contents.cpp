// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "slot_contents.h"

#include "calling_convention.h"

#include <QCoreApplication>

#include <array>

namespace velt::rcx {

namespace {

// The bytes of the pieces an install stores (task 0, subroutines 0, 1, 2, 4), as the standard
// firmware's bytecode of resident_programs.cpp takes them; held against velt-brick's memory map
// after an install by tst_veltc_brick (a Download into either slot is not warned of).
struct MainProgramSizes {
    int task0;
    // In the order of MainProgramSubroutines, not indexed by subroutine number: the last entry
    // belongs to subroutine 4.
    std::array<int, 4> subroutines;
};
constexpr MainProgramSizes Tobo1Sizes{6, {40, 97, 97, 103}};
// Task 0 is 6 bytes longer than Tobo 1's because it also sets the sensor kind, and each subroutine
// 22 longer because its closing move counts impulses. A change to the recorded operations can
// change these numbers.
constexpr MainProgramSizes Tobo2Sizes{12, {62, 119, 119, 125}};

// Compares the five sizes, not the contents. Task 1 plays no part, so a downloaded program there
// does not alter the answer.
bool Holds(const SlotPieces &pieces, const MainProgramSizes &sizes)
{
    if (pieces.tasks[MainTask] != sizes.task0)
        return false;
    for (std::size_t i = 0; i < MainProgramSubroutines.size(); ++i) {
        if (pieces.subroutines[std::size_t(MainProgramSubroutines[i])] != sizes.subroutines[i])
            return false;
    }
    return true;
}

}  // namespace

SlotProgram MainProgramOf(const SlotPieces &pieces)
{
    if (Holds(pieces, Tobo1Sizes))
        return SlotProgram::Tobo1;
    if (Holds(pieces, Tobo2Sizes))
        return SlotProgram::Tobo2;
    // Reached when neither set of sizes fits. Size 0 counts as absent, so a lone subroutine 2 of
    // 97 bytes makes the slot Unknown; None needs all five to be 0.
    bool anyMainPiece = pieces.tasks[MainTask] != 0;
    for (const qint16 subroutine : MainProgramSubroutines)
        anyMainPiece = anyMainPiece || pieces.subroutines[subroutine] != 0;
    return anyMainPiece ? SlotProgram::Unknown : SlotProgram::None;
}

std::optional<RobotModel> ModelOf(SlotProgram program)
{
    switch (program) {
    case SlotProgram::Tobo1:
        return RobotModel::Tobo1;
    case SlotProgram::Tobo2:
        return RobotModel::Tobo2;
    default:
        return std::nullopt;
    }
}

// An empty result means the brick gave no sizes, unlike None, which is a slot read and found
// without main program pieces.
std::optional<SlotProgram> ReadSlotProgram(BrickOperations &brick, qint16 slot)
{
    const std::optional<SlotPieces> pieces = brick.slotPieces(slot);
    if (!pieces)
        return std::nullopt;
    return MainProgramOf(*pieces);
}

// Slot numbers are shown one higher than they are held: slot 0 reads as Slot 1.
QString SlotWarning(SlotProgram program, qint16 slot)
{
    switch (program) {
    case SlotProgram::None:
        return QCoreApplication::translate("SlotContents",
                                           "Slot %1 holds no main program: the robot would not move. "
                                           "Install Mainprogram Tobo 1 or Tobo 2 into it first.")
            .arg(slot + 1);
    case SlotProgram::Unknown:
        return QCoreApplication::translate(
                   "SlotContents", "Slot %1 holds neither Mainprogram Tobo 1 nor Tobo 2: the robot may not "
                                   "move. Install one of them into it first.")
            .arg(slot + 1);
    default:
        return {};
    }
}

}  // namespace velt::rcx
