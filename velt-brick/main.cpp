// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// velt-brick: a virtual RCX brick on a pseudo-terminal, with commands on standard input.

#include "brick.h"
#include "brick_console.h"
#include "brick_options.h"
#include "brick_runner.h"
#include "brick_view.h"
#include "course_on_floor.h"
#include "process_watch.h"
#include "pty_server.h"
#include "rcx_protocol.h"
#include "user_language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <variant>

using namespace velt::brick;

namespace {
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

// SIGINT, SIGTERM and SIGHUP (its terminal closed) end the event loop, so that the link is removed
// on the way out.
void quitOnSignals(QCoreApplication &app)
{
    if (::pipe(signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
}

}  // namespace

int main(int argc, char *argv[])
{
    // The window (--view) needs a QApplication, which must exist before the options are parsed.
    const std::unique_ptr<QCoreApplication> application = velt::WantsBrickView(argc, argv)
                                                            ? std::make_unique<QApplication>(argc, argv)
                                                            : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication &app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("velt-brick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELT_VERSION));
    velt::InstallTranslations();

    const auto read = ReadBrickOptions(QCoreApplication::arguments());
    if (const auto *refusal = std::get_if<Refusal>(&read)) {
        std::fprintf(stderr, "velt-brick: %s\n", qPrintable(refusal->problem));
        if (refusal->withUsage)
            std::fprintf(stderr, "usage: velt-brick [OPTION]... (velt-brick --help lists them)\n");
        return 2;
    }
    const BrickOptions &options = *std::get_if<BrickOptions>(&read);

    ProcessWatch servedProgram;
    if (options.whilePid) {
        QString error;
        if (!servedProgram.watch(*options.whilePid, &error)) {
            std::fprintf(stderr, "velt-brick: %s\n", qPrintable(error));
            return 1;
        }
        QObject::connect(&servedProgram, &ProcessWatch::ended, &app, &QCoreApplication::quit);
    }

    // Before the link exists: a signal from then on ends the event loop, which removes it.
    quitOnSignals(app);
    Brick brick(options.settings);
    PtyServer pty;
    QString error;
    if (!pty.open(&error)) {
        std::fprintf(stderr, "velt-brick: %s\n", qPrintable(error));
        return 1;
    }
    if (options.link && !pty.createLink(*options.link, &error)) {
        std::fprintf(stderr, "velt-brick: %s\n", qPrintable(error));
        return 1;
    }
    pty.setByteTime(options.speed > 0 ? velt::rcx::MillisecondsPerByte / options.speed : 0);
    brick.setSender([&pty](const QByteArray &bytes) { pty.write(bytes); });
    QObject::connect(&pty, &PtyServer::received, [&brick](const QByteArray &bytes) { brick.receive(bytes); });

    BrickRunner runner(brick);
    runner.setSpeed(options.speed);
    BrickConsole console(brick, stdout);
    console.setPrintEvents(!options.quiet);
    console.setFollowPath(options.follow);
    console.printBanner(pty.slavePath(), pty.linkPath());
    console.readCommandsFrom(STDIN_FILENO);
    QObject::connect(&console, &BrickConsole::quitRequested, &app, &QCoreApplication::quit);

    std::unique_ptr<velt::BrickWindow> window;
    if (options.view) {
        window = velt::OpenBrickView(brick, pty, options.speed);
        if (options.course)
            window->setCourse(*options.course);
    } else {
        if (options.course)
            brick.robot().setBarriers(velt::BarriersOf(velt::PlaceCourse(*options.course)));
        runner.start();
    }
    return app.exec();
}
