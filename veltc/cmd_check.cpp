#include "command.h"

#include "check_report.h"
#include "path_drawing.h"
#include "program_check.h"
#include "surface.h"

#include <algorithm>

namespace veltc {

namespace {

// Checks each file as the Test button would; a teacher can run it over a whole class's programs.
// Test also refuses a negative REPEAT count that the path would meet, before anything is drawn,
// so the drawing is prepared (not run) to find it.
int runCheck(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (args.isEmpty()) {
        err << "usage: veltc check FILE...\n";
        return UsageError;
    }
    int status = Success;
    velt::CommandList list;
    velt::Checker checker(list);
    velt::Surface surface;
    for (const QString &path : args) {
        QString text;
        if (const auto failed = ReadAndCheck(path, checker, text, out, err)) {
            status = std::max(status, *failed);
            continue;
        }
        velt::DrawPath(surface, list, velt::reportingTo(checker));
        if (checker.CheckFailed()) {
            out << velt::FormatCheckError(path, text, checker.lastError());
            status = std::max(status, Failure);
        }
    }
    return status;
}

const bool registered = registerCommand({"check", "check FILE...", runCheck});

} // namespace

} // namespace veltc
