// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "program_check.h"

#include "error_advice.h"

#include <algorithm>

namespace veltc {

namespace {

// Checks each file as the Test button would, and says under each error what to do about it, as the
// window does; a teacher can run it over a whole class's programs. Every error goes to stderr, as
// a compiler's do: nothing but data ever goes to stdout.
int runCheck(const QStringList &arguments, QTextStream &, QTextStream &err)
{
    const Arguments args(CheckLine(), arguments);
    if (!args.valid(err))
        return UsageError;
    int status = Success;
    velt::CommandList list;
    velt::Checker checker(list);
    checker.setLevel(args.level());
    for (const QString &path : args.positional()) {
        QString text;
        const auto failed = ReadAndCheck(path, checker, text, err);
        if (failed == Failure)
            err << velt::AdviseOn(text, checker).line << '\n';
        if (failed)
            status = std::max(status, *failed);
    }
    return status;
}

const bool registered = registerCommand({CheckLine, runCheck});

}  // namespace

}  // namespace veltc
