// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "SPIRIT.h"
#include "download.h"
#include "firmware_image.h"
#include "probe.h"
#include "transfer_estimate.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

namespace veltc {

namespace {

// Loads a firmware image (an S-record file) into the brick found on COM1 to COM4, with or without
// a firmware there now, then probes it again and tells the new version.
int runFirmware(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(FirmwareLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    const bool fast = args.isSet("fast");
    // The image is read before the ports are touched, so an unreadable file ends as UsageError
    // with no brick needed.
    const velt::rcx::FirmwareImageResult read = velt::rcx::ReadFirmwareImage(args.positional().first());
    if (!read.image) {
        err << "veltc: " << read.error << '\n';
        return UsageError;
    }
    velt::rcx::TSpirit spirit;
    const velt::rcx::ProbeReport report = velt::rcx::DiagnoseBrick(spirit);
    const auto *brick = report.brick();
    // Only the brick entry is asked for here, not report.found or its versions as after the
    // transfer, since a brick without firmware has to be accepted too.
    if (!brick) {
        err << report.detailedText() << '\n' << velt::rcx::CommunicationProblem() << '\n';
        return Failure;
    }
    spirit.setComPortNo(brick->port);
    spirit.OpenLink();
    out << QCoreApplication::translate("veltc", "Sending %1 bytes to the brick on COM%2")
               .arg(read.image->data.size())
               .arg(brick->port)
        << '\n';
    // Flushed so that the line shows before the long transfer, not when the buffer fills.
    out.flush();

    QElapsedTimer clock;
    clock.start();
    int shownTenth = -1;
    QObject::connect(&spirit, &velt::rcx::TSpirit::transferProgress, [&](int sent, int total) {
        // Integer division gives one line a tenth: 2500 of 10000 bytes is 2, and 2900 is still 2
        // and prints nothing. A total of 0 counts as 10, which avoids dividing by zero.
        const int tenth = total > 0 ? 10 * sent / total : 10;
        if (tenth == shownTenth)
            return;
        shownTenth = tenth;
        out << velt::rcx::TransferProgressText(sent, total, clock.elapsed()) << '\n';
        out.flush();
    });
    velt::rcx::FirmwareOutcome outcome;
    QEventLoop loop;
    // Connected before the transfer starts. The signal has to come while the loop runs, because
    // exec() does not remember an earlier quit().
    QObject::connect(&spirit, &velt::rcx::TSpirit::firmwareDone, [&](const velt::rcx::FirmwareOutcome &done) {
        outcome = done;
        loop.quit();
    });
    spirit.DownloadFirmware(*read.image, fast);
    loop.exec();
    if (!outcome.done()) {
        err << outcome.text() << '\n';
        return Failure;
    }
    // Quad speed is only a request: falling back to normal speed is told, but is no failure.
    if (fast && !outcome.quadSpeed)
        out << QCoreApplication::translate(
            "veltc", "The brick does not take quad speed; the firmware went at normal speed.")
            << '\n';
    const velt::rcx::ProbeReport after = velt::rcx::DiagnoseBrick(spirit);
    const auto *loaded = after.brick();
    // The versions are checked because the closing message reads them.
    if (!after.found || !loaded || !loaded->versions) {
        err << after.detailedText() << '\n'
            << QCoreApplication::translate("veltc", "The brick did not come back with the new firmware.")
            << '\n';
        return Failure;
    }
    out << QCoreApplication::translate("veltc", "Firmware %1.%2 runs on COM%3")
               .arg(loaded->versions->firmwareMajor)
               .arg(loaded->versions->firmwareMinor)
               .arg(loaded->port)
        << '\n';
    return Success;
}

// Initialising this constant is what registers the command; its value is not read here.
const bool registered = registerCommand({FirmwareLine, runFirmware});

}  // namespace

}  // namespace veltc
