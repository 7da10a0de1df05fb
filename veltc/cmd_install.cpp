// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_options.h"
#include "brick_session.h"

namespace veltc {

namespace {

constexpr const char *Usage = "install tobo1|tobo2 [--slot N]";

// The menu's "Mainprogram Tobo1" and "Mainprogram Tobo2" without the window.
int runInstall(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QStringList args = arguments;
    const auto slot = TakeSlot(args, err);
    if (!slot)
        return UsageError;
    const auto model = args.size() == 1 ? ModelNamed(args[0]) : std::nullopt;
    if (!model) {
        err << "usage: veltc " << Usage << '\n';
        return UsageError;
    }
    BrickSession session(err);
    if (!session.probe())
        return Failure;
    // An unconfirmed calibration is told at once; the pieces are on their way all the same.
    const bool confirmed = velt::rcx::RecordInstall(session.spirit(), *model, *slot);
    if (!confirmed)
        session.communicationProblem();
    const int status = session.finish();
    return confirmed ? status : Failure;
}

const bool registered = registerCommand({"install", Usage, runInstall});

}  // namespace

}  // namespace veltc
