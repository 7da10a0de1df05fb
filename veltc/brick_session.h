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
        QObject::connect(&spirit_, &velt::rcx::TSpirit::OnDownloadDone, [this](int errorCode, int downloadNo) {
            if (const auto message = velt::rcx::ReportDownloadDone(spirit_, qint16(errorCode), qint16(downloadNo))) {
                err_ << message.value() << '\n';
                transferFailed_ = true;
            }
        });
    }

    velt::rcx::TSpirit &spirit() { return spirit_; }

    // False, with the window's message, when no brick answers.
    bool probe()
    {
        if (velt::rcx::ProbeBrick(spirit_))
            return true;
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

} // namespace veltc
