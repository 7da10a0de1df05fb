// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "firmware_dialog.h"

#include "SPIRIT.h"
#include "download.h"
#include "error_box.h"
#include "firmware_image.h"
#include "transfer_estimate.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>

namespace velt::rcx {

// Both TSpirit signals are let through only while sending_ is true. The same progress signal also
// serves ordinary program pieces, which would otherwise move this dialog's bar.
TFormFirmware::TFormFirmware(TSpirit &spirit, Probe probe, QWidget *parent)
    : QDialog(parent)
    , spirit_(spirit)
    , probe_(std::move(probe))
{
    setObjectName(QStringLiteral("FormFirmware"));
    setWindowTitle(QStringLiteral("Firmware"));
    setModal(false);

    auto *layout = new QGridLayout(this);
    auto *fileLabel = new QLabel(tr("Firmware file (.lgo, S-records):"), this);
    layout->addWidget(fileLabel, 0, 0, 1, 3);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    fileLabel->setBuddy(Edit1);
    layout->addWidget(Edit1, 1, 0, 1, 2);
    Button3 = new QPushButton(tr("&Browse..."), this);
    Button3->setObjectName(QStringLiteral("Button3"));
    layout->addWidget(Button3, 1, 2);
    CheckBox1 = new QCheckBox(tr("&Quad speed (where the tower and the brick take it)"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    layout->addWidget(CheckBox1, 2, 0, 1, 3);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setAccessibleName(tr("Firmware sent"));
    // The bar counts in percent; showProgress and downloadDone set values on this scale.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1, 3, 0, 1, 3);
    Label1 = new QLabel(tr("A firmware download takes several minutes at normal speed."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    layout->addWidget(Label1, 4, 0, 1, 3);
    Button1 = new QPushButton(tr("&Download"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    layout->addWidget(Button1, 5, 1);
    Button2 = new QPushButton(tr("&Close"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    layout->addWidget(Button2, 5, 2);

    connect(Button1, &QPushButton::clicked, this, &TFormFirmware::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormFirmware::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormFirmware::Button3Click);
    connect(&spirit_, &TSpirit::transferProgress, this, [this](int sent, int total) {
        if (sending_)
            showProgress(sent, total);
    });
    connect(&spirit_, &TSpirit::firmwareDone, this, [this](const FirmwareOutcome &outcome) {
        if (sending_)
            downloadDone(outcome);
    });
}

// The one place where sending_ changes, so the flag, the locked input fields and Button2's caption
// stay in step. Button2 stays enabled in both states, as it is the way to cancel.
void TFormFirmware::setSending(bool sending)
{
    sending_ = sending;
    Button1->setEnabled(!sending);
    Button3->setEnabled(!sending);
    Edit1->setEnabled(!sending);
    CheckBox1->setEnabled(!sending);
    Button2->setText(sending ? tr("&Cancel") : tr("&Close"));
}

void TFormFirmware::Button1Click()
{
    // The probe handles events: a second click meanwhile must not start a second download.
    if (sending_ || probing_)
        return;
    // The file is read before the brick is looked for, so a bad path or a damaged file is reported
    // without a probe.
    const FirmwareImageResult read = ReadFirmwareImage(Edit1->text().trimmed());
    if (!read.image) {
        ShowErrorBox(this, read.error);
        return;
    }
    Label1->setText(tr("Looking for the brick..."));
    // The guard puts probing_ back on every way out of the method, and it still holds while the
    // error box below is open. By the normal end sending_ is true and takes over the blocking of
    // further clicks.
    const QScopedValueRollback<bool> probing(probing_, true);
    const ProbeReport report = probe_();
    const PortFinding *brick = report.brick();
    if (!brick) {
        // Set before the box opens, because the box blocks until it is closed and the label would
        // go on saying that the search is running.
        Label1->setText(tr("No brick found."));
        ShowErrorBox(this, CommunicationProblem(), report.detailedText());
        return;
    }
    // The port comes from the probe that has just answered and is set before the link is opened.
    spirit_.setComPortNo(brick->port);
    spirit_.OpenLink();
    // Must come before DownloadFirmware: the two signal handlers drop whatever arrives while
    // sending_ is false, so a failure reported from within that call would be lost and the dialog
    // would stay locked.
    setSending(true);
    ProgressBar1->setValue(0);
    Label1->setText(tr("Sending the firmware to the brick on COM%1...").arg(brick->port));
    // showProgress passes the time since this point to TransferProgressText, so the clock starts
    // right before the transfer.
    clock_.start();
    spirit_.DownloadFirmware(*read.image, CheckBox1->isChecked());
}

void TFormFirmware::Button2Click()
{
    // This only asks for the cancel. The fields stay locked and sending_ stays true until
    // firmwareDone arrives and downloadDone unlocks them.
    if (sending_) {
        Label1->setText(tr("Cancelling after the block under way..."));
        spirit_.cancelFirmware();
        return;
    }
    hide();
}

// QDialog calls this for Escape and, from its close event, for the close box. The base version is
// not called, so the dialog gets no result code and rejected() is not emitted.
void TFormFirmware::reject()
{
    // Escape and the close box only hide the dialog: a transfer under way goes on and can be
    // cancelled when the dialog is shown again.
    hide();
}

void TFormFirmware::Button3Click()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Firmware file"), Edit1->text(),
                                                      tr("RCX firmware (*.lgo *.srec *.s19);;All files (*)"),
                                                      nullptr, QFileDialog::DontUseNativeDialog);
    // The path is empty when the file dialog was cancelled; the field then keeps its text.
    if (!path.isEmpty())
        Edit1->setText(path);
}

void TFormFirmware::showProgress(int bytesSent, int bytesToSend)
{
    // 5000 of 20000 bytes give 25. The long long factor keeps the product from overflowing an int,
    // and a total of 0 counts as complete instead of dividing by zero.
    ProgressBar1->setValue(bytesToSend > 0 ? int(100LL * bytesSent / bytesToSend) : 100);
    Label1->setText(TransferProgressText(bytesSent, bytesToSend, clock_.elapsed()));
}

void TFormFirmware::downloadDone(const FirmwareOutcome &outcome)
{
    // Unlocked first, so that isSending() is already false for whoever receives finished().
    setSending(false);
    if (!outcome.done()) {
        Label1->setText(outcome.text());
        // Emitted before the error box, which would hold the listeners up until the pupil closes
        // it.
        emit finished(outcome);
        // A cancel was asked for: the label says what it left.
        if (outcome.result != FirmwareOutcome::Result::Cancelled)
            ShowErrorBox(this, outcome.text());
        return;
    }
    ProgressBar1->setValue(100);
    // The version shown is asked from the brick itself, so it tells what runs there now. Without
    // versions in the finding there is no number to show, and the second sentence is used.
    const ProbeReport report = probe_();
    const PortFinding *brick = report.brick();
    QString text = brick && brick->versions ? tr("Firmware %1.%2 runs on the brick on COM%3.")
                                                  .arg(brick->versions->firmwareMajor)
                                                  .arg(brick->versions->firmwareMinor)
                                                  .arg(brick->port)
                                            : tr("The firmware was sent, but the brick does not answer now.");
    // Only said when quad speed was asked for and the outcome tells that it was not used.
    if (CheckBox1->isChecked() && !outcome.quadSpeed)
        text += tr(" The brick did not take quad speed; the firmware went at normal speed.");
    Label1->setText(text);
    emit finished(outcome);
}

}  // namespace velt::rcx
