// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_check.h"

#include "file_names.h"

#include "check_report.h"
#include "program_text.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace veltc {

namespace {

// Standard input to its end, or nothing with the reason.
std::optional<QByteArray> readStandardInput(QString &reason)
{
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        reason = in.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = in.readAll();
    // readAll hands back whatever arrived before a failure, so the error state has to be asked to
    // tell a program cut short from a whole one. An empty input without an error gives empty
    // bytes, not nullopt.
    if (in.error() != QFileDevice::NoError) {
        reason = in.errorString();
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

QString ProgramName(const QString &path)
{
    return path == StandardStream ? QStringLiteral("<stdin>") : ShownFileName(path);
}

std::optional<int> ReadProgram(const QString &path, QString &text, QTextStream &err)
{
    QString reason;
    std::optional<velt::ProgramText> program;
    if (path == StandardStream) {
        if (const auto bytes = readStandardInput(reason))
            program = velt::DecodeProgramText(*bytes);
    } else {
        program = velt::ReadProgramFile(path, nullptr, &reason);
    }
    // Text is assigned only past this test, so after UsageError the caller's string is as it was.
    if (!program) {
        err << "veltc: "
            << QCoreApplication::translate("velt::ProgramFile", "Cannot open file %1").arg(ProgramName(path))
            << ": " << reason << '\n';
        return UsageError;
    }
    text = program->text;
    return std::nullopt;
}

// The message is formed from text together with lastError, so the checker must have last run on
// this same text.
int PrintCheckError(const QString &path, const QString &text, const velt::Checker &checker, QTextStream &err)
{
    err << velt::FormatCheckError(ProgramName(path), text, checker.lastError());
    return Failure;
}

// An empty result means carry on, a set one is the status to leave with. Text is filled before the
// check, so it holds the program after Failure too.
std::optional<int> ReadAndCheck(const QString &path, velt::Checker &checker, QString &text, QTextStream &err)
{
    if (const auto unreadable = ReadProgram(path, text, err))
        return unreadable;
    if (velt::TestProgram(checker, text) != velt::TestResult::Passed)
        return PrintCheckError(path, text, checker, err);
    return std::nullopt;
}

}  // namespace veltc
