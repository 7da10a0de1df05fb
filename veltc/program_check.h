#pragma once

#include "command.h"

#include "checker.h"

#include <optional>

namespace veltc {

// Reads the program in path as the editor reads it and checks it as Test does, leaving its text in
// text. When the file cannot be read ("veltc: Cannot open file PATH: REASON" on diagnostics) or the check
// fails (printed on checkErrors as `veltc check` prints it), the result is the exit status
// (UsageError, Failure); nothing when the program passed.
std::optional<int> ReadAndCheck(const QString &path, velt::Checker &checker, QString &text,
                                QTextStream &checkErrors, QTextStream &diagnostics);

} // namespace veltc
