#include "command.h"

#include "check_report.h"
#include "checker.h"
#include "program_text.h"

#include <algorithm>

namespace veltc {

namespace {

// Checks each file as the Test button would; a teacher can run it over a whole class's programs.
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
        QString readError;
        const auto program = velt::ReadProgramFile(path, &readError);
        if (!program) {
            err << "veltc: " << readError << '\n';
            status = UsageError;
            continue;
        }
        if (!checker.check(program->text)) {
            out << velt::FormatCheckError(path, program->text, checker.lastError());
            status = std::max(status, Failure);
        }
    }
    return status;
}

const bool registered = registerCommand({"check", "check FILE...", runCheck});

} // namespace

} // namespace veltc
