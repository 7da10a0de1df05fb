// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "SPIRIT.h"
#include "download.h"
#include "probe.h"

namespace veltc {

namespace {

// Finds the brick on COM1 to COM4 as the window does before every exchange, and tells for each
// port what it found there, then the ROM of the brick found.
int runProbe(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(ProbeLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    velt::rcx::TSpirit spirit;
    const velt::rcx::ProbeReport report = velt::rcx::DiagnoseBrick(spirit);
    out << report.detailedText() << '\n';
    if (const auto *brick = report.brick(); brick && brick->versions)
        out << "ROM: " << brick->versions->romMajor << '.' << brick->versions->romMinor << '\n';
    if (!report.found) {
        err << velt::rcx::CommunicationProblem() << '\n';
        return Failure;
    }
    return Success;
}

const bool registered = registerCommand({ProbeLine, runProbe});

}  // namespace

}  // namespace veltc
