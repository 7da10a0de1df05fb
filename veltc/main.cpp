// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"
#include "file_names.h"
#include "quiet_messages.h"
#include "user_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace veltc {

namespace {
// Picks the command named by the first argument and runs it, either in this process or by turning
// the process into a helper program. registerCommand fills the table that main searches and
// printUsage lists. The table is a static inside the function, so it is built on first use and a
// registration made before main starts still finds it. Help, version and unknown names are dealt
// with before a command is run.
std::map<std::string, Command> &commands()
{
    static std::map<std::string, Command> table;
    return table;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("veltc", text);
}

void printUsage(QTextStream &stream)
{
    stream << tr("usage:") << '\n';
    // The map is sorted by name, so the list does not depend on the order of registration.
    for (const auto &[name, command] : commands())
        stream << "  veltc " << Synopsis(command.line()) << '\n';
    stream << "  veltc " << tr("COMMAND") << " --help\n  veltc --version\n";
}

// --help or -h before any "--", which makes what follows arguments.
bool asksForHelp(const QStringList &args)
{
    for (const QString &arg : args) {
        if (arg == QLatin1String("--"))
            return false;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h"))
            return true;
    }
    return false;
}

// Beside veltc in the build tree; where the installation puts helpers otherwise.
QString helperPath(const char *helper)
{
    const QDir here(QCoreApplication::applicationDirPath());
    // The first executable candidate wins, so a helper beside veltc goes before an installed one.
    // The folder comes from QCoreApplication, which must exist by now.
    for (const QString &candidate :
         {here.filePath(QLatin1String(helper)),
          here.filePath(QStringLiteral(VELTC_LIBEXEC_FROM_BIN "/") + QLatin1String(helper))}) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return {};
}

// Replaces this process with the command's helper, which gets the arguments after the command's
// name exactly as they came (no text conversion on the way). Returns only when that failed.
int runHelper(const Command &command, int argc, char **argv, QTextStream &err)
{
    const QByteArray path = QFile::encodeName(helperPath(command.helper));
    if (path.isEmpty()) {
        err << tr("veltc: %1, which runs veltc %2, is not installed")
                   .arg(QLatin1String(command.helper), QLatin1String(command.line().name))
            << '\n';
        return UsageError;
    }
    // The array points into path, which has to live until execv. The cast is there because execv
    // takes pointers to non-const char.
    std::vector<char *> helperArgs{const_cast<char *>(path.constData())};
    // Skips the program and command names: "veltc draw -o p.png x" hands on "-o p.png x" after the
    // helper's path. main has already made sure that a command name is there.
    helperArgs.insert(helperArgs.end(), argv + 2, argv + argc);
    helperArgs.push_back(nullptr);
    // A successful execv discards this process's memory, and with it any text still held in the
    // stream.
    err.flush();
    execv(path.constData(), helperArgs.data());
    err << tr("veltc: cannot start %1: %2")
               .arg(QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(errno)))
        << '\n';
    return UsageError;
}
}  // namespace

// The first registration of a name stays: a second one changes nothing and returns false.
bool registerCommand(const Command &command)
{
    return commands().emplace(command.line().name, command).second;
}

}  // namespace veltc

int main(int argc, char **argv)
{
    veltc::KeepQtQuiet();
    // Read before the QCoreApplication is made, since its constructor may take arguments out of
    // argv.
    QStringList args = veltc::ArgumentsOf(argc, argv);
    QCoreApplication app(argc, argv);
    velt::InstallTranslations();
    QCoreApplication::setApplicationVersion(QStringLiteral(VELT_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    if (args.isEmpty()) {
        veltc::printUsage(err);
        return veltc::UsageError;
    }
    // From here on args holds only what follows the command's name, which is what run() receives.
    const QString name = args.takeFirst();
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        veltc::printUsage(out);
        return veltc::Success;
    }
    if (name == QLatin1String("--version")) {
        out << "veltc " << QCoreApplication::applicationVersion() << '\n';
        return veltc::Success;
    }
    const auto found = veltc::commands().find(name.toStdString());
    if (found == veltc::commands().end()) {
        err << (name.startsWith(QLatin1Char('-')) ? veltc::tr("veltc: unknown option %1")
                                                  : veltc::tr("veltc: no command %1"))
                   .arg(veltc::ShownFileName(name))
            << '\n';
        veltc::printUsage(err);
        return veltc::UsageError;
    }
    const veltc::Command &command = found->second;
    // Answered here, ahead of the helper, so help is printed even when the helper is not
    // installed.
    if (veltc::asksForHelp(args)) {
        veltc::PrintHelp(command.line(), out);
        return veltc::Success;
    }
    // A null helper marks a command that runs in this process.
    if (command.helper)
        return veltc::runHelper(command, argc, argv, err);
    return command.run(args, out, err);
}
