// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// One exchange with the brick on the mapped ports (VELT_COM1..4, else /dev/ttyS0..3), as the
// window's brick commands go: the probe, the operations, then every transfer waited for.

#include "command.h"

#include "SPIRIT.h"
#include "download.h"
#include "probe.h"

namespace veltc {

class BrickSession {
public:
    explicit BrickSession(QTextStream &err)
        : err_(err)
    {
        // As the window's transfer report does: success sounds, a failure is told.
        QObject::connect(
            &spirit_, &velt::rcx::TSpirit::OnDownloadDone, [this](int errorCode, int downloadNo) {
                if (const auto message =
                        velt::rcx::ReportDownloadDone(spirit_, qint16(errorCode), qint16(downloadNo))) {
                    err_ << message.value() << '\n';
                    transferFailed_ = true;
                }
            });
    }

    velt::rcx::TSpirit &spirit() { return spirit_; }

    // False when no brick answers: each port's reason, a line a port as veltc probe tells them
    // (a port that another program holds, a brick without firmware, a file that is no serial
    // device), then the window's message.
    bool probe()
    {
        const velt::rcx::ProbeReport report = velt::rcx::DiagnoseBrick(spirit_);
        if (report.found)
            return true;
        err_ << report.detailedText() << '\n';
        communicationProblem();
        return false;
    }

    void communicationProblem() { err_ << velt::rcx::CommunicationProblem() << '\n'; }

    // Waits for every piece closed so far; the exit status: Failure when any transfer failed.
    int finish()
    {
        spirit_.waitForTransfers();
        return transferFailed_ ? Failure : Success;
    }

private:
    QTextStream &err_;
    velt::rcx::TSpirit spirit_;
    bool transferFailed_ = false;
};

}  // namespace veltc
