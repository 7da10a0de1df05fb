// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// velt-brick: a virtual RCX brick on a pseudo-terminal, with commands on standard input.

#include "brick.h"
#include "brick_console.h"
#include "brick_memory.h"
#include "brick_runner.h"
#include "brick_view.h"
#include "course_file.h"
#include "course_follower.h"
#include "course_on_floor.h"
#include "installed_robot.h"
#include "process_watch.h"
#include "pty_server.h"
#include "rcx_protocol.h"
#include "user_language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <unistd.h>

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

bool parseRate(const QString &text, double *rate)
{
    bool ok = false;
    *rate = text.toDouble(&ok);
    return ok && *rate >= 0 && *rate <= 1;
}

bool parsePositive(const QString &text, double *value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok && *value > 0;
}

// The robot: Tobo 1's or Tobo 2's as built, changed by the figures of the parameters dialog that
// are given (hundredths of a second and impulses for 10 cm and for 90 degrees at power 3). Both
// figures for 90 degrees set the track, so only one of them may be given. Empty, or the problem.
QString parseRobot(const QCommandLineParser &parser, const QCommandLineOption &model,
                   const QCommandLineOption &driveTime, const QCommandLineOption &turnTime,
                   const QCommandLineOption &driveImpulses, const QCommandLineOption &turnImpulses,
                   RobotSettings *robot)
{
    const QString name = parser.value(model);
    if (name != QLatin1String("tobo1") && name != QLatin1String("tobo2"))
        return QCoreApplication::translate("velt-brick", "--robot takes tobo1 or tobo2");
    *robot = name == QLatin1String("tobo1") ? velt::robots::Tobo1Robot() : velt::robots::Tobo2Robot();
    if (parser.isSet(turnTime) && parser.isSet(turnImpulses))
        return QCoreApplication::translate(
            "velt-brick", "--turn-time and --turn-impulses both set the robot's track: give one of them");
    const std::pair<const QCommandLineOption *, void (*)(RobotSettings &, double)> figures[] = {
        {&driveTime, velt::robots::SetTenCentimetreTime},
        {&driveImpulses, velt::robots::SetImpulsesPerTenCentimetres},
        {&turnTime, velt::robots::SetQuarterTurnTime},
        {&turnImpulses, velt::robots::SetImpulsesPerQuarterTurn},
    };
    for (const auto &[option, set] : figures) {
        if (!parser.isSet(*option))
            continue;
        double value = 0;
        if (!parsePositive(parser.value(*option), &value))
            return QStringLiteral(
                "--drive-time, --turn-time, --drive-impulses and --turn-impulses need a number above 0");
        set(*robot, value);
    }
    return {};
}
// A bad command line is answered as velt and veltc answer it: what is wrong and the usage, on
// standard error.
void refuseCommandLine(const QCommandLineParser &parser)
{
    QString problem;
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        problem = QCoreApplication::translate("velt-brick", "unknown option %1%2")
                      .arg(unknown.first().size() == 1 ? "-" : "--", unknown.first());
    else if (!parser.positionalArguments().isEmpty())
        problem = QCoreApplication::translate("velt-brick", "unexpected argument %1")
                      .arg(parser.positionalArguments().first());
    else
        problem = parser.errorText();
    std::fprintf(stderr, "velt-brick: %s\nusage: velt-brick [OPTION]... (velt-brick --help lists them)\n",
                 qPrintable(problem));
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

    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "velt-brick",
        "A virtual LEGO RCX brick with its standard firmware and a two-wheeled robot, served on a "
        "pseudo-terminal as if it were an infrared tower's serial port. Type help for its commands."));
    parser.addHelpOption();
    const QCommandLineOption link(
        QStringLiteral("link"),
        QCoreApplication::translate("velt-brick", "Make PATH a symbolic link to the pseudo-terminal."),
        QStringLiteral("PATH"));
    const QCommandLineOption speed(
        QStringLiteral("speed"),
        QCoreApplication::translate(
            "velt-brick", "Run N times faster than real time; 0 = as fast as possible (default 1)."),
        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption loss(
        QStringLiteral("loss"),
        QCoreApplication::translate("velt-brick", "Lose bytes at this rate (0..1), both ways."),
        QStringLiteral("RATE"), QStringLiteral("0"));
    const QCommandLineOption corrupt(
        QStringLiteral("corrupt"),
        QCoreApplication::translate("velt-brick", "Flip a bit in bytes at this rate (0..1), both ways."),
        QStringLiteral("RATE"), QStringLiteral("0"));
    const QCommandLineOption seed(
        QStringLiteral("seed"),
        QCoreApplication::translate("velt-brick", "Seed of the faults and the random source (default 1)."),
        QStringLiteral("N"), QStringLiteral("1"));
    const QCommandLineOption noAnswer(
        QStringLiteral("no-answer"),
        QCoreApplication::translate("velt-brick", "The brick answers nothing (the tower still echoes)."));
    const QCommandLineOption noFirmware(
        QStringLiteral("no-firmware"),
        QCoreApplication::translate("velt-brick",
                                    "No firmware loaded: version 0.0, downloads and programs fail."));
    const QCommandLineOption battery(
        QStringLiteral("battery"),
        QCoreApplication::translate(
            "velt-brick",
            "Battery voltage in millivolts (default 8900); the motors run slower on a lower one."),
        QStringLiteral("MV"), QString::number(velt::brick::NominalBatteryMillivolts));
    const QCommandLineOption noEcho(
        QStringLiteral("no-echo"),
        QCoreApplication::translate("velt-brick", "No echo of the sent bytes (as the USB tower)."));
    const QCommandLineOption quiet(
        QStringLiteral("quiet"),
        QCoreApplication::translate("velt-brick", "Do not print events as they happen."));
    const QCommandLineOption follow(
        QStringLiteral("follow"),
        QCoreApplication::translate("velt-brick", "Print the path as it is driven."));
    const QCommandLineOption view(
        QStringLiteral("view"),
        QCoreApplication::translate(
            "velt-brick",
            "Open the brick window: the robot driving on the floor, the brick's face, what was sent. The window runs the clock at 1x, 2x, 5x or 10x (--speed 0 opens it at 10x)."));
    const QCommandLineOption robotModel(
        QStringLiteral("robot"),
        QCoreApplication::translate(
            "velt-brick",
            "The robot on the brick: tobo1 (default; 10 cm in 0.50 s, 90 degrees in 0.90 s) or tobo2 (32 impulses per 10 cm, 25 per 90 degrees)."),
        QStringLiteral("MODEL"), QStringLiteral("tobo1"));
    const QCommandLineOption driveTime(
        QStringLiteral("drive-time"),
        QCoreApplication::translate(
            "velt-brick",
            "Hundredths of a second the robot takes for 10 cm at power 3 (sets its wheels' speed)."),
        QStringLiteral("T"));
    const QCommandLineOption turnTime(
        QStringLiteral("turn-time"),
        QCoreApplication::translate(
            "velt-brick",
            "Hundredths of a second for a 90 degree turn on the spot at power 3 (sets its track)."),
        QStringLiteral("T"));
    const QCommandLineOption driveImpulses(
        QStringLiteral("drive-impulses"),
        QCoreApplication::translate("velt-brick",
                                    "Rotation sensor impulses per 10 cm (sets the sensor's gearing)."),
        QStringLiteral("N"));
    const QCommandLineOption turnImpulses(
        QStringLiteral("turn-impulses"),
        QCoreApplication::translate("velt-brick",
                                    "Rotation sensor impulses per 90 degree turn (sets its track)."),
        QStringLiteral("N"));
    const QCommandLineOption course(
        QStringLiteral("course"),
        QCoreApplication::translate(
            "velt-brick",
            "The course on the floor: its walls stop the robot (a .VCOURSE file; the window shows it)."),
        QStringLiteral("FILE"));
    const QCommandLineOption followCourse(
        QStringLiteral("follow-course"),
        QCoreApplication::translate(
            "velt-brick",
            "The course on the floor is the one in FILE, followed as FILE is written, changed and removed (VELT writes the course it shows there). When the process of --while-pid ends, FILE is removed."),
        QStringLiteral("FILE"));
    const QCommandLineOption memory(
        QStringLiteral("memory"),
        QCoreApplication::translate(
            "velt-brick",
            "Keep the brick's memory (its programs, variables, selected slot, firmware) in FILE: read at the start, written at the end, so that a brick switched off and on again still holds them. When the process of --while-pid ends, FILE is removed instead."),
        QStringLiteral("FILE"));
    const QCommandLineOption whilePid(
        QStringLiteral("while-pid"),
        QCoreApplication::translate("velt-brick",
                                    "Serve while process PID runs; end (removing the link) when it ends."),
        QStringLiteral("PID"));
    parser.addOptions({link,     speed,         loss,         corrupt, seed,         noAnswer,   noFirmware,
                       battery,  noEcho,        quiet,        follow,  view,         robotModel, driveTime,
                       turnTime, driveImpulses, turnImpulses, course,  followCourse, memory,     whilePid});
    parser.addVersionOption();
    if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
        refuseCommandLine(parser);
        return 2;
    }
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();

    ProcessWatch servedProgram;
    if (parser.isSet(whilePid)) {
        bool isNumber = false;
        const pid_t pid = parser.value(whilePid).toInt(&isNumber);
        if (!isNumber || pid <= 0) {
            std::fprintf(
                stderr, "velt-brick: %s\n",
                qPrintable(QCoreApplication::translate("velt-brick", "--while-pid needs a process number")));
            return 2;
        }
        QString error;
        if (!servedProgram.watch(pid, &error)) {
            std::fprintf(stderr, "velt-brick: %s\n", qPrintable(error));
            return 1;
        }
        QObject::connect(&servedProgram, &ProcessWatch::ended, &app, &QCoreApplication::quit);
    }
    // The program it served has ended: the brick's memory was that program's, and goes with it.
    bool servedProgramEnded = false;
    QObject::connect(&servedProgram, &ProcessWatch::ended,
                     [&servedProgramEnded] { servedProgramEnded = true; });

    BrickSettings settings;
    bool ok = true;
    const double speedValue = parser.value(speed).toDouble(&ok);
    if (!ok || speedValue < 0) {
        std::fprintf(
            stderr, "velt-brick: %s\n",
            qPrintable(QCoreApplication::translate("velt-brick", "--speed needs a number of 0 or more")));
        return 2;
    }
    if (!parseRate(parser.value(loss), &settings.lossRate)
        || !parseRate(parser.value(corrupt), &settings.corruptRate)) {
        std::fprintf(stderr, "velt-brick: %s\n",
                     qPrintable(QCoreApplication::translate("velt-brick",
                                                            "--loss and --corrupt need a rate from 0 to 1")));
        return 2;
    }
    settings.seed = parser.value(seed).toUInt(&ok);
    if (!ok) {
        std::fprintf(stderr, "velt-brick: %s\n",
                     qPrintable(QCoreApplication::translate("velt-brick",
                                                            "--seed needs a whole number of 0 or more")));
        return 2;
    }
    if (const QString problem =
            parseRobot(parser, robotModel, driveTime, turnTime, driveImpulses, turnImpulses, &settings.robot);
        !problem.isEmpty()) {
        std::fprintf(stderr, "velt-brick: %s\n", qPrintable(problem));
        return 2;
    }
    settings.batteryMillivolts = parser.value(battery).toInt(&ok);
    if (!ok || settings.batteryMillivolts < 0 || settings.batteryMillivolts > 0xFFFF) {
        std::fprintf(stderr, "velt-brick: %s\n",
                     qPrintable(QCoreApplication::translate("velt-brick",
                                                            "--battery needs millivolts from 0 to 65535")));
        return 2;
    }
    if (parser.isSet(course) && parser.isSet(followCourse)) {
        std::fprintf(stderr, "velt-brick: %s\n",
                     qPrintable(QCoreApplication::translate(
                         "velt-brick",
                         "--course and --follow-course both put a course on the floor: give one of them")));
        return 2;
    }
    std::optional<velt::Course> floorCourse;
    if (parser.isSet(course)) {
        QString courseError;
        floorCourse = velt::ReadCourseFile(parser.value(course), &courseError);
        if (!floorCourse) {
            std::fprintf(stderr, "velt-brick: %s%s", qPrintable(courseError),
                         courseError.endsWith(u'\n') ? "" : "\n");
            return 2;
        }
    }
    settings.answers = !parser.isSet(noAnswer);
    settings.firmwareLoaded = !parser.isSet(noFirmware);
    settings.echo = !parser.isSet(noEcho);

    // Before the link exists: a signal from then on ends the event loop, which removes it.
    quitOnSignals(app);
    Brick brick(settings);
    const QString memoryFile = parser.value(memory);
    if (!memoryFile.isEmpty())
        restoreMemory(brick, memoryFile);
    PtyServer pty;
    QString error;
    if (!pty.open(&error)) {
        std::fprintf(stderr, "velt-brick: %s\n", qPrintable(error));
        return 1;
    }
    if (parser.isSet(link) && !pty.createLink(parser.value(link), &error)) {
        std::fprintf(stderr, "velt-brick: %s\n", qPrintable(error));
        return 1;
    }
    pty.setByteTime(speedValue > 0 ? velt::rcx::MillisecondsPerByte / speedValue : 0);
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
    runner.setSpeed(speedValue);
    BrickConsole console(brick, stdout);
    console.setPrintEvents(!parser.isSet(quiet));
    console.setFollowPath(parser.isSet(follow));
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
    if (parser.isSet(view))
        window = velt::OpenBrickView(brick, pty, speedValue);
    else
        runner.start();
    putOnFloor(floorCourse);
    std::unique_ptr<velt::CourseFollower> followedCourse;
    if (parser.isSet(followCourse)) {
        followedCourse = std::make_unique<velt::CourseFollower>(parser.value(followCourse));
        QObject::connect(followedCourse.get(), &velt::CourseFollower::courseChanged, putOnFloor);
        QObject::connect(followedCourse.get(), &velt::CourseFollower::badCourse, [](const QString &error) {
            std::fprintf(stderr, "velt-brick: %s%s", qPrintable(error), error.endsWith(u'\n') ? "" : "\n");
        });
        followedCourse->look();
    }
    const int status = app.exec();
    // The program it served has ended without taking its files away: they were that program's.
    if (servedProgramEnded && parser.isSet(followCourse))
        QFile::remove(parser.value(followCourse));
    if (!memoryFile.isEmpty()) {
        if (servedProgramEnded)
            QFile::remove(memoryFile);
        else
            keepMemory(brick, memoryFile);
    }
    return status;
}
