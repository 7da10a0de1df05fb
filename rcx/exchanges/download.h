// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_operations.h"
#include "calling_convention.h"
#include "command_list.h"

#include <QString>

#include <optional>

namespace velt::rcx {

// True when every entry that Download turns into operations has an argument the brick can hold
// (a number from -32768 to 32767). A list that passed the check always has.
bool Downloadable(const CommandList &list);

// Download after a successful probe: task 1 of the slot (0..4), which sets the heading to 0 (and,
// for a program that lifts or lowers the pen, motor B's power, and lowers the pen) and then, entry
// by entry, puts each movement's argument into variable 0 and calls its subroutine, runs motor B
// for PENUP and PENDOWN; a REPEAT opens a counted loop and a "]" closes the innermost one. Closing
// the task hands it to the brick control for transfer. Issues nothing and returns false when the
// list is not Downloadable.
bool RecordDownload(BrickOperations &brick, const CommandList &list, qint16 slot);

// After a Download has landed: the slot (0..4) selected and its program started, as the brick's
// Run button starts the slot shown (task 0, which the main program makes start task 1). False
// when the brick did not confirm both.
bool RunSlot(BrickOperations &brick, qint16 slot);

// The answer to a transfer's outcome, for Download and the installs alike: success makes the brick
// play sound 3; a failure gives the message for the pupil ("An error occured while transmitting
// task " and the number the brick control reported).
std::optional<QString> ReportDownloadDone(BrickOperations &brick, qint16 errorCode, qint16 downloadNo);

// The message of every exchange that finds no brick, or a brick that stops answering.
QString CommunicationProblem();

}  // namespace velt::rcx
