// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_options.h"

#include "course_file.h"
#include "tobo_robots.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <limits>

namespace velt::brick {

namespace {

// The largest voltage the brick's battery reading can hold (an unsigned 16-bit word).
constexpr int MostBatteryMillivolts = std::numeric_limits<quint16>::max();

// The comparisons also refuse "nan", which converts without error but is neither at least 0 nor at
// most 1. *rate is written even when the text is refused (0 for text that is no number), so it
// counts only after a true result.
bool parseRate(const QString &text, double *rate)
{
    bool ok = false;
    *rate = text.toDouble(&ok);
    return ok && *rate >= 0 && *rate <= 1;
}

// As parseRate, but 0 is refused and there is no upper limit: "0.5" passes, "0", "-3" and "abc" do
// not. *value is overwritten in either case.
bool parsePositive(const QString &text, double *value)
{
    bool ok = false;
    *value = text.toDouble(&ok);
    return ok && *value > 0;
}

// "10 cm in 0.50 s, 90 degrees in 0.90 s" and "32 impulses per 10 cm, 25 per 90 degrees": the two
// robots as built, in the figures of VELT's parameters dialog.
QString robotsText()
{
    // Speeds and impulses per centimetre or degree are turned round into the figures a user
    // enters: 20 cm per second gives 10 / 20 = 0.50 s, 100 degrees per second gives 90 / 100 =
    // 0.90 s, and 3.2 impulses per centimetre give 32 per 10 cm. Working them out from the robots
    // keeps the help in step with them.
    const robots::WheelRobot tobo1 = robots::Tobo1Robot();
    const robots::WheelRobot tobo2 = robots::Tobo2Robot();
    // The default locale writes these numbers, so the decimal sign in the help follows the user's
    // settings. The option values themselves are parsed with a decimal point in every locale.
    const QLocale locale;
    return QCoreApplication::translate(
               "velt-brick",
               "The robot on the brick: tobo1 (default; 10 cm in %1 s, 90 degrees in %2 s) or tobo2 (%3 "
               "impulses per 10 cm, %4 per 90 degrees).")
        .arg(locale.toString(10 / tobo1.centimetresPerSecond(), 'f', 2),
             locale.toString(90 / tobo1.degreesPerSecond(), 'f', 2),
             locale.toString(10 * tobo2.impulsesPerCentimetre(), 'f', 0),
             locale.toString(90 * tobo2.impulsesPerDegree(), 'f', 0));
}

// The options, each with its help text.
struct Options {
    // An option with a value name but no default, like this one, gives an empty string when it is
    // absent, so readValues asks isSet before it uses the value.
    QCommandLineOption link{
        QStringLiteral("link"),
        QCoreApplication::translate("velt-brick", "Make PATH a symbolic link to the pseudo-terminal."),
        QStringLiteral("PATH")};
    // The default is text that takes the same path as a typed value: readValues converts "1"
    // without asking whether the option was given. A default that its own check refuses would make
    // every start fail.
    QCommandLineOption speed{
        QStringLiteral("speed"),
        QCoreApplication::translate(
            "velt-brick", "Run N times faster than real time; 0 = as fast as possible (default 1)."),
        QStringLiteral("N"), QStringLiteral("1")};
    QCommandLineOption loss{
        QStringLiteral("loss"),
        QCoreApplication::translate("velt-brick", "Lose bytes at this rate (0..1), both ways."),
        QStringLiteral("RATE"), QStringLiteral("0")};
    QCommandLineOption corrupt{
        QStringLiteral("corrupt"),
        QCoreApplication::translate("velt-brick", "Flip a bit in bytes at this rate (0..1), both ways."),
        QStringLiteral("RATE"), QStringLiteral("0")};
    QCommandLineOption seed{
        QStringLiteral("seed"),
        QCoreApplication::translate("velt-brick", "Seed of the faults and the random source (default 1)."),
        QStringLiteral("N"), QStringLiteral("1")};
    // No value name makes this a plain switch; only its presence is read.
    QCommandLineOption noAnswer{
        QStringLiteral("no-answer"),
        QCoreApplication::translate("velt-brick", "The brick answers nothing (the tower still echoes).")};
    QCommandLineOption noFirmware{
        QStringLiteral("no-firmware"),
        QCoreApplication::translate("velt-brick",
                                    "No firmware loaded: version 0.0, downloads and programs fail.")};
    // One constant supplies both the figure in the help and the default value, so the two cannot
    // drift apart.
    QCommandLineOption battery{
        QStringLiteral("battery"),
        QCoreApplication::translate(
            "velt-brick", "Battery voltage in millivolts (default %1); the motors run slower on a lower one.")
            .arg(NominalBatteryMillivolts),
        QStringLiteral("MV"), QString::number(NominalBatteryMillivolts)};
    QCommandLineOption noEcho{
        QStringLiteral("no-echo"),
        QCoreApplication::translate("velt-brick", "No echo of the sent bytes (as the USB tower).")};
    QCommandLineOption quiet{
        QStringLiteral("quiet"),
        QCoreApplication::translate("velt-brick", "Do not print events as they happen.")};
    QCommandLineOption follow{QStringLiteral("follow"),
                              QCoreApplication::translate("velt-brick", "Print the path as it is driven.")};
    QCommandLineOption view{
        QStringLiteral("view"),
        QCoreApplication::translate(
            "velt-brick",
            "Open the brick window: the robot driving on the floor, the brick's face, what was "
            "sent. The window runs the clock at 1x, 2x, 5x or 10x (--speed 0 opens it at 10x).")};
    // The default must be one of the names readRobot accepts, since an absent --robot goes through
    // the same check.
    QCommandLineOption robot{QStringLiteral("robot"), robotsText(), QStringLiteral("MODEL"),
                             QStringLiteral("tobo1")};
    // In hundredths: 50 stands for 0.50 s per 10 cm, which is 20 cm per second. There is no
    // default, so without the option the chosen robot keeps its own figure.
    QCommandLineOption driveTime{
        QStringLiteral("drive-time"),
        QCoreApplication::translate(
            "velt-brick",
            "Hundredths of a second the robot takes for 10 cm at power 3 (sets its wheels' speed)."),
        QStringLiteral("T")};
    QCommandLineOption turnTime{
        QStringLiteral("turn-time"),
        QCoreApplication::translate(
            "velt-brick",
            "Hundredths of a second for a 90 degree turn on the spot at power 3 (sets its track)."),
        QStringLiteral("T")};
    QCommandLineOption driveImpulses{
        QStringLiteral("drive-impulses"),
        QCoreApplication::translate("velt-brick",
                                    "Rotation sensor impulses per 10 cm (sets the sensor's gearing)."),
        QStringLiteral("N")};
    QCommandLineOption turnImpulses{
        QStringLiteral("turn-impulses"),
        QCoreApplication::translate("velt-brick",
                                    "Rotation sensor impulses per 90 degree turn (sets its track)."),
        QStringLiteral("N")};
    QCommandLineOption course{
        QStringLiteral("course"),
        QCoreApplication::translate(
            "velt-brick",
            "The course on the floor: its walls stop the robot (a .VCOURSE file; the window shows it)."),
        QStringLiteral("FILE")};
    // Shares the floor with --course, so readValues refuses the two together.
    QCommandLineOption followCourse{
        QStringLiteral("follow-course"),
        QCoreApplication::translate(
            "velt-brick",
            "The course on the floor is the one in FILE, followed as FILE is written, changed and removed "
            "(VELT writes the course it shows there). When the process of --while-pid ends, FILE is removed."),
        QStringLiteral("FILE")};
    QCommandLineOption memory{
        QStringLiteral("memory"),
        QCoreApplication::translate(
            "velt-brick",
            "Keep the brick's memory (its programs, variables, selected slot, firmware) in FILE: read at the "
            "start, written at the end, so that a brick switched off and on again still holds them. When the "
            "process of --while-pid ends, FILE is removed instead."),
        QStringLiteral("FILE")};
    QCommandLineOption whilePid{
        QStringLiteral("while-pid"),
        QCoreApplication::translate("velt-brick",
                                    "Serve while process PID runs; end (removing the link) when it ends."),
        QStringLiteral("PID")};

