// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "operation_recorder.h"

namespace velt::rcx {

namespace {

// Writes each operation as a line of text instead of sending it. The public methods turn their
// arguments into strings and pass them to record, which stores the line with the current source
// place and works out the yes/no result. That result also stays in lastAnswered_ for callers of
// methods that return a number. Nothing is simulated: no variables, open blocks or running tasks
// are tracked, so operations are accepted in whatever order they come.
QString text(qint16 value)
{
    return QString::number(value);
}
// Outputs are quoted, numbers are not: the pen's output gives MotorsOn("1").
QString outputsText(const QString &outputs)
{
    return QLatin1Char('"') + outputs + QLatin1Char('"');
}

}  // namespace

// Joins name and arguments: "SetVariable" with 7, 2 and 0 becomes SetVariable(7, 2, 0), and an
// empty list leaves bare brackets, as in CloseLoop().
bool OperationRecorder::record(const char *operation, const QStringList &arguments)
{
    const QString line =
        QLatin1String(operation) + QLatin1Char('(') + arguments.join(QLatin1String(", ")) + QLatin1Char(')');
    // Both lists grow together, so an index means the same operation in each. The source place
    // stays in force until setSource changes it.
    lines_.append(line);
    sources_.append(source_);
    // With no answer function set, the operation succeeds. The line is stored before the function
    // is asked, so a refused operation still appears in the listing.
    lastAnswered_ = !answer_ || answer_(line);
    return lastAnswered_;
}

bool OperationRecorder::OpenLink()
{
    return record("OpenLink");
}
bool OperationRecorder::BrickAlive()
{
    return record("BrickAlive");
}
bool OperationRecorder::ProbeCheckFirst()
{
    return record("ProbeCheckFirst");
}
bool OperationRecorder::ProbeCheckSecond()
{
    return record("ProbeCheckSecond");
}

// The slot is ignored, and lastAnswered_ keeps the result of the last recorded operation.
std::optional<SlotPieces> OperationRecorder::slotPieces(qint16)
{
    return slotPieces_;
}

// The value is looked up by number alone; the source shows only in the line. A refused poll still
// returns the map's value, so a caller has to ask lastCommandAnswered, as ReadCalibration does.
qint16 OperationRecorder::PollValue(qint16 source, qint16 number)
{
    record("PollValue", {text(source), text(number)});
    const auto found = pollValues_.find(number);
    return found == pollValues_.end() ? 0 : found->second;
}

bool OperationRecorder::SetVariable(qint16 variable, qint16 source, qint16 value)
{
    return record("SetVariable", {text(variable), text(source), text(value)});
}

bool OperationRecorder::SelectProgram(qint16 slot)
{
    return record("SelectProgram", {text(slot)});
}
bool OperationRecorder::PlayBrickSound(qint16 sound)
{
    return record("PlayBrickSound", {text(sound)});
}

bool OperationRecorder::StartTask(qint16 task)
{
    return record("StartTask", {text(task)});
}

bool OperationRecorder::OpenTask(qint16 task)
{
    return record("OpenTask", {text(task)});
}

// The result is 0, DownloadError::None, even when the answer function refuses the line; the
// refusal shows only in lastCommandAnswered.
qint16 OperationRecorder::CloseTask()
{
    record("CloseTask");
    return 0;
}

bool OperationRecorder::OpenSubroutine(qint16 subroutine)
{
    return record("OpenSubroutine", {text(subroutine)});
}

// Reports its result as CloseTask does.
qint16 OperationRecorder::CloseSubroutine()
{
    record("CloseSubroutine");
    return 0;
}

bool OperationRecorder::CallSubroutine(qint16 subroutine)
{
    return record("CallSubroutine", {text(subroutine)});
}

bool OperationRecorder::LaunchTask(qint16 task)
{
    return record("LaunchTask", {text(task)});
}

bool OperationRecorder::OpenLoop(qint16 source, qint16 value)
{
    return record("OpenLoop", {text(source), text(value)});
}

// Not matched against OpenLoop: a surplus closing is written down like any other operation.
bool OperationRecorder::CloseLoop()
{
    return record("CloseLoop");
}

// The comparison stands between its two operands, each given as a source and a number; OpenIf
// keeps the same order.
bool OperationRecorder::OpenWhile(qint16 source1, qint16 number1, qint16 comparison, qint16 source2,
                                  qint16 number2)
{
    return record("OpenWhile",
                  {text(source1), text(number1), text(comparison), text(source2), text(number2)});
}

bool OperationRecorder::CloseWhile()
{
    return record("CloseWhile");
}

bool OperationRecorder::OpenIf(qint16 source1, qint16 number1, qint16 comparison, qint16 source2,
                               qint16 number2)
{
    return record("OpenIf", {text(source1), text(number1), text(comparison), text(source2), text(number2)});
}

bool OperationRecorder::ElseBranch()
{
    return record("ElseBranch");
}
bool OperationRecorder::CloseIf()
{
    return record("CloseIf");
}

// Only the line is kept: a later PollValue of this variable still returns what setPollValues gave.
bool OperationRecorder::AddToVariable(qint16 variable, qint16 source, qint16 value)
{
    return record("AddToVariable", {text(variable), text(source), text(value)});
}

bool OperationRecorder::SubtractFromVariable(qint16 variable, qint16 source, qint16 value)
{
    return record("SubtractFromVariable", {text(variable), text(source), text(value)});
}

bool OperationRecorder::MultiplyVariable(qint16 variable, qint16 source, qint16 value)
{
    return record("MultiplyVariable", {text(variable), text(source), text(value)});
}

bool OperationRecorder::DivideVariable(qint16 variable, qint16 source, qint16 value)
{
    return record("DivideVariable", {text(variable), text(source), text(value)});
}

bool OperationRecorder::SetVariableAbsolute(qint16 variable, qint16 source, qint16 value)
{
    return record("SetVariableAbsolute", {text(variable), text(source), text(value)});
}

bool OperationRecorder::MotorsOn(const QString &outputs)
{
    return record("MotorsOn", {outputsText(outputs)});
}
bool OperationRecorder::MotorsOff(const QString &outputs)
{
    return record("MotorsOff", {outputsText(outputs)});
}

bool OperationRecorder::SetDirectionOne(const QString &outputs)
{
    return record("SetDirectionOne", {outputsText(outputs)});
}

bool OperationRecorder::SetDirectionTwo(const QString &outputs)
{
    return record("SetDirectionTwo", {outputsText(outputs)});
}

bool OperationRecorder::SetMotorPower(const QString &outputs, qint16 source, qint16 value)
{
    return record("SetMotorPower", {outputsText(outputs), text(source), text(value)});
}

// Returns at once; the time is only written down.
bool OperationRecorder::WaitTime(qint16 source, qint16 value)
{
    return record("WaitTime", {text(source), text(value)});
}

bool OperationRecorder::SetSensorKind(qint16 input, qint16 kind)
{
    return record("SetSensorKind", {text(input), text(kind)});
}

bool OperationRecorder::ResetSensorValue(qint16 input)
{
    return record("ResetSensorValue", {text(input)});
}

}  // namespace velt::rcx
