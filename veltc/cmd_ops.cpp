// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_options.h"

#include "download.h"
#include "operation_recorder.h"

namespace veltc {

namespace {

// "FILE:LINE:COLUMN: " for an operation that a command entry issued, "FILE: " for the others.
QString placeText(const QString &file, const velt::SourcePlace &place)
{
    if (place.line == 0)
        return file + QStringLiteral(": ");
    return QStringLiteral("%1:%2:%3: ").arg(file).arg(place.line).arg(place.column);
}

// Prints the brick operations that Download (or an install) issues once the brick has answered
// the probe, one a line, without a brick: what a teacher reads to see what the robot is told.
// With --lines, each operation of a Download after the place in the program that issued it.
int runOps(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(OpsLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    const auto slot = ReadSlot(args, err);
    if (!slot)
        return UsageError;
    const bool withLines = args.isSet("lines");
    const bool install = args.isSet("install");
    if (install == !args.positional().isEmpty() || (install && withLines))
        return args.refuse(QCoreApplication::translate("veltc", "one program file or --install expected"),
                           err);
    velt::rcx::OperationRecorder brick;
    QString file;
    if (install) {
        const auto model = ModelNamed(args.value("install"));
        if (!model)
            return args.refuse(QCoreApplication::translate("veltc", "--install takes tobo1 or tobo2"), err);
        velt::rcx::RecordInstall(brick, *model, *slot);
    } else {
        file = args.positional().first();
        velt::CommandList list;
        if (const auto status = CompileForDownload(file, args.level(), list, err))
            return *status;
        velt::rcx::RecordDownload(brick, list, *slot);
    }
    for (qsizetype i = 0; i < brick.lines().size(); ++i) {
        if (withLines)
            out << placeText(ProgramName(file), brick.sources()[i]);
        out << brick.lines()[i] << '\n';
    }
    return Success;
}

const bool registered = registerCommand({OpsLine, runOps});

}  // namespace

}  // namespace veltc
