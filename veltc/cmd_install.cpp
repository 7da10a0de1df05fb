// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_options.h"
#include "brick_session.h"

namespace veltc {

namespace {

// The menu's "Mainprogram Tobo1" and "Mainprogram Tobo2" without the window. What landed is said
// in one line, unless -q.
int runInstall(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(InstallLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    const auto slot = ReadSlot(args, err);
    if (!slot)
        return UsageError;
    const auto model = ModelNamed(args.positional().first());
    if (!model)
        return args.refuse(QCoreApplication::translate("veltc", "tobo1 or tobo2 expected"), err);
    BrickSession session(err);
    if (!session.probe())
        return Failure;
    // An unconfirmed calibration is told at once; the pieces are on their way all the same.
    const bool confirmed = velt::rcx::RecordInstall(session.spirit(), *model, *slot);
    if (!confirmed)
        session.communicationProblem();
    const int status = session.finish();
    if (!confirmed)
        return Failure;
    if (status == Success && !args.isSet("q"))
        out << QCoreApplication::translate("veltc", "Mainprogram Tobo %1 installed into slot %2 on COM%3")
                   .arg(*model == velt::rcx::RobotModel::Tobo1 ? 1 : 2)
                   .arg(*slot + 1)
                   .arg(session.spirit().ComPortNo())
            << '\n';
    return status;
}

const bool registered = registerCommand({InstallLine, runInstall});

}  // namespace

}  // namespace veltc
