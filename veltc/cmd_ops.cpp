// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_options.h"

#include "download.h"
#include "operation_recorder.h"

namespace veltc {

namespace {

constexpr const char *Usage = "ops FILE [--slot N] [--lines] | ops --install tobo1|tobo2 [--slot N]";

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
    QStringList args = arguments;
    const auto slot = TakeSlot(args, err);
    if (!slot)
        return UsageError;
    const bool withLines = args.removeAll(QStringLiteral("--lines")) > 0;
    velt::rcx::OperationRecorder brick;
    if (args.size() == 2 && args[0] == QLatin1String("--install") && !withLines) {
        const auto model = ModelNamed(args[1]);
        if (!model) {
            err << "usage: veltc " << Usage << '\n';
            return UsageError;
        }
        velt::rcx::RecordInstall(brick, *model, *slot);
    } else if (args.size() == 1 && !args[0].startsWith(QLatin1String("--"))) {
        velt::CommandList list;
        if (const auto status = CompileForDownload(args[0], list, err))
            return *status;
        velt::rcx::RecordDownload(brick, list, *slot);
    } else {
        err << "usage: veltc " << Usage << '\n';
        return UsageError;
    }
    for (qsizetype i = 0; i < brick.lines().size(); ++i) {
        if (withLines)
            out << placeText(args[0], brick.sources()[i]);
        out << brick.lines()[i] << '\n';
    }
    return Success;
}

const bool registered = registerCommand({"ops", Usage, runOps});

}  // namespace

}  // namespace veltc
