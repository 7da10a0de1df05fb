// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "SPIRIT.h"
#include "command_list.h"
#include "parameters.h"
#include "probe.h"
#include "resident_programs.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;

namespace velt {

class StatusSentences;
class VirtualBrick;
namespace rcx {
class BrickCommands;
class TFormFirmware;
class TFormResetTobo1;
class TFormSlot;
}  // namespace rcx

// The main window's brick: its control (`Spirit1` shows it), the probe and the brick it found on
// the status bar, Download, the installs, the parameters, the slot, the firmware dialog, and each
// transfer's report. While the firmware dialog sends a firmware, the commands that would talk to
// the brick say so in an error box and do nothing: they would wait behind minutes of firmware
// blocks, and find no firmware to talk to.
class BrickActions : public QObject {
    Q_OBJECT
public:
    // The window is the parent of the boxes and the firmware dialog.
    BrickActions(QWidget *window, StatusSentences &status);
    ~BrickActions() override;

    rcx::TSpirit &spirit() { return spirit_; }
    // Install > "Virtual brick": VELT's own brick on COM1; the "Communicationproblem" box tells
    // how to turn it on.
    VirtualBrick &virtualBrick() { return *virtualBrick_; }
    // The brick dialogs, created after the window; no command before they are known.
    void reachDialogs(rcx::TFormSlot &formSlot, rcx::TFormResetTobo1 &formResetTobo1);

    // Looks for the brick on serial ports 1 to 4, handling the window's events meanwhile; the
    // status bar then shows the brick found, and lastProbe() what each port showed.
    bool probe();
    const rcx::ProbeReport &lastProbe() const { return lastProbe_; }

    // Task 1 of the slot in effect, once Test has passed the list; with run, started once it has
    // landed.
    void download(const CommandList &list, bool run = false);
    void install(rcx::RobotModel model);
    void editParameters();
    void chooseSlot();
    // A transfer's outcome, for every piece of a Download or an install.
    void downloadDone(int errorCode, int downloadNo);
    // The modeless firmware dialog, made on first use.
    void showFirmwareDialog();
    rcx::TFormFirmware *formFirmware() const;

signals:
    // An install of the model, which also set its two calibration values.
    void installed(velt::rcx::RobotModel model);
    // The four values that the parameters exchange read or wrote.
    void calibrationKnown(const velt::rcx::Calibration &values, velt::rcx::CalibrationSource source);
    // The main program that a Download found in its slot (by its pieces' sizes).
    void modelFound(velt::rcx::RobotModel model);
    // The battery of the brick the last probe found, in millivolts.
    void batteryKnown(int millivolts);

private:
    rcx::ProbeReport diagnose();
    // True, after telling so, while the firmware dialog sends a firmware.
    bool firmwareBusy();

    QWidget *window_;
    StatusSentences &status_;
    rcx::TSpirit spirit_;
    std::unique_ptr<rcx::BrickCommands> commands_;
    std::unique_ptr<VirtualBrick> virtualBrick_;
    rcx::ProbeReport lastProbe_;
    // A child of the window, closed with the brick control it sends through.
    QPointer<rcx::TFormFirmware> formFirmware_;
};

}  // namespace velt
