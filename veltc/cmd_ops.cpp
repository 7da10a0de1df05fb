#include "brick_options.h"

#include "download.h"
#include "operation_recorder.h"

namespace veltc {

namespace {

constexpr const char *Usage = "ops FILE [--slot N] | ops --install tobo1|tobo2 [--slot N]";

// Prints the brick operations that Download (or an install) issues once the brick has answered
// the probe, one a line, without a brick: what a teacher reads to see what the robot is told.
int runOps(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    QStringList args = arguments;
    const auto slot = TakeSlot(args, err);
    if (!slot)
        return UsageError;
    velt::rcx::OperationRecorder brick;
    if (args.size() == 2 && args[0] == QLatin1String("--install")) {
        const auto model = ModelNamed(args[1]);
        if (!model) {
            err << "usage: veltc " << Usage << '\n';
            return UsageError;
        }
        velt::rcx::RecordInstall(brick, *model, *slot);
    } else if (args.size() == 1 && !args[0].startsWith(QLatin1String("--"))) {
        velt::CommandList list;
        if (const auto status = CompileForDownload(args[0], list, err))
            return *status;
        velt::rcx::RecordDownload(brick, list, *slot);
    } else {
        err << "usage: veltc " << Usage << '\n';
        return UsageError;
    }
    for (const QString &line : brick.lines())
        out << line << '\n';
    return Success;
}

const bool registered = registerCommand({"ops", Usage, runOps});

} // namespace

} // namespace veltc
