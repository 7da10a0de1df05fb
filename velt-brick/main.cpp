// velt-brick: a virtual RCX brick on a pseudo-terminal, with commands on standard input.

#include "brick.h"
#include "brick_console.h"
#include "brick_runner.h"
#include "brick_view.h"
#include "process_watch.h"
#include "pty_server.h"
#include "rcx_protocol.h"
#include "user_language.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <memory>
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

// The robot's calibration in the units of the parameters dialog: hundredths of a second and
// impulses for 10 cm and for 90 degrees at power 3.
bool parseRobot(const QCommandLineParser &parser, const QCommandLineOption &driveTime, const QCommandLineOption &turnTime,
                const QCommandLineOption &driveImpulses, const QCommandLineOption &turnImpulses, RobotSettings *robot)
{
    double drive = 0, turn = 0, driveCount = 0, turnCount = 0;
    if (!parsePositive(parser.value(driveTime), &drive) || !parsePositive(parser.value(turnTime), &turn)
        || !parsePositive(parser.value(driveImpulses), &driveCount) || !parsePositive(parser.value(turnImpulses), &turnCount))
        return false;
    robot->centimetresPerSecond = 10.0 / (drive / 100.0);
    robot->degreesPerSecond = 90.0 / (turn / 100.0);
    robot->impulsesPerCentimetre = driveCount / 10.0;
    robot->impulsesPerDegree = turnCount / 90.0;
    return true;
}
}  // namespace

int main(int argc, char *argv[])
{
    // The window (--view) needs a QApplication, which must exist before the options are parsed.
    const std::unique_ptr<QCoreApplication> application =
        velt::WantsBrickView(argc, argv) ? std::make_unique<QApplication>(argc, argv)
                                         : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication &app = *application;
    QCoreApplication::setApplicationName(QStringLiteral("velt-brick"));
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
    const QCommandLineOption driveTime(
        QStringLiteral("drive-time"),
        QCoreApplication::translate(
            "velt-brick", "Hundredths of a second the robot takes for 10 cm at power 3 (default 50)."),
        QStringLiteral("T"), QStringLiteral("50"));
    const QCommandLineOption turnTime(
        QStringLiteral("turn-time"),
        QCoreApplication::translate(
            "velt-brick", "Hundredths of a second for a 90 degree turn on the spot at power 3 (default 90)."),
        QStringLiteral("T"), QStringLiteral("90"));
    const QCommandLineOption driveImpulses(
        QStringLiteral("drive-impulses"),
        QCoreApplication::translate("velt-brick", "Rotation sensor impulses per 10 cm (default 32)."),
        QStringLiteral("N"), QStringLiteral("32"));
    const QCommandLineOption turnImpulses(
        QStringLiteral("turn-impulses"),
        QCoreApplication::translate("velt-brick",
                                    "Rotation sensor impulses per 90 degree turn (default 25)."),
        QStringLiteral("N"), QStringLiteral("25"));
    const QCommandLineOption whilePid(
        QStringLiteral("while-pid"),
        QCoreApplication::translate("velt-brick",
                                    "Serve while process PID runs; end (removing the link) when it ends."),
        QStringLiteral("PID"));
    parser.addOptions({link, speed, loss, corrupt, seed, noAnswer, noFirmware, battery, noEcho, quiet, follow, view,
                       driveTime, turnTime, driveImpulses, turnImpulses, whilePid});
    parser.process(app);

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

    BrickSettings settings;
    bool ok = true;
    const double speedValue = parser.value(speed).toDouble(&ok);
    if (!ok || speedValue < 0) {
        std::fprintf(
            stderr, "velt-brick: %s\n",
            qPrintable(QCoreApplication::translate("velt-brick", "--speed needs a number of 0 or more")));
        return 2;
    }
    if (!parseRate(parser.value(loss), &settings.lossRate) || !parseRate(parser.value(corrupt), &settings.corruptRate)) {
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
    if (!parseRobot(parser, driveTime, turnTime, driveImpulses, turnImpulses, &settings.robot)) {
        std::fprintf(
            stderr, "velt-brick: %s\n",
            qPrintable(QCoreApplication::translate(
                "velt-brick",
                "--drive-time, --turn-time, --drive-impulses and --turn-impulses need a number above 0")));
        return 2;
    }
    settings.batteryMillivolts = parser.value(battery).toInt(&ok);
    if (!ok || settings.batteryMillivolts < 0 || settings.batteryMillivolts > 0xFFFF) {
        std::fprintf(stderr, "velt-brick: %s\n",
                     qPrintable(QCoreApplication::translate("velt-brick",
                                                            "--battery needs millivolts from 0 to 65535")));
        return 2;
    }
    settings.answers = !parser.isSet(noAnswer);
    settings.firmwareLoaded = !parser.isSet(noFirmware);
    settings.echo = !parser.isSet(noEcho);

    // Before the link exists: a signal from then on ends the event loop, which removes it.
    quitOnSignals(app);
    Brick brick(settings);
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
    QObject::connect(&pty, &PtyServer::received, [&brick](const QByteArray &bytes) { brick.receive(bytes); });

    BrickRunner runner(brick);
    runner.setSpeed(speedValue);
    BrickConsole console(brick, stdout);
    console.setPrintEvents(!parser.isSet(quiet));
    console.setFollowPath(parser.isSet(follow));
    console.printBanner(pty.slavePath(), pty.linkPath());
    console.readCommandsFrom(STDIN_FILENO);
    QObject::connect(&console, &BrickConsole::quitRequested, &app, &QCoreApplication::quit);

    std::unique_ptr<velt::BrickWindow> window;
    if (parser.isSet(view))
        window = velt::OpenBrickView(brick, pty, speedValue);
    else
        runner.start();
    return app.exec();
}
