// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_commands.h"

#include "Reset_Tobo1.h"
#include "Slots.h"
#include "download.h"
#include "error_box.h"
#include "parameters.h"
#include "slot_contents.h"
#include "slot_question.h"

#include <QCoreApplication>
#include <QScopedValueRollback>

#include <memory>

namespace velt::rcx {

// Carries out the user's commands to the brick: sending a program, installing a main program and
// editing the calibration values. These run one at a time through exclusively and probe the brick
// first. A download also looks at what the slot holds and may install a main program before it
// sends the list. Sending only hands the work over; downloadDone later takes the result, and
// report_ carries the state from one to the other. Both dialogs are held by reference and must
// outlive this object.
BrickCommands::BrickCommands(BrickOperations &spirit, Probe probeBrick, TFormSlot &formSlot,
                             TFormResetTobo1 &formResetTobo1, QWidget *window)
    : spirit_(spirit)
    , probeBrick_(std::move(probeBrick))
    , formSlot_(formSlot)
    , formResetTobo1_(formResetTobo1)
    , window_(window)
{
}

// A command that arrives while another runs is dropped, not queued. This can happen because probes
// and dialogs let the window handle events. The rollback clears busy_ however the command ends,
// early returns included.
void BrickCommands::exclusively(const std::function<void()> &command)
{
    if (busy_)
        return;
    const QScopedValueRollback<bool> busy(busy_, true);
    command();
}

// Reports a failure itself, so callers just return. editParameters calls probeBrick_ directly,
// because it goes on to open its dialog without a brick.
bool BrickCommands::probe()
{
    if (probeBrick_())
        return true;
    communicationProblem();
    return false;
}

void BrickCommands::tell(const QString &sentence)
{
    if (statusSink_)
        statusSink_(sentence);
}

void BrickCommands::communicationProblem()
{
    ShowErrorBox(window_, CommunicationProblem(), probeReason_ ? probeReason_() : QString(),
                 probeDetails_ ? probeDetails_() : QString());
}

void BrickCommands::download(const CommandList &list, bool run)
{
    // The probe lets the window take clicks: a Test meanwhile must not change what is sent.
    const auto program = std::make_unique<CommandList>(list);
    exclusively([&] {
        report_.start();
        if (!probe())
            return;
        // Read once, after the probe, and passed on, so that the check, a possible install and the
        // download all work on the same slot.
        const qint16 slot = formSlot_.slotInEffect();
        if (!mainProgramReady(slot))
            return;
        // Only a download that was handed over is noted in the report; the wish to run it waits
        // there until downloadDone.
        if (RecordDownload(spirit_, *program, slot))
            report_.downloadHandedOver(slot, run);
    });
}

// True means the download may go on: the slot could not be read, holds a known model, was just
// given one, or the user wants to send anyway. Cancel and a failed install give false.
bool BrickCommands::mainProgramReady(qint16 slot)
{
    const std::optional<SlotProgram> program = ReadSlotProgram(spirit_, slot);
    if (!program)
        return true;  // a brick that cannot tell: sent as always
    report_.slotHolds(slot, ModelOf(*program));
    if (const std::optional<RobotModel> model = ModelOf(*program)) {
        // The robot path follows the brick's robot, with the values the brick holds.
        if (modelFound)
            modelFound(*model);
        // A failed read does not hold up the download; the listener is just not told any values.
        if (const std::optional<Calibration> values = ReadCalibration(spirit_); values && calibrationKnown)
            calibrationKnown(*values, CalibrationSource::ReadFromBrick);
        return true;
    }
    switch (AskAboutSlot(window_, SlotWarning(*program, slot))) {
    case SlotAnswer::InstallTobo1:
        // Calls installInto and not install(): the download has already set busy_, so install()
        // would be dropped.
        return installInto(RobotModel::Tobo1, slot);
    case SlotAnswer::InstallTobo2:
        return installInto(RobotModel::Tobo2, slot);
    case SlotAnswer::DownloadAnyway:
        return true;
    case SlotAnswer::Cancel:
        break;
    }
    return false;
}

void BrickCommands::install(RobotModel model)
{
    exclusively([&] {
        report_.start();
        if (!probe())
            return;
        installInto(model, formSlot_.slotInEffect());
    });
}

// Runs inside a command that has already probed the brick. The result is false when the
// calibration was not confirmed; then the installed callback is not called and a download waiting
// on this install stops.
bool BrickCommands::installInto(RobotModel model, qint16 slot)
{
    const bool calibrated = RecordInstall(spirit_, model, slot);
    report_.installHandedOver(model, slot);
    if (const std::optional<QString> underWay = report_.progress())
        tell(*underWay);
    if (!calibrated) {
        tell(report_.lastCommandFailed(QCoreApplication::translate(
            "velt::rcx::BrickCommands", "the brick did not confirm the calibration values")));
        communicationProblem();
        return false;
    }
    if (installed)
        installed(model);
    return true;
}

void BrickCommands::editParameters()
{
    exclusively([&] {
        // A brick that answers the probe but not the reads is no brick to read values from.
        const std::optional<Calibration> values = probeBrick_() ? ReadCalibration(spirit_) : std::nullopt;
        if (!values)
            communicationProblem();
        else if (calibrationKnown)
            calibrationKnown(*values, CalibrationSource::ReadFromBrick);
        formResetTobo1_.showBrickValues(values);
        // busy_ stays set while the dialog is open, so other brick commands are ignored until it
        // closes.
        if (formResetTobo1_.exec() != QDialog::Accepted)
            return;
        // The brick may have gone since the first probe, as the dialog can stay open for any
        // length of time.
        if (!probeBrick_()) {
            communicationProblem();
            formResetTobo1_.putBackInputs();
            return;
        }
        const Calibration written = formResetTobo1_.inputValues();
        if (!WriteCalibration(spirit_, written))
            communicationProblem();
        else if (calibrationKnown)
            calibrationKnown(written, CalibrationSource::WrittenToBrick);
    });
}

// Sends nothing to the brick, so it needs no exclusively. The result of exec() is not needed
// either: the next command asks slotInEffect.
void BrickCommands::chooseSlot()
{
    formSlot_.exec();
}

void BrickCommands::downloadDone(qint16 errorCode, qint16 downloadNo)
{
    std::optional<QString> sentence = report_.pieceDone(errorCode);
    const std::optional<qint16> slotToRun = report_.takeSlotToRun();
    // The brick's sound for a piece landed comes first, then the start.
    const std::optional<QString> failure = ReportDownloadDone(spirit_, errorCode, downloadNo);
    // Without a slot to run, nothing is sent. The line below relies on pieceDone having given a
    // sentence whenever there is a slot to run.
    const bool started = slotToRun && RunSlot(spirit_, *slotToRun);
    if (started)
        *sentence +=
            u' '
            + QCoreApplication::translate("velt::rcx::BrickCommands", "Started: the robot drives it now.");
    if (sentence)
        tell(*sentence);
    else if (const std::optional<QString> underWay = report_.progress())
        tell(*underWay);
    // The error boxes come after the status sentence, so the status is already up to date when
    // they open.
    if (slotToRun && !started)
        communicationProblem();
    if (failure)
        ShowErrorBox(window_, *failure);
}

}  // namespace velt::rcx
