#include "command.h"

#include "check_report.h"
#include "checker.h"
#include "program_text.h"

namespace veltc {

namespace {

// Prints the compiled program, one entry a line, as the hidden listing of the main window holds it.
int runList(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.size() != 1) {
        err << "usage: veltc list FILE\n";
        return UsageError;
    }
    const QString &path = args.first();
    QString readError;
    const auto program = velt::ReadProgramFile(path, &readError);
    if (!program) {
        err << "veltc: " << readError << '\n';
        return UsageError;
    }
    velt::CommandList list;
    velt::Checker checker(list);
    if (!checker.check(program->text)) {
        err << velt::FormatCheckError(path, program->text, checker.lastError());
        return Failure;
    }
    for (const QString &line : checker.listing())
        out << line << '\n';
    return Success;
}

const bool registered = registerCommand({"list", "list FILE", runList});

} // namespace

} // namespace veltc
