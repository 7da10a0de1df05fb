// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "checker.h"

#include <QString>

namespace velt {

// An error as a compiler would print it, for the command line: "FILE:LINE:COLUMN: Error :
// MESSAGE" ("Fehler : " in German, as the window says it), the line that holds the start of the selection,
// and under it ^~~~ beneath the selected characters of that line (a single ^ for an empty selection). Line
// and column are 1-based and count characters, a line break as one. The line is shown as PrintableText
// shows it (control characters as \x1b), and a long line only in a window around the error, with "..."
// where it is cut.
QString FormatCheckError(const QString &fileName, const QString &text, const CheckError &error);

}  // namespace velt
