// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_actions.h"

#include "brick_commands.h"
#include "error_box.h"
#include "firmware_dialog.h"
#include "status_sentences.h"
#include "virtual_brick.h"

#include <QCoreApplication>

namespace velt {

// Joins the brick's control, its command object and the firmware dialog to the window, and hands
// on what they learn as signals and status bar sentences. The constructor leaves commands_ empty,
// so reachDialogs() must run before a command is called. Probes from the commands and from the
// firmware dialog both end in diagnose(), which refreshes lastProbe_. Download, install and
// parameters first ask firmwareBusy(), since they share spirit_ with the dialog.
BrickActions::BrickActions(QWidget *window, StatusSentences &status)
    : QObject(window)
    , window_(window)
    , status_(status)
    , virtualBrick_(std::make_unique<VirtualBrick>())
{
}

BrickActions::~BrickActions()
{
    // The dialog sends through spirit_, so it must go before the members do. Where the window has
    // already destroyed it, the QPointer is null and the delete does nothing.
    delete formFirmware_;
}

void BrickActions::reachDialogs(rcx::TFormSlot &formSlot, rcx::TFormResetTobo1 &formResetTobo1)
{
    commands_ = std::make_unique<rcx::BrickCommands>(
        spirit_, [this] { return probe(); }, formSlot, formResetTobo1, window_);
    commands_->installed = [this](rcx::RobotModel model) { emit installed(model); };
    commands_->modelFound = [this](rcx::RobotModel model) { emit modelFound(model); };
    commands_->calibrationKnown = [this](const rcx::Calibration &values, rcx::CalibrationSource source) {
        emit calibrationKnown(values, source);
    };
    // These read lastProbe_ when they are called, not now, so the texts describe the latest probe.
    commands_->setProbeDetails([this] { return virtualBrick_->probeDetails(lastProbe_); });
    commands_->setProbeReason([this] { return virtualBrick_->probeReason(lastProbe_); });
    commands_->setStatusSink(
        [this](const QString &sentence) { status_.say(sentence, StatusSentences::BrickMilliseconds); });
}

bool BrickActions::probe()
{
    return diagnose().found;
}

rcx::ProbeReport BrickActions::diagnose()
{
    // Pending events are handled during the search, so other handlers can run before this call
    // returns.
    lastProbe_ = rcx::DiagnoseBrick(spirit_, [] { QCoreApplication::processEvents(); });
    QString text = lastProbe_.statusText();
    if (const rcx::PortFinding *brick = lastProbe_.brick(); brick && brick->batteryLow())
        text += tr(": Tobo 1 drives short");
    // The test is for a reading, not for its value: a reading of 0 would be passed on too. Without
    // a brick or a reading, the listeners keep what they last heard.
    if (const rcx::PortFinding *brick = lastProbe_.brick(); brick && brick->batteryMillivolts)
        emit batteryKnown(*brick->batteryMillivolts);
    status_.showBrickFound(text, lastProbe_.detailedText());
    return lastProbe_;
}

bool BrickActions::firmwareBusy()
{
    if (!formFirmware_ || !formFirmware_->isSending())
        return false;
    rcx::ShowErrorBox(window_, tr("The firmware is still being sent to the brick. Wait until it is done, "
                                  "or cancel it under Install > Firmware..."));
    return true;
}

void BrickActions::download(const CommandList &list, bool run)
{
    if (!firmwareBusy())
        commands_->download(list, run);
}

void BrickActions::install(rcx::RobotModel model)
{
    if (!firmwareBusy())
        commands_->install(model);
}

void BrickActions::editParameters()
{
    if (!firmwareBusy())
        commands_->editParameters();
}

void BrickActions::chooseSlot()
{
    commands_->chooseSlot();
}

void BrickActions::downloadDone(int errorCode, int downloadNo)
{
    // Codes from -32768 to 32767 pass unchanged; the cast keeps no more than 16 bits.
    commands_->downloadDone(qint16(errorCode), qint16(downloadNo));
}

rcx::TFormFirmware *BrickActions::formFirmware() const
{
    return formFirmware_;
}

void BrickActions::showFirmwareDialog()
{
    // One dialog serves later calls as well; a new one is made only if there is none or the last
    // was destroyed. The calls below bring an open one to the front.
    if (!formFirmware_)
        formFirmware_ = new rcx::TFormFirmware(
            spirit_, [this] { return diagnose(); }, window_);
    formFirmware_->show();
    formFirmware_->raise();
    formFirmware_->activateWindow();
}

}  // namespace velt
