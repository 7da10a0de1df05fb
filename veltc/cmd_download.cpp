// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_options.h"
#include "brick_session.h"
#include "slot_contents.h"

namespace veltc {

namespace {

constexpr const char *Usage = "download FILE [--slot N] [--run]";

// Download without the window: the program checked as Test checks it, then task 1 into the slot;
// a slot without a main program is warned of. --run then selects the slot and starts it, as the
// window's Download and run does, once the transfer has landed.
int runDownload(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    QStringList args = arguments;
    const bool run = args.removeAll(QStringLiteral("--run")) > 0;
    const auto slot = TakeSlot(args, err);
    if (!slot)
        return UsageError;
    if (args.size() != 1 || args[0].startsWith(QLatin1String("--"))) {
        err << "usage: veltc " << Usage << '\n';
        return UsageError;
    }
    velt::CommandList list;
    if (const auto status = CompileForDownload(args[0], list, err))
        return *status;
    BrickSession session(err);
    if (!session.probe())
        return Failure;
    // As the window's box asks: sent all the same, since a main program may be installed later.
    if (const auto program = velt::rcx::ReadSlotProgram(session.spirit(), *slot);
        program && !velt::rcx::ModelOf(*program))
        err << velt::rcx::SlotWarning(*program, *slot) << '\n';
    velt::rcx::RecordDownload(session.spirit(), list, *slot);
    const int landed = session.finish();
    if (landed != Success || !run)
        return landed;
    if (!velt::rcx::RunSlot(session.spirit(), *slot)) {
        session.communicationProblem();
        return Failure;
    }
    return Success;
}

const bool registered = registerCommand({"download", Usage, runDownload});

}  // namespace

}  // namespace veltc
