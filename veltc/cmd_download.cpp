// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_options.h"
#include "brick_session.h"
#include "slot_contents.h"

namespace veltc {

namespace {

// Download without the window: the program checked as Test checks it, then task 1 into the slot;
// a slot without a main program is warned of. What landed is said in one line, unless -q. --run
// then selects the slot and starts it, as the window's Download and run does, once the transfer
// has landed.
int runDownload(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(DownloadLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    const auto slot = ReadSlot(args, err);
    if (!slot)
        return UsageError;
    const QString path = args.positional().first();
    velt::CommandList list;
    if (const auto status = CompileForDownload(path, args.level(), list, err))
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
    if (landed != Success)
        return landed;
    if (!args.isSet("q"))
        out << QCoreApplication::translate("veltc", "%1: %Ln command(s) downloaded into slot %2 on COM%3", "",
                                           list.CommandCount)
                   .arg(ProgramName(path))
                   .arg(*slot + 1)
                   .arg(session.spirit().ComPortNo())
            << '\n';
    if (!args.isSet("run"))
        return Success;
    if (!velt::rcx::RunSlot(session.spirit(), *slot)) {
        session.communicationProblem();
        return Failure;
    }
    return Success;
}

const bool registered = registerCommand({DownloadLine, runDownload});

}  // namespace

}  // namespace veltc