    // The list given to the parser. A new option must be added here as well as declared above, or
    // the parser refuses it as unknown. The help shows the options in this order.
    QList<QCommandLineOption> all() const
    {
        return {link,     speed,         loss,         corrupt, seed,         noAnswer, noFirmware,
                battery,  noEcho,        quiet,        follow,  view,         robot,    driveTime,
                turnTime, driveImpulses, turnImpulses, course,  followCourse, memory,   whilePid};
    }
};

// A bad command line, as velt and veltc answer it: what is wrong, then the usage.
Refusal refusedCommandLine(const QCommandLineParser &parser)
{
    // The cases go from the most telling to the least. The parser can succeed with a stray
    // argument and then has no error text, so that case needs its own message; errorText is left
    // for the rest, such as an option without its value.
    QString problem;
    // Only the first unknown name is reported. The parser gives names without dashes, so they are
    // put back by length: "x" becomes "-x" and "sped" becomes "--sped".
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        problem = QCoreApplication::translate("velt-brick", "unknown option %1%2")
                      .arg(unknown.first().size() == 1 ? "-" : "--", unknown.first());
    else if (!parser.positionalArguments().isEmpty())
        problem = QCoreApplication::translate("velt-brick", "unexpected argument %1")
                      .arg(parser.positionalArguments().first());
    else
        problem = parser.errorText();
    return {problem, true};
}

// The robot: Tobo 1's or Tobo 2's as built, changed by the figures of the parameters dialog that
// are given (hundredths of a second and impulses for 10 cm and for 90 degrees at power 3). Both
// figures for 90 degrees set the track, so only one of them may be given. Empty, or the problem.
QString readRobot(const QCommandLineParser &parser, const Options &options, RobotSettings *robot)
{
    // If an option is repeated, value() gives the last one.
    const QString name = parser.value(options.robot);
    if (name != QLatin1String("tobo1") && name != QLatin1String("tobo2"))
        return QCoreApplication::translate("velt-brick", "--robot takes tobo1 or tobo2");
    *robot = name == QLatin1String("tobo1") ? robots::Tobo1Robot() : robots::Tobo2Robot();
    if (parser.isSet(options.turnTime) && parser.isSet(options.turnImpulses))
        return QCoreApplication::translate(
            "velt-brick", "--turn-time and --turn-impulses both set the robot's track: give one of them");
    // The table, not the command line, sets the order: the drive figures go in before the turn
    // figures. The time of a turn depends on the wheels' speed as well as on the track, so the
    // speed has to be settled before a track is fitted to a turn time.
    const std::pair<const QCommandLineOption *, void (*)(RobotSettings &, double)> figures[] = {
        {&options.driveTime, robots::SetTenCentimetreTime},
        {&options.driveImpulses, robots::SetImpulsesPerTenCentimetres},
        {&options.turnTime, robots::SetQuarterTurnTime},
        {&options.turnImpulses, robots::SetImpulsesPerQuarterTurn},
    };
    for (const auto &[option, set] : figures) {
        if (!parser.isSet(*option))
            continue;
        // Each figure changes the robot as soon as it is read, so a problem in a later one leaves
        // *robot partly changed. The caller then drops the settings as a whole.
        double value = 0;
        if (!parsePositive(parser.value(*option), &value))
            return QStringLiteral(
                "--drive-time, --turn-time, --drive-impulses and --turn-impulses need a number above 0");
        set(*robot, value);
    }
    return {};
}

// The options' values checked one by one into the brick's settings; empty, or the problem.
QString readValues(const QCommandLineParser &parser, const Options &options, BrickOptions &read)
{
    // Checks run from top to bottom and stop at the first problem, so one message is shown at a
    // time. By then read may be half filled, and ReadBrickOptions throws it away.
    if (parser.isSet(options.whilePid)) {
        bool isNumber = false;
        const pid_t pid = parser.value(options.whilePid).toInt(&isNumber);
        // 0 and negative numbers convert well but name no single process, so they are refused too.
        if (!isNumber || pid <= 0)
            return QCoreApplication::translate("velt-brick", "--while-pid needs a process number");
        read.whilePid = pid;
    }
    // Reused by the conversions below; each one sets it afresh, so it must be tested before the
    // next conversion.
    bool ok = true;
    read.speed = parser.value(options.speed).toDouble(&ok);
    if (!ok || read.speed < 0)
        return QCoreApplication::translate("velt-brick", "--speed needs a number of 0 or more");
    BrickSettings &settings = read.settings;
    if (!parseRate(parser.value(options.loss), &settings.lossRate)
        || !parseRate(parser.value(options.corrupt), &settings.corruptRate))
        return QCoreApplication::translate("velt-brick", "--loss and --corrupt need a rate from 0 to 1");
    // toUInt fails on a minus sign, a fraction or a number too large for an unsigned int, so ok
    // covers all of these.
    settings.seed = parser.value(options.seed).toUInt(&ok);
    if (!ok)
        return QCoreApplication::translate("velt-brick", "--seed needs a whole number of 0 or more");
    if (QString problem = readRobot(parser, options, &settings.robot); !problem.isEmpty())
        return problem;
    settings.batteryMillivolts = parser.value(options.battery).toInt(&ok);
    // Both ends are allowed: 0 and 65535 pass, 65536 is refused.
    if (!ok || settings.batteryMillivolts < 0 || settings.batteryMillivolts > MostBatteryMillivolts)
        return QCoreApplication::translate("velt-brick", "--battery needs millivolts from 0 to %1")
            .arg(MostBatteryMillivolts);
    if (parser.isSet(options.course) && parser.isSet(options.followCourse))
        return QCoreApplication::translate(
            "velt-brick", "--course and --follow-course both put a course on the floor: give one of them");
    // Only the path is kept here; main hands it to a CourseFollower. The file of --course, in
    // contrast, is read below, and a bad one ends the start.
    if (parser.isSet(options.followCourse))
        read.followCourse = parser.value(options.followCourse);
    if (parser.isSet(options.memory))
        read.memory = parser.value(options.memory);
    if (parser.isSet(options.course)) {
        QString courseError;
        read.course = ReadCourseFile(parser.value(options.course), &courseError);
        // main ends the message with its own line break, so one at the end of the course error is
        // cut off to avoid an empty line.
        if (!read.course)
            return courseError.endsWith(u'\n') ? courseError.chopped(1) : courseError;
    }
    // These three options are worded as "no-...", while the settings say what the brick does,
    // hence the negation: without the options all three are true.
    settings.answers = !parser.isSet(options.noAnswer);
    settings.firmwareLoaded = !parser.isSet(options.noFirmware);
    settings.echo = !parser.isSet(options.noEcho);
    if (parser.isSet(options.link))
        read.link = parser.value(options.link);
    read.quiet = parser.isSet(options.quiet);
    read.follow = parser.isSet(options.follow);
    read.view = parser.isSet(options.view);
    return {};
}

}  // namespace

// The command line is settled in stages: its form, then --help and --version, then the values. So
// "--help --speed x" prints the help, while "--help extra" is refused. Call it after the
// application's name, version and translations are set, because the help and version texts use
// them.
std::variant<BrickOptions, Refusal> ReadBrickOptions(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "velt-brick",
        "A virtual LEGO RCX brick with its standard firmware and a two-wheeled robot, served on a "
        "pseudo-terminal as if it were an infrared tower's serial port. Type help for its commands."));
    parser.addHelpOption();
    // Built here rather than as a static object, so that its help texts are translated after main
    // has installed the translations.
    const Options options;
    parser.addOptions(options.all());
    parser.addVersionOption();
    // parse() only reports failure, where process() would print its own message and exit. That
    // leaves the wording and the exit status to main.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty())
        return refusedCommandLine(parser);
    // showHelp and showVersion end the process, so nothing below runs after either of them.
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
    BrickOptions read;
    // withUsage stays false: the form of the command line was right and only a value was wrong, so
    // main prints the problem without the usage line.
    if (const QString problem = readValues(parser, options, read); !problem.isEmpty())
        return Refusal{problem};
    return read;
}

}  // namespace velt::brick
