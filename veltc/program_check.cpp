#include "program_check.h"

#include "check_report.h"
#include "program_text.h"

namespace veltc {

std::optional<int> ReadAndCheck(const QString &path, velt::Checker &checker, QString &text,
                                QTextStream &checkErrors, QTextStream &diagnostics)
{
    QString readError;
    QString reason;
    const auto program = velt::ReadProgramFile(path, &readError, &reason);
    if (!program) {
        diagnostics << "veltc: " << readError << ": " << reason << '\n';
        return UsageError;
    }
    text = program->text;
    if (!checker.check(text)) {
        checkErrors << velt::FormatCheckError(path, text, checker.lastError());
        return Failure;
    }
    return std::nullopt;
}

} // namespace veltc
