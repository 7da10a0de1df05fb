// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// velt-brick: a virtual RCX brick on a pseudo-terminal, with commands on standard input.

#include "brick.h"
#include "brick_console.h"
#include "brick_memory.h"
#include "brick_options.h"
#include "brick_runner.h"
#include "brick_view.h"
#include "course_follower.h"
#include "course_on_floor.h"
#include "installed_robot.h"
#include "process_watch.h"
#include "pty_server.h"
#include "rcx_protocol.h"
#include "user_language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>
#include <variant>

using namespace velt::brick;

namespace {
// Read end and write end. They are global because a signal handler is given nothing but the
// signal's number, and -1 until quitOnSignals() has made the pipe.
int signalPipe[2] = {-1, -1};

void onSignal(int)
{
    // A handler may call only async-signal-safe functions. write() is one and Qt's quit() is not,
    // so the handler just sends a byte and the event loop does the rest.
    const char byte = 1;
    [[maybe_unused]] const auto n = ::write(signalPipe[1], &byte, 1);
}

// SIGINT, SIGTERM and SIGHUP (its terminal closed) end the event loop, so that the link is removed
// on the way out.
void quitOnSignals(QCoreApplication &app)
{
    // Without a pipe the handlers are not installed, and the signals keep the action they had. The
    // pipe and its notifier come before the handlers, which write to it.
    if (::pipe(signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, &app);
    // The byte's value means nothing, its arrival is enough. One that comes before app.exec()
    // waits in the pipe, so a signal during the start still ends the program once the loop runs.
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
}

// The memory a brick switched off keeps, from the file of an earlier run; a file that is missing
// or too large to be a brick's memory puts nothing in.
void restoreMemory(Brick &brick, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MemoryTextLimit)
        return;
    RestoreMemory(brick, file.read(MemoryTextLimit));
}

void keepMemory(const Brick &brick, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(MemoryText(brick)) < 0 || !file.commit())
        std::fprintf(stderr, "velt-brick: %s\n",
                     qPrintable(QCoreApplication::translate("velt-brick", "cannot keep the memory in %1: %2")
                                    .arg(path, file.errorString())));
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
    // The program it served has ended: the brick's memory was that program's, and goes with it.
    bool servedProgramEnded = false;
    QObject::connect(&servedProgram, &ProcessWatch::ended,
                     [&servedProgramEnded] { servedProgramEnded = true; });

    // Before the link exists: a signal from then on ends the event loop, which removes it.
    quitOnSignals(app);
    Brick brick(options.settings);
    if (options.memory)
        restoreMemory(brick, *options.memory);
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
    velt::InstalledRobot installedRobot(brick);
    const auto followInstall = [&brick, &installedRobot] {
        if (const auto model = installedRobot.follow())
            brick.trace().addEvent(
                brick.now(), TraceEvent::Kind::Program,
                *model == velt::rcx::RobotModel::Tobo1
                    ? QStringLiteral("Tobo 1's robot on the floor: Mainprogram Tobo 1 installed")
                    : QStringLiteral("Tobo 2's robot on the floor: Mainprogram Tobo 2 installed"));
    };
    QObject::connect(&pty, &PtyServer::received, [&brick, followInstall](const QByteArray &bytes) {
        brick.receive(bytes);
        followInstall();
    });

    BrickRunner runner(brick);
    runner.setSpeed(options.speed);
    BrickConsole console(brick, stdout);
    console.setPrintEvents(!options.quiet);
    console.setFollowPath(options.follow);
    console.printBanner(pty.slavePath(), pty.linkPath());
    console.readCommandsFrom(STDIN_FILENO);
    // A memory put back holds the main programs installed before.
    followInstall();
    QObject::connect(&console, &BrickConsole::quitRequested, &app, &QCoreApplication::quit);

    std::unique_ptr<velt::BrickWindow> window;
    const auto putOnFloor = [&brick, &window](const std::optional<velt::Course> &placed) {
        if (window)
            window->setCourse(placed);
        else
            brick.robot().setBarriers(placed ? velt::BarriersOf(velt::PlaceCourse(*placed))
                                             : std::vector<Barrier>{});
    };
    if (options.view)
        window = velt::OpenBrickView(brick, pty, options.speed);
    else
        runner.start();
    putOnFloor(options.course);
    std::unique_ptr<velt::CourseFollower> followedCourse;
    if (options.followCourse) {
        followedCourse = std::make_unique<velt::CourseFollower>(*options.followCourse);
        QObject::connect(followedCourse.get(), &velt::CourseFollower::courseChanged, putOnFloor);
        QObject::connect(followedCourse.get(), &velt::CourseFollower::badCourse, [](const QString &problem) {
            std::fprintf(stderr, "velt-brick: %s%s", qPrintable(problem),
                         problem.endsWith(u'\n') ? "" : "\n");
        });
        followedCourse->look();
    }
    const int status = app.exec();
    // The program it served has ended without taking its files away: they were that program's.
    if (servedProgramEnded && options.followCourse)
        QFile::remove(*options.followCourse);
    if (options.memory) {
        if (servedProgramEnded)
            QFile::remove(*options.memory);
        else
            keepMemory(brick, *options.memory);
    }
    return status;
}
