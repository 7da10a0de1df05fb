#include "command.h"

#include <QGuiApplication>

#include <cstdio>
#include <map>
#include <string>

namespace veltc {

namespace {
std::map<std::string, Command> &commands()
{
    static std::map<std::string, Command> table;
    return table;
}

int printUsage(QTextStream &err)
{
    err << "usage:\n";
    for (const auto &[name, command] : commands())
        err << "  veltc " << command.usage << '\n';
    return UsageError;
}
} // namespace

bool registerCommand(const Command &command)
{
    return commands().emplace(command.name, command).second;
}

} // namespace veltc

int main(int argc, char **argv)
{
    // Drawing needs a GUI application for its fonts, but veltc never shows a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return veltc::printUsage(err);
    const auto found = veltc::commands().find(args.takeFirst().toStdString());
    if (found == veltc::commands().end())
        return veltc::printUsage(err);
    return found->second.run(args, out, err);
}
