#include "program_check.h"

#include "check_report.h"
#include "program_text.h"

namespace veltc {

std::optional<int> ReadAndCheck(const QString &path, velt::Checker &checker, QString &text,
                                QTextStream &checkErrors, QTextStream &diagnostics)
{
    QString readError;
    const auto program = velt::ReadProgramFile(path, &readError);
    if (!program) {
        diagnostics << "veltc: " << readError << '\n';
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
