// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "download.h"

#include "command_walker.h"
#include "download_error.h"

#include <QCoreApplication>
#include <limits>

namespace velt::rcx {

namespace {

// Turns a decoded command list into the operations of a downloaded task, and handles what follows
// the transfer. RecordDownload checks the arguments before its first operation, so a refused list
// issues nothing. A CommandWalker then yields the steps, which become subroutine calls, pen runs
// or loop brackets; every conversion on the way relies on that first check. RunSlot and
// ReportDownloadDone come after the transfer, to start the program and to answer its outcome.
inline constexpr qint16 SuccessSound = 3;

// A missing value and one out of range give the same empty result: 32767 passes, 32768 does not.
std::optional<qint16> BrickNumber(std::optional<qint32> value)
{
    if (!value || *value < std::numeric_limits<qint16>::min() || *value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(*value);
}

// Test the result for presence, not for its value: Forward is subroutine 0. TakesArgument relies
// on this, so a kind added here has its argument checked as well.
std::optional<qint16> MovementSubroutine(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Forward:
        return Subroutine::Forward;
    case CommandKind::Left:
        return Subroutine::Left;
    case CommandKind::Right:
        return Subroutine::Right;
    case CommandKind::Mission:
        return Subroutine::Mission;
    case CommandKind::Direction:
        return Subroutine::Direction;
    default:
        return std::nullopt;
    }
}

// Loops are told by the kind alone: the nesting number plays no part on the brick.
bool TakesArgument(CommandKind kind)
{
    return MovementSubroutine(kind) || kind == CommandKind::Repeat;
}

// Entries count from 1. One bad argument, such as a REPEAT of 40000, refuses the whole list.
bool Downloadable(const DecodedCommands &commands)
{
    for (int i = 1; i <= commands.count(); ++i) {
        const Command &c = commands.at(i);
        if (TakesArgument(c.kind) && !BrickNumber(c.argument))
            return false;
    }
    return true;
}

// One run of motor B against the pen's stop: forwards lowers the pen, in reverse lifts it.
void RunPen(BrickOperations &brick, bool lower)
{
    const QString output = QString::fromLatin1(PenOutput);
    if (lower)
        brick.SetDirectionOne(output);
    else
        brick.SetDirectionTwo(output);
    // The direction is set before the motor starts, and the wait is recorded between on and off,
    // so the run's length is kept by the task itself.
    brick.MotorsOn(output);
    brick.WaitTime(Source::Constant, PenRunHundredths);
    brick.MotorsOff(output);
}

}  // namespace

bool Downloadable(const CommandList &list)
{
    return Downloadable(DecodedCommands(list));
}

bool RecordDownload(BrickOperations &brick, const CommandList &list, qint16 slot)
{
    const DecodedCommands commands(list);
    if (!Downloadable(commands))
        return false;
    brick.SelectProgram(slot);
    brick.OpenTask(DownloadedTask);
    brick.SetVariable(HeadingVariable, Source::Constant, 0);
    if (UsesPen(commands)) {
        brick.SetMotorPower(QString::fromLatin1(PenOutput), Source::Constant, PenPower);
        RunPen(brick, true);
    }
    // The brick runs the loops itself: the task is the list as written.
    CommandWalker walker(commands, WalkOrder::AsWritten);
    for (WalkStep step = walker.next(); step.event != WalkEvent::End; step = walker.next()) {
        const Command &c = commands.at(step.entry);
        // Operations issued from here on belong to this entry, until the next step names another.
        brick.setSource(PlaceOf(list, step.entry));
        switch (step.event) {
        case WalkEvent::Act:
            if (const auto subroutine = MovementSubroutine(c.kind)) {
                // The dereference relies on the Downloadable check above.
                brick.SetVariable(ArgumentVariable, Source::Constant, *BrickNumber(c.argument));
                brick.CallSubroutine(*subroutine);
            } else if (IsPen(c)) {
                RunPen(brick, c.kind == CommandKind::PenDown);
            }
            break;
        case WalkEvent::Loop:
            brick.OpenLoop(Source::Constant, *BrickNumber(c.argument));
            break;
        case WalkEvent::LoopLeft:
            brick.CloseLoop();
            break;
        case WalkEvent::Passed:
        case WalkEvent::NextPass:
        case WalkEvent::NegativeCount:
        case WalkEvent::End:
            break;
        }
    }
    // Without this, closing the task would be attributed to the last entry.
    brick.setSource({});
    brick.CheckRoomBeforeTransfer();
    brick.CloseTask();
    return true;
}

bool RunSlot(BrickOperations &brick, qint16 slot)
{
    // An unconfirmed selection stops here; otherwise the program of another slot could start.
    return brick.SelectProgram(slot) && brick.StartTask(MainTask);
}

std::optional<QString> ReportDownloadDone(BrickOperations &brick, qint16 errorCode, qint16 downloadNo)
{
    if (errorCode == 0) {
        brick.PlayBrickSound(SuccessSound);
        return std::nullopt;
    }
    // Other failures, and a NoRoom without a text, get the general message.
    if (errorCode == DownloadError::NoRoom && !brick.RefusalText().isEmpty())
        return brick.RefusalText();
    return QCoreApplication::translate("velt::rcx::Download", "An error occured while transmitting task ")
         + QString::number(downloadNo);
}

QString CommunicationProblem()
{
    return QCoreApplication::translate("velt::rcx::Download", "Communicationproblem");
}

}  // namespace velt::rcx
