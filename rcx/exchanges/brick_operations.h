// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

namespace velt::rcx {

// Codes passed to the operations.
namespace Source {
inline constexpr qint16 Variable = 0;     // number = variable 0..31
inline constexpr qint16 Constant = 2;     // number = the value itself
inline constexpr qint16 SensorValue = 9;  // number = sensor input, 0 = the first
}  // namespace Source
namespace Comparison {
inline constexpr qint16 Greater = 0;
inline constexpr qint16 Less = 1;
}  // namespace Comparison
inline constexpr qint16 RotationSensorKind = 4;

// The bytes each piece of one program slot takes, 0 for a piece that is not there.
struct SlotPieces {
    std::array<int, 10> tasks{};
    std::array<int, 8> subroutines{};
};

// Every way to the brick. Direct operations act at once; recording operations, issued between
// OpenTask/CloseTask or OpenSubroutine/CloseSubroutine, become instructions of the piece being
// assembled, and the closing call hands the piece over for transfer into the slot selected last.
// Outputs are texts of output digits: "0" = A, "2" = C, "02" = both.
class BrickOperations {
public:
    virtual ~BrickOperations() = default;

    // Direct operations.
    virtual bool OpenLink() = 0;
    virtual bool BrickAlive() = 0;
    virtual bool ProbeCheckFirst() = 0;
    virtual bool ProbeCheckSecond() = 0;
    virtual qint16 PollValue(qint16 source, qint16 number) = 0;
    // Direct outside a piece (true when the brick confirmed it), recorded inside one.
    virtual bool SetVariable(qint16 variable, qint16 source, qint16 number) = 0;
    virtual bool SelectProgram(qint16 slot) = 0;  // slot 0..4, shown as "Slot 1".."Slot 5"
    virtual bool PlayBrickSound(qint16 sound) = 0;
    // Beyond the control's operations: starts task n of the selected slot at once, as the brick's
    // Run button starts task 0 (a running task starts again).
    virtual bool StartTask(qint16 task) = 0;
    // Whether the brick answered the last direct operation: a PollValue that went unanswered
    // returns 0, which is also a value.
    virtual bool lastCommandAnswered() const = 0;

    // The line table beside the recording: operations issued from now on come from place (a
    // command entry of the pupil's program, or none). The brick never hears of it.
    virtual void setSource(const SourcePlace &place) = 0;

    // Recording operations.
    virtual bool OpenTask(qint16 task) = 0;
    virtual qint16 CloseTask() = 0;
    virtual bool OpenSubroutine(qint16 subroutine) = 0;
    virtual qint16 CloseSubroutine() = 0;
    virtual bool CallSubroutine(qint16 subroutine) = 0;
    virtual bool LaunchTask(qint16 task) = 0;
    virtual bool OpenLoop(qint16 source, qint16 number) = 0;
    virtual bool CloseLoop() = 0;
    virtual bool OpenWhile(qint16 source1, qint16 number1, qint16 comparison, qint16 source2,
                           qint16 number2) = 0;
    virtual bool CloseWhile() = 0;
    virtual bool OpenIf(qint16 source1, qint16 number1, qint16 comparison, qint16 source2,
                        qint16 number2) = 0;
    virtual bool ElseBranch() = 0;
    virtual bool CloseIf() = 0;
    virtual bool AddToVariable(qint16 variable, qint16 source, qint16 number) = 0;
    virtual bool SubtractFromVariable(qint16 variable, qint16 source, qint16 number) = 0;
    virtual bool MultiplyVariable(qint16 variable, qint16 source, qint16 number) = 0;
    virtual bool DivideVariable(qint16 variable, qint16 source, qint16 number) = 0;
    virtual bool SetVariableAbsolute(qint16 variable, qint16 source, qint16 number) = 0;
    virtual bool MotorsOn(const QString &outputs) = 0;
    virtual bool MotorsOff(const QString &outputs) = 0;
    virtual bool SetDirectionOne(const QString &outputs) = 0;
    virtual bool SetDirectionTwo(const QString &outputs) = 0;
    virtual bool SetMotorPower(const QString &outputs, qint16 source, qint16 number) = 0;
    virtual bool WaitTime(qint16 source, qint16 number) = 0;
    virtual bool SetSensorKind(qint16 input, qint16 kind) = 0;
    virtual bool ResetSensorValue(qint16 input) = 0;

    // Beyond the control's operations: before the next piece closed is sent, compare its size with
    // the brick's free program memory, and refuse it (DownloadError::NoRoom, RefusalText) when it
    // will not fit. Download asks for this; a brick that cannot tell ignores it.
    virtual void CheckRoomBeforeTransfer() { }
    // Why the last piece was refused before sending, in a sentence for the pupil; empty if none.
    virtual QString RefusalText() const { return {}; }
    // The pieces that a slot (0..4) holds, from the brick's memory map; nothing from a brick that
    // cannot tell, or did not answer.
    virtual std::optional<SlotPieces> slotPieces(qint16 /*slot*/) { return std::nullopt; }
};

}  // namespace velt::rcx
