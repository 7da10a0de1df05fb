// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "start_up.h"

#include "accessible_names.h"
#include "shared_shortcuts.h"
#include "user_language.h"
#include "window_geometry.h"
#include "window_places.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace velt {

// Reads the command line, supplies the usage and help texts, and builds the program's windows.
// ReadCommandLine goes through the arguments once and returns at the first that asks for help or
// the version or is refused, so a later one is not looked at. The folders from HelpDataFolders
// pass through LanguageFolders into the help window. CreateWindows sets up the main window first,
// because the help window takes over its shortcuts, and tells it of the others when the set is
// complete.
CommandLine ReadCommandLine(const QStringList &arguments)
{
    CommandLine line;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        // A lone "-" is no option but a file name. After "--" nothing is an option, so "-- --help"
        // opens a file called --help, and a second "--" is a file name too.
        const bool isOption =
            !optionsEnded && argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-");
        if (isOption && argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (isOption && (argument == QLatin1String("--help") || argument == QLatin1String("-h"))) {
            line.action = CommandLine::Action::Help;
            return line;
        } else if (isOption && argument == QLatin1String("--version")) {
            line.action = CommandLine::Action::Version;
            return line;
        } else if (isOption && argument == QLatin1String("--virtual-brick")) {
            // Reading goes on, so a file may stand before or after this option.
            line.virtualBrick = true;
        } else if (isOption) {
            line.action = CommandLine::Action::Refuse;
            line.refusal = QCoreApplication::translate("velt", "unknown option %1").arg(argument);
            return line;
        } else if (!line.file.isEmpty()) {
            line.action = CommandLine::Action::Refuse;
            line.refusal = QCoreApplication::translate("velt", "one file at a time");
            return line;
        } else {
            line.file = argument;
        }
    }
    return line;
}

QString UsageText()
{
    return QCoreApplication::translate("velt", "usage: velt [FILE.VLT]\n"
                                               "       velt --virtual-brick [FILE.VLT]\n"
                                               "       velt --help | --version\n");
}

QString HelpText()
{
    // The usage text ends its last line itself, so this extra line break makes a blank line before
    // the description.
    return UsageText() + QLatin1Char('\n')
         + QCoreApplication::translate(
               "velt",
               "Write, test and download programs for a LEGO MINDSTORMS RCX robot.\n"
               "\n"
               "  --virtual-brick  start VELT's own virtual brick (velt-brick) for this run; COM1 is its link\n"
               "  --help           print this help and exit\n"
               "  --version        print the version and exit\n"
               "  --               what follows is a file name, even when it begins with -\n"
               "\n"
               "FILE.VLT is opened as if chosen in the Open dialog. COM1 to COM4 are /dev/ttyS0 to\n"
               "/dev/ttyS3, or the devices that VELT_COM1 to VELT_COM4 name.\n");
}

void InitialiseApplication()
{
    QIcon icon;
    // One icon holds the three sizes, and Qt takes the one that suits the place where it is drawn.
    for (int size : {32, 64, 128})
        icon.addFile(QStringLiteral(":/velt/velt-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    // Lets the desktop match the windows to velt.desktop (its icon in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("velt"));
}

QStringList HelpDataFolders()
{
    // applicationDirPath needs the application object, so that must exist before this is called.
    // The paths are joined here, not checked for existence.
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(VELT_DATA_RELATIVE_TO_BIN)),
            QStringLiteral(VELT_DATA_DIR)};
}

std::unique_ptr<VeltWindows> CreateWindows()
{
    auto windows = std::make_unique<VeltWindows>();

    windows->FormVelt = std::make_unique<TFormVelt>();
    NameMainWindow(windows->FormVelt.get());
    SetOuterGeometry(windows->FormVelt.get(), MainWindowPlace);

    // The parameters dialog by its outer size, centred, kept there once the window manager's frame
    // is known after each show (a frame read before the window is mapped is none); the other
    // dialogs place themselves.
    windows->FormResetTobo1 = std::make_unique<rcx::TFormResetTobo1>();
    SetOuterGeometry(windows->FormResetTobo1.get(), rcx::TFormResetTobo1::OuterGeometry());

    windows->FormHelp = std::make_unique<TFormHelp>(LanguageFolders(HelpDataFolders()));
    NameHelpWindow(windows->FormHelp.get());
    ShareMenuShortcuts(windows->FormVelt.get(), windows->FormHelp.get());
    SetOuterGeometry(windows->FormHelp.get(), QRect(200, 108, 435, 300));
    windows->FormGrid = std::make_unique<TFormGrid>();
    windows->FormSlot = std::make_unique<rcx::TFormSlot>();

    // This comes last, when each member is filled. The set lives on the heap, so the address given
    // here stays the same when its owner is returned to the caller.
    windows->FormVelt->reachWindows(windows.get());
    return windows;
}

}  // namespace velt
