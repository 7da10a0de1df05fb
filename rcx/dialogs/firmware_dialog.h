// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "firmware_transfer.h"
#include "probe.h"

#include <QDialog>
#include <QElapsedTimer>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace velt::rcx {

class TSpirit;

// The firmware dialog (Install > Firmware...): the pupil or teacher picks the brick's firmware
// file, VELT checks it, finds the brick (with or without firmware), replaces the firmware with
// progress and time left, and tells the new version. Modeless, so the main window stays usable;
// Cancel stops a transfer between two blocks.
class TFormFirmware : public QDialog {
    Q_OBJECT
public:
    // probe: the window's probe, which also shows the brick on the status bar.
    using Probe = std::function<ProbeReport()>;
    TFormFirmware(TSpirit &spirit, Probe probe, QWidget *parent = nullptr);

    bool isSending() const { return sending_; }

    void Button1Click();  // Download
    void Button2Click();  // Cancel: the transfer while one runs, else the dialog
    void Button3Click();  // Browse...

    QLineEdit *Edit1 = nullptr;      // the firmware file
    QCheckBox *CheckBox1 = nullptr;  // quad speed
    QProgressBar *ProgressBar1 = nullptr;
    QLabel *Label1 = nullptr;  // what happens, then the outcome
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;

signals:
    // After each firmware download, with its outcome.
    void finished(const velt::rcx::FirmwareOutcome &outcome);

protected:
    void reject() override;

private:
    void showProgress(int bytesSent, int bytesToSend);
    void downloadDone(const FirmwareOutcome &outcome);
    void setSending(bool sending);

    TSpirit &spirit_;
    Probe probe_;
    bool sending_ = false;
    bool probing_ = false;
    QElapsedTimer clock_;
};

}  // namespace velt::rcx
