// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_options.h"

#include "download.h"
#include "operation_recorder.h"

namespace veltc {

namespace {

// "FILE:LINE:COLUMN: " for an operation that a command entry issued, "FILE: " for the others; for
// a command that calls of procedures put in, its text and the calls too: "FILE:3:5 FORWARD SIZE,
// called at 7:1 SQUARE 20: ".
QString placeText(const QString &file, const QString &text, const velt::Checker &checker,
                  const velt::SourcePlace &place)
{
    if (place.line == 0)
        return file + QStringLiteral(": ");
    if (place.entry >= 1 && checker.commands().entry(place.entry).call != 0)
        return QStringLiteral("%1:%2: ").arg(file, velt::CommandPlaceText(text, checker, place.entry));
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
    QString text;
    velt::CommandList list;
    velt::Checker checker(list);
    checker.setLevel(args.level());
    if (install) {
        const auto model = ModelNamed(args.value("install"));
        if (!model)
            return args.refuse(QCoreApplication::translate("veltc", "--install takes tobo1 or tobo2"), err);
        velt::rcx::RecordInstall(brick, *model, *slot);
    } else {
        file = args.positional().first();
        if (const auto status = ReadAndCheck(file, checker, text, err))
            return *status;
        velt::rcx::RecordDownload(brick, list, *slot);
    }
    for (qsizetype i = 0; i < brick.lines().size(); ++i) {
        if (withLines)
            out << placeText(ProgramName(file), text, checker, brick.sources()[i]);
        out << brick.lines()[i] << '\n';
    }
    return Success;
}

const bool registered = registerCommand({OpsLine, runOps});

}  // namespace

}  // namespace veltc
