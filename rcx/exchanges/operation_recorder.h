// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_operations.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace velt::rcx {

// A brick that only writes down what it is asked, one line per operation, in the notation of the
// brick control's listings: SelectProgram(0), SetVariable(7, 2, 0), MotorsOn("02"), CloseLoop().
// `veltc ops` prints these lines; tests hold them against the listings they expect.
class OperationRecorder : public BrickOperations {
public:
    // Decides the yes/no result of each operation from its line; every operation succeeds
    // unless told otherwise.
    using Answer = std::function<bool(const QString &line)>;

    const QStringList &lines() const { return lines_; }
    // Where each line's operation came from, line by line.
    const QList<SourcePlace> &sources() const { return sources_; }
    void clear()
    {
        lines_.clear();
        sources_.clear();
    }
    void setAnswer(Answer answer) { answer_ = std::move(answer); }
    // What PollValue(source, number) returns for each number; 0 for the numbers not given.
    void setPollValues(std::map<qint16, qint16> values) { pollValues_ = std::move(values); }
    // What slotPieces answers, for every slot; nothing at first, as a brick that cannot tell. A
    // query, not an operation: it is not written down.
    void setSlotPieces(std::optional<SlotPieces> pieces) { slotPieces_ = pieces; }
    std::optional<SlotPieces> slotPieces(qint16 slot) override;

    bool OpenLink() override;
    bool BrickAlive() override;
    bool ProbeCheckFirst() override;
    bool ProbeCheckSecond() override;
    qint16 PollValue(qint16 source, qint16 number) override;
    bool SetVariable(qint16 variable, qint16 source, qint16 number) override;
    bool SelectProgram(qint16 slot) override;
    bool PlayBrickSound(qint16 sound) override;
    bool StartTask(qint16 task) override;
    // The answer to the last operation written down.
    bool lastCommandAnswered() const override { return lastAnswered_; }
    void setSource(const SourcePlace &place) override { source_ = place; }

    bool OpenTask(qint16 task) override;
    qint16 CloseTask() override;
    bool OpenSubroutine(qint16 subroutine) override;
    qint16 CloseSubroutine() override;
    bool CallSubroutine(qint16 subroutine) override;
    bool LaunchTask(qint16 task) override;
    bool OpenLoop(qint16 source, qint16 number) override;
    bool CloseLoop() override;
    bool OpenWhile(qint16 source1, qint16 number1, qint16 comparison, qint16 source2,
                   qint16 number2) override;
    bool CloseWhile() override;
    bool OpenIf(qint16 source1, qint16 number1, qint16 comparison, qint16 source2, qint16 number2) override;
    bool ElseBranch() override;
    bool CloseIf() override;
    bool AddToVariable(qint16 variable, qint16 source, qint16 number) override;
    bool SubtractFromVariable(qint16 variable, qint16 source, qint16 number) override;
    bool MultiplyVariable(qint16 variable, qint16 source, qint16 number) override;
    bool DivideVariable(qint16 variable, qint16 source, qint16 number) override;
    bool SetVariableAbsolute(qint16 variable, qint16 source, qint16 number) override;
    bool MotorsOn(const QString &outputs) override;
    bool MotorsOff(const QString &outputs) override;
    bool SetDirectionOne(const QString &outputs) override;
    bool SetDirectionTwo(const QString &outputs) override;
    bool SetMotorPower(const QString &outputs, qint16 source, qint16 number) override;
    bool WaitTime(qint16 source, qint16 number) override;
    bool SetSensorKind(qint16 input, qint16 kind) override;
    bool ResetSensorValue(qint16 input) override;

private:
    bool record(const char *operation, const QStringList &arguments = {});

    QStringList lines_;
    QList<SourcePlace> sources_;
    SourcePlace source_;
    Answer answer_;
    bool lastAnswered_ = true;
    std::map<qint16, qint16> pollValues_;
    std::optional<SlotPieces> slotPieces_;
};

}  // namespace velt::rcx
