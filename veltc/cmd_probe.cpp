#include "command.h"

#include "SPIRIT.h"
#include "probe.h"

namespace veltc {

namespace {

QString versionText(int major, int minor)
{
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

// Finds the brick on COM1 to COM4 as the window does before every exchange, and tells where it is
// and what it runs.
int runProbe(const QStringList &args, QTextStream &out, QTextStream &err)
{
    if (!args.isEmpty()) {
        err << "usage: veltc probe\n";
        return UsageError;
    }
    velt::rcx::TSpirit spirit;
    if (!velt::rcx::ProbeBrick(spirit)) {
        err << "Communicationproblem\n";
        return Failure;
    }
    out << "Port: COM" << spirit.ComPortNo() << " (" << spirit.linkDevice() << ")\n";
    if (const auto versions = spirit.versions()) {
        out << "ROM: " << versionText(versions->romMajor, versions->romMinor) << '\n';
        out << "Firmware: " << versionText(versions->firmwareMajor, versions->firmwareMinor) << '\n';
    } else {
        out << "Versions: no answer\n";
    }
    if (const auto millivolts = spirit.batteryMillivolts())
        out << "Battery: " << *millivolts << " mV\n";
    else
        out << "Battery: no answer\n";
    return Success;
}

const bool registered = registerCommand({"probe", "probe", runProbe});

}  // namespace

}  // namespace veltc
