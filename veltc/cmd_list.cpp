// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "program_check.h"

namespace veltc {

namespace {

// Prints the compiled program, one entry a line, as the hidden listing of the main window holds it:
// the text's compilation, which a negative REPEAT count does not undo.
int runList(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "usage: veltc list FILE\n";
        return UsageError;
    }
    velt::CommandList list;
    velt::Checker checker(list);
    QString text;
    if (const auto unreadable = ReadProgram(args.first(), text, err))
        return *unreadable;
    if (!checker.check(text))
        return PrintCheckError(args.first(), text, checker, err);
    for (const QString &line : checker.listing())
        out << line << '\n';
    return Success;
}

const bool registered = registerCommand({"list", "list FILE", runList});

}  // namespace

}  // namespace veltc
