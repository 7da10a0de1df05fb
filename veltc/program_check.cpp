// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_check.h"

#include "check_report.h"
#include "program_text.h"

namespace veltc {

std::optional<int> ReadProgram(const QString &path, QString &text, QTextStream &diagnostics)
{
    QString readError;
    QString reason;
    const auto program = velt::ReadProgramFile(path, &readError, &reason);
    if (!program) {
        diagnostics << "veltc: " << readError << ": " << reason << '\n';
        return UsageError;
    }
    text = program->text;
    return std::nullopt;
}

int PrintCheckError(const QString &path, const QString &text, const velt::Checker &checker, QTextStream &out)
{
    out << velt::FormatCheckError(path, text, checker.lastError());
    return Failure;
}

std::optional<int> ReadAndCheck(const QString &path, velt::Checker &checker, QString &text,
                                QTextStream &checkErrors, QTextStream &diagnostics)
{
    if (const auto unreadable = ReadProgram(path, text, diagnostics))
        return unreadable;
    if (velt::TestProgram(checker, text) != velt::TestResult::Passed)
        return PrintCheckError(path, text, checker, checkErrors);
    return std::nullopt;
}

}  // namespace veltc
