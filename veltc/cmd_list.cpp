// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "program_check.h"

namespace veltc {

namespace {

// Prints the compiled program, one entry a line, as the hidden listing of the main window holds it:
// the text's compilation, which a negative REPEAT count does not undo.
int runList(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const Arguments args(ListLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    const QString path = args.positional().first();
    velt::CommandList list;
    velt::Checker checker(list);
    checker.setLevel(args.level());
    QString text;
    if (const auto unreadable = ReadProgram(path, text, err))
        return *unreadable;
    if (!checker.check(text))
        return PrintCheckError(path, text, checker, err);
    for (const QString &line : checker.listing())
        out << line << '\n';
    return Success;
}

const bool registered = registerCommand({ListLine, runList});

}  // namespace

}  // namespace veltc
