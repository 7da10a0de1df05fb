// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "program_check.h"

#include "error_advice.h"

#include <algorithm>

namespace veltc {

namespace {

// Checks each file as the Test button would, and says under each error what to do about it, as the
// window does; a teacher can run it over a whole class's programs.
int runCheck(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        err << "usage: veltc check FILE...\n";
        return UsageError;
    }
    int status = Success;
    velt::CommandList list;
    velt::Checker checker(list);
    for (const QString &path : args) {
        QString text;
        const auto failed = ReadAndCheck(path, checker, text, out, err);
        if (failed == Failure)
            out << velt::AdviseOn(text, checker).line << '\n';
        if (failed)
            status = std::max(status, *failed);
    }
    return status;
}

const bool registered = registerCommand({"check", "check FILE...", runCheck});

}  // namespace

}  // namespace veltc
