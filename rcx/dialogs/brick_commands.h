// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_operations.h"
#include "command_list.h"
#include "parameters.h"
#include "resident_programs.h"
#include "transfer_report.h"

#include <functional>

class QWidget;

namespace velt::rcx {

class TFormResetTobo1;
class TFormSlot;

// What the main window's brick handlers do, with the window's brick control, its probe and the two
// brick dialogs. Each handler of the window calls one method; errors are shown in error boxes
// over the window.
class BrickCommands {
public:
    // True when a brick answers on one of the ports; lets the window handle its events meanwhile.
    using Probe = std::function<bool()>;

    // Takes a sentence for the status bar.
    using StatusSink = std::function<void(const QString &sentence)>;

    BrickCommands(BrickOperations &spirit, Probe probeBrick, TFormSlot &formSlot,
                  TFormResetTobo1 &formResetTobo1, QWidget *window);

    // Where to say that an install or a Download has landed or failed (TransferReport), beside the
    // boxes and the brick's sounds.
    void setStatusSink(StatusSink sink) { statusSink_ = std::move(sink); }

    // Download (Button2Click), once the Test handler has checked the program and drawn it without
    // an error: task 1 of the slot in effect. Into a slot that holds no main program, after the
    // question whether to install Tobo 1 or Tobo 2 there first (or to download anyway). With run,
    // the slot is selected and started once the transfer has landed, as the brick's Run does.
    void download(const CommandList &list, bool run = false);
    // The installs (Send1Click for Tobo 1, Hauptprogramm2Click for Tobo 2).
    void install(RobotModel model);
    // The parameters exchange (Parameters1Click): read, edit in the dialog, write on OK.
    void editParameters();
    // The slot dialog (Slot1Click); its result needs no answer.
    void chooseSlot();
    // What the last probe found on each port: the "Communicationproblem" box's detailed text.
    void setProbeDetails(std::function<QString()> details) { probeDetails_ = std::move(details); }
    // Why the last probe found no brick, in a sentence (ClosestReason): the box's line below its text.
    void setProbeReason(std::function<QString()> reason) { probeReason_ = std::move(reason); }
    // A transfer's outcome (Spirit1DownloadDone), for every piece of a Download or an install.
    void downloadDone(qint16 errorCode, qint16 downloadNo);

    // What the brick was last told or said of its robot: an install of a model (which also sets
    // that model's two calibration values), and the four values read or written by the parameters
    // exchange.
    std::function<void(RobotModel model)> installed;
    std::function<void(const Calibration &values, CalibrationSource source)> calibrationKnown;
    // The main program that a Download found in its slot (by its pieces' sizes).
    std::function<void(RobotModel model)> modelFound;

private:
    // Runs one command unless another is still in the middle of its own exchange: the probe lets
    // the window take clicks, and two commands recording at once would mix their pieces.
    void exclusively(const std::function<void()> &command);
    bool probe();
    void communicationProblem();
    // Records an install into the slot; false when the brick did not confirm its calibration.
    bool installInto(RobotModel model, qint16 slot);
    // Before a Download: true when the slot holds a main program (the robot path then follows it
    // and the brick's calibration), or the pupil chose to install one first or to send anyway.
    bool mainProgramReady(qint16 slot);
    void tell(const QString &sentence);

    BrickOperations &spirit_;
    Probe probeBrick_;
    std::function<QString()> probeDetails_;
    std::function<QString()> probeReason_;
    TFormSlot &formSlot_;
    TFormResetTobo1 &formResetTobo1_;
    QWidget *window_;
    bool busy_ = false;
    TransferReport report_;
    StatusSink statusSink_;
};

}  // namespace velt::rcx
