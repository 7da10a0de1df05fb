#pragma once

#include "checker.h"

#include <QString>

namespace velt {

// An error as a compiler would print it, for the command line: "FILE:LINE:COLUMN: Error :
// MESSAGE", the line that holds the start of the selection, and under it ^~~~ beneath the
// selected characters of that line (a single ^ for an empty selection). Line and column are
// 1-based and count characters, a line break as one.
QString FormatCheckError(const QString &fileName, const QString &text, const CheckError &error);

} // namespace velt
