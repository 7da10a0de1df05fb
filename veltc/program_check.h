// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command.h"

#include "checker.h"

#include <optional>

namespace veltc {

// The name a program goes by in messages: "<stdin>" for "-", as compilers say it, or its name
// escaped (ShownFileName).
QString ProgramName(const QString &path);

// Reads the program in path as the editor reads it into text; "-" reads standard input to its
// end. When it cannot be read ("veltc: Cannot open file PATH: REASON" on err) the result is the
// exit status UsageError.
std::optional<int> ReadProgram(const QString &path, QString &text, QTextStream &err);

// Prints the checker's last error as `veltc check` prints it on err; returns the exit status
// Failure.
int PrintCheckError(const QString &path, const QString &text, const velt::Checker &checker, QTextStream &err);

// ReadProgram, then Test's check (TestProgram: the text, then the REPEAT counts). When the file
// cannot be read or the check fails (each told on err), the result is the exit status
// (UsageError, Failure); nothing when the program passed.
std::optional<int> ReadAndCheck(const QString &path, velt::Checker &checker, QString &text, QTextStream &err);

}  // namespace veltc
