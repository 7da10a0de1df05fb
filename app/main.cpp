// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "app_error.h"
#include "start_up.h"
#include "user_language.h"
#include "velt_application.h"
#include "virtual_brick.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <cstdio>

namespace {
void print(std::FILE *stream, const QString &text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}
}  // namespace

// The command line is read before the window application exists, so that --help, --version and a
// refusal need no display; they are answered in the person's language. A file argument, as a desktop passes
// it when a .vlt file is opened with VELT, is opened as if chosen in the open dialog.
int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    velt::CommandLine line = velt::ReadCommandLine(arguments);
    // Qt sees none of the arguments: a file named like one of its options stays a file.
    int qtArgc = 1;
    if (line.action != velt::CommandLine::Action::Run) {
        // The answer in the person's language needs an application object, but no display.
        QCoreApplication answering(qtArgc, argv);
        velt::InstallTranslations();
        line = velt::ReadCommandLine(arguments);
        if (line.action == velt::CommandLine::Action::Refuse) {
            print(stderr, QStringLiteral("velt: ") + line.refusal + QLatin1Char('\n') + velt::UsageText());
            return 2;
        }
        print(stdout, line.action == velt::CommandLine::Action::Help
                          ? velt::HelpText()
                          : QStringLiteral("velt " VELT_VERSION "\n"));
        return 0;
    }

    velt::VeltApplication app(qtArgc, argv);
    velt::InstallTranslations();
    velt::InitialiseApplication();
    const std::unique_ptr<velt::VeltWindows> windows = velt::CreateWindows();
    velt::TFormVelt *FormVelt = windows->FormVelt.get();
    QSettings settings(QStringLiteral("VELT"), QStringLiteral("VELT"));
    // Run from a terminal, the brick takes its commands there, beside VELT's own output.
    FormVelt->virtualBrick().takeCommandsFromStandardInput();
    FormVelt->keepSettingsIn(&settings);
    if (line.virtualBrick)
        velt::RunGuarded([FormVelt] { FormVelt->virtualBrick().setOn(true); });
    // The help window may still be open: the program ends with the main window, not the last one.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(FormVelt, &velt::TFormVelt::closed, &app, &QCoreApplication::quit);

    FormVelt->show();
    if (!line.file.isEmpty()) {
        const QString path = QFileInfo(line.file).absoluteFilePath();
        // After the first paint, so that an error box stands over the window.
        QTimer::singleShot(0, FormVelt, [FormVelt, path] {
            velt::RunGuarded([FormVelt, path] { FormVelt->OpenFile(path); });
        });
    }
    return app.exec();
}
