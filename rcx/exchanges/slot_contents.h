// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_operations.h"
#include "resident_programs.h"

#include <QString>

#include <optional>

namespace velt::rcx {

// What a program slot holds for a downloaded program to run on: one of the two main programs,
// nothing of one, or pieces that are neither (an install cut short, another program).
enum class SlotProgram { Tobo1, Tobo2, None, Unknown };

// The main program whose pieces these are: task 0 and subroutines 0, 1, 2 and 4 of the sizes an
// install of that model stores. A slot without any of them holds none.
SlotProgram MainProgramOf(const SlotPieces &pieces);

// The model of a main program, when it is one.
std::optional<RobotModel> ModelOf(SlotProgram program);

// What the brick says of the slot (0..4) before a Download; nothing when it cannot tell.
std::optional<SlotProgram> ReadSlotProgram(BrickOperations &brick, qint16 slot);

// For a slot without a main program, the sentence that says so and what to do ("Slot 1 holds no
// main program: ..."); empty for a slot holding Tobo 1 or Tobo 2.
QString SlotWarning(SlotProgram program, qint16 slot);

}  // namespace velt::rcx
