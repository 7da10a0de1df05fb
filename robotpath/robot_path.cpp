// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_path.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>
#include <limits>
#include <numbers>

namespace velt {

namespace {

using rcx::Motion;
using rcx::RobotModel;

constexpr double Radians = std::numbers::pi / 180.0;

// How far the robot may stand from the program's path, and face from its heading, before the two
// part: what the few instructions past each count and the rounding to whole steps add up to.
constexpr double PlaceTolerance = 1.0;       // cm
constexpr double PlacePerCentimetre = 0.05;  // cm for every cm driven
constexpr double HeadingTolerance = 0.5;     // degrees
constexpr double HeadingPerTurn = 0.3;       // degrees for every turn

// A run this close to what it says did what it says.
constexpr double Negligible = 0.005;  // cm or degrees

// An angle brought into -180..180 degrees; std::remainder's exactness is not needed for the
// small sums here, and the rounding is many times faster.
double withinHalfTurn(double degrees)
{
    return degrees - 360.0 * std::nearbyint(degrees / 360.0);
}

std::optional<qint16> brickValue(qint32 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(value);
}

// A number as a pupil reads it, in the person's format: one decimal, none for whole numbers, two
// below 1 where one would hide the value (a step of 0.31 cm, 0,31 cm in German).
QString decimal(double value)
{
    const double tenths = std::round(value * 10) / 10;
    if (std::fabs(value) < 1 && std::fabs(value - tenths) > 0.005)
        return QLocale().toString(value, 'f', 2);
    if (tenths == std::round(tenths))
        return QLocale().toString(tenths == 0 ? 0.0 : tenths, 'f', 0);
    return QLocale().toString(tenths, 'f', 1);
}

QString degrees(double value)
{
    const QString number = decimal(value);
    return number == QLatin1String("1")
             ? QCoreApplication::translate("velt::RobotPath", "1 degree")
             : QCoreApplication::translate("velt::RobotPath", "%1 degrees").arg(number);
}

QString countWord(qint64 n)
{
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("velt::RobotPath", "zero"), QT_TRANSLATE_NOOP("velt::RobotPath", "one"),
        QT_TRANSLATE_NOOP("velt::RobotPath", "two"),  QT_TRANSLATE_NOOP("velt::RobotPath", "three"),
        QT_TRANSLATE_NOOP("velt::RobotPath", "four"), QT_TRANSLATE_NOOP("velt::RobotPath", "five"),
        QT_TRANSLATE_NOOP("velt::RobotPath", "six")};
    return n >= 0 && n <= 6 ? QCoreApplication::translate("velt::RobotPath", words[n]) : QString::number(n);
}

// How many parts of whole centimetres or degrees an amount needs so that each part's product with
// the scale stays within the brick's 16-bit range (down to -32768 for a negative product).
qint64 partsNeeded(qint32 amount, qint16 scale)
{
    const bool negative = (amount < 0) != (scale < 0);
    const qint64 limit = negative ? 32768 : 32767;
    const qint64 largestPart = limit / std::max<qint64>(1, std::abs(qint64(scale)));
    if (largestPart == 0)
        return 0;
    const qint64 total = std::abs(qint64(amount));
    return std::max<qint64>(2, (total + largestPart - 1) / largestPart);
}

void walk(PathPoint &p, double centimetres)
{
    const double a = std::fmod(p.heading, 360.0) * Radians;
    p.x += std::sin(a) * centimetres;
    p.y += std::cos(a) * centimetres;
}

// The brick brings a LEFT's or RIGHT's angle into -180..180 before it scales it.
qint16 broughtRound(qint16 degrees)
{
    qint32 a = degrees;
    while (a > 180)
        a -= 360;
    while (a < -180)
        a += 360;
    return qint16(a);
}

// What the calibration makes of an amount before the brick truncates it: hundredths of a second
// or impulses as a real number, then the robot's wheels.
double untruncated(double amount, RobotModel model, bool drive, const robots::WheelRobot &robot)
{
    if (model == RobotModel::Tobo1)
        return amount / 100.0 * (drive ? robot.centimetresPerSecond() : robot.degreesPerSecond());
    return amount / (drive ? robot.impulsesPerCentimetre() : robot.impulsesPerDegree());
}

enum class Reason { Overflow, Calibration, WholeSteps, Battery, Overrun };

// The largest of the run's errors, each from one cause.
Reason reasonOf(const RobotPath::Run &run)
{
    if (run.motor.wrapped)
        return Reason::Overflow;
    const std::pair<double, Reason> errors[] = {
        {std::fabs(run.plain - run.wanted), Reason::Calibration},
        {std::fabs(run.whole - run.plain), Reason::WholeSteps},
        {std::fabs(run.powered - run.whole), Reason::Battery},
        {std::fabs(run.actual - run.powered), Reason::Overrun},
    };
    const auto *largest = &errors[0];
    for (const auto &error : errors) {
        if (error.first > largest->first)
            largest = &error;
    }
    return largest->second;
}

QString batteryText(const RobotPathOptions &options)
{
    return QCoreApplication::translate("velt::RobotPath", "on a battery of %1 V the motors run slower")
        .arg(QLocale().toString(options.batteryMillivolts / 1000.0, 'f', 1));
}

QString commandText(const RobotPath::Run &run)
{
    if (run.drive)
        return QStringLiteral("FORWARD %1").arg(run.argument);
    if (run.direction)
        return QStringLiteral("DIRECTION %1").arg(run.argument);
    return (run.left ? QStringLiteral("LEFT %1") : QStringLiteral("RIGHT %1")).arg(run.argument);
}

QString driveMessage(const RobotPath::Run &run, const QString &command, const RobotPathOptions &options)
{
    const QString robot = RobotName(options.model);
    // Which way the robot went where the command meant the other.
    const bool reversed = run.actual != 0 && run.wanted != 0 && (run.actual < 0) != (run.wanted < 0);
    const QString sense = !reversed      ? QString()
                        : run.actual < 0 ? QCoreApplication::translate("velt::RobotPath", " backwards")
                                         : QCoreApplication::translate("velt::RobotPath", " ahead");
    const QString drives = decimal(std::fabs(run.actual));
    switch (reasonOf(run)) {
    case Reason::Overflow:
        return QCoreApplication::translate(
                   "velt::RobotPath", "%1: too far for one move, %2 drives %3 cm%4; split it into %5 moves")
            .arg(command, robot, drives, sense, countWord(partsNeeded(run.argument, run.scale)));
    case Reason::Calibration:
        return QCoreApplication::translate("velt::RobotPath",
                                           "%1: with the calibration %2 for 10 cm, %3 drives %4 cm%5")
            .arg(command)
            .arg(run.scale)
            .arg(robot, drives, sense);
    case Reason::WholeSteps:
        return QCoreApplication::translate("velt::RobotPath", "%1: %2 drives in steps of %3 cm and drives %4")
            .arg(command, robot, decimal(DriveQuantum(options.model, RobotOf(options.model))), drives);
    case Reason::Battery:
        return QCoreApplication::translate("velt::RobotPath", "%1: %2, %3 drives %4 cm")
            .arg(command, batteryText(options), robot, drives);
    case Reason::Overrun:
        break;
    }
    return QCoreApplication::translate(
               "velt::RobotPath", "%1: the motors run on a little past their count, %2 drives %3 cm a time")
        .arg(command, robot, QLocale().toString(std::fabs(run.actual), 'f', 2));
}

QString turnMessage(const RobotPath::Run &run, const QString &command, const RobotPathOptions &options)
{
    const QString robot = RobotName(options.model);
    const bool left = run.actual < 0;
    const QString way = left ? QCoreApplication::translate("velt::RobotPath", "left")
                             : QCoreApplication::translate("velt::RobotPath", "right");
    const double turns = std::fabs(run.actual);
    switch (reasonOf(run)) {
    case Reason::Overflow:
        return QCoreApplication::translate(
                   "velt::RobotPath",
                   "%1: too big a turn for this calibration, %2 turns %3 %4; split it into %5 turns")
            .arg(command, robot, degrees(turns), way, countWord(partsNeeded(run.angle, run.scale)));
    case Reason::Calibration: {
        const bool reversed = run.actual != 0 && run.wanted != 0 && (run.actual < 0) != (run.wanted < 0);
        const QString instead =
            reversed ? QCoreApplication::translate("velt::RobotPath", " %1 instead of %2")
                           .arg(way, left ? QCoreApplication::translate("velt::RobotPath", "right")
                                          : QCoreApplication::translate("velt::RobotPath", "left"))
                     : QString();
        return QCoreApplication::translate("velt::RobotPath",
                                           "%1: with the calibration %2 for 90 degrees, %3 turns %4%5")
            .arg(command)
            .arg(run.scale)
            .arg(robot, degrees(turns), instead);
    }
    case Reason::WholeSteps: {
        QString message =
            QCoreApplication::translate("velt::RobotPath", "%1: %2 turns in steps of %3 and turns %4")
                .arg(command, robot, degrees(TurnQuantum(options.model, RobotOf(options.model))),
                     decimal(turns));
        if (run.direction)
            message += QCoreApplication::translate("velt::RobotPath", " of the %1 it needs")
                           .arg(decimal(std::fabs(run.wanted)));
        return message;
    }
    case Reason::Battery:
        return QCoreApplication::translate("velt::RobotPath", "%1: %2, %3 turns %4")
            .arg(command, batteryText(options), robot, degrees(turns));
    case Reason::Overrun:
        break;
    }
    return QCoreApplication::translate(
               "velt::RobotPath",
               "%1: the motors run on a little past their count, %2 turns %3 degrees a time")
        .arg(command, robot, QLocale().toString(turns, 'f', 2));
}

}  // namespace

QString RobotName(RobotModel model)
{
    return model == RobotModel::Tobo1 ? QStringLiteral("Tobo 1") : QStringLiteral("Tobo 2");
}

QString RobotTimeText(double seconds)
{
    const qint64 whole = qint64(std::llround(seconds));
    QString time;
    if (whole < 60)
        time = QCoreApplication::translate("velt::RobotPath", "%1 s").arg(whole);
    else if (whole < 3600)
        time = QCoreApplication::translate("velt::RobotPath", "%1 min %2 s").arg(whole / 60).arg(whole % 60);
    else
        time = QCoreApplication::translate("velt::RobotPath", "%1 h %2 min")
                   .arg(whole / 3600)
                   .arg(whole % 3600 / 60);
    return QCoreApplication::translate("velt::RobotPath", "about %1 on the robot").arg(time);
}

QString PartingText(const RobotPath &path)
{
    const Parting parting = path.parting();
    const QString robot = RobotName(path.options().model);
    const QString time = RobotTimeText(path.seconds());
    if (!parting.responsible)
        return QCoreApplication::translate(
                   "velt::RobotPath",
                   "%1 keeps to the preview's path all the way and ends %2 cm from its end, %3.")
            .arg(robot, decimal(parting.endDistance), time);
    // The command first: a narrow window's status bar shows the start of the text.
    return parting.responsible->message
         + QCoreApplication::translate("velt::RobotPath", ". %1 ends %2 cm from the preview's end, %3.")
               .arg(robot, decimal(parting.endDistance), time);
}

RobotPath::RobotPath(const RobotPathOptions &options)
    : options_(options)
    , wheels_(robots::OnBattery(RobotOf(options.model), options.batteryMillivolts))
    , brick_(options.model, options.calibration)
{
    // The task sets the heading to 0 first.
    clock_.run(1);
}

void RobotPath::Forward(int entry, qint32 centimetres)
{
    const auto value = brickValue(centimetres);
    if (!value)
        return;
    drive(entry, centimetres, brick_.Forward(*value));
}

void RobotPath::drive(int entry, qint32 centimetres, const rcx::MotorRun &motor)
{
    const qint64 ms = clock_.call(motor, options_.model, ImpulsesPerMillisecond(wheels_));
    Run run;
    run.entry = entry;
    run.motor = motor;
    run.argument = centimetres;
    run.wanted = centimetres;
    run.scale = brick_.driveScale();
    const robots::WheelRobot nominal = RobotOf(options_.model);
    run.plain = untruncated(double(centimetres) * run.scale / 10.0, options_.model, true, nominal);
    const double sense = motor.motion == Motion::Backwards ? -1.0 : 1.0;
    run.whole = sense * motor.amount * DriveQuantum(options_.model, nominal);
    run.powered = sense * motor.amount * DriveQuantum(options_.model, wheels_);
    run.actual = StepOf(motor.motion, ms, wheels_).centimetres;
    walk(exact_, centimetres);
    walk(robot_, run.actual);
    driven_ += std::fabs(double(centimetres));
    check(run);
}

void RobotPath::Left(int entry, qint32 degrees)
{
    const auto value = brickValue(degrees);
    if (!value)
        return;
    exact_.heading -= degrees;
    Run run;
    run.entry = entry;
    run.argument = degrees;
    run.left = true;
    run.angle = qint16(-broughtRound(*value));
    run.wanted = withinHalfTurn(-double(degrees));
    run.motor = brick_.Left(*value);
    turn(run);
}

void RobotPath::Right(int entry, qint32 degrees)
{
    const auto value = brickValue(degrees);
    if (!value)
        return;
    exact_.heading += degrees;
    Run run;
    run.entry = entry;
    run.argument = degrees;
    run.angle = broughtRound(*value);
    run.wanted = withinHalfTurn(double(degrees));
    run.motor = brick_.Right(*value);
    turn(run);
}

void RobotPath::Direction(int entry, qint32 heading)
{
    const auto value = brickValue(heading);
    if (!value)
        return;
    exact_.heading = heading;
    Run run;
    run.entry = entry;
    run.argument = heading;
    run.direction = true;
    // The brick turns from the heading it keeps, the commanded one, not from where the robot faces.
    run.wanted = std::remainder(double(heading) - brick_.heading(), 360.0);
    run.angle = qint16(run.wanted);
    run.motor = brick_.Direction(*value);
    turn(run);
}

void RobotPath::turn(Run run)
{
    const qint64 ms = clock_.call(run.motor, options_.model, ImpulsesPerMillisecond(wheels_));
    run.drive = false;
    run.scale = brick_.turnScale();
    const robots::WheelRobot nominal = RobotOf(options_.model);
    run.plain = untruncated(double(run.angle) * run.scale / 90.0, options_.model, false, nominal);
    const double sense = run.motor.motion == Motion::LeftTurn ? -1.0 : 1.0;
    run.whole = sense * run.motor.amount * TurnQuantum(options_.model, nominal);
    run.powered = sense * run.motor.amount * TurnQuantum(options_.model, wheels_);
    run.actual = StepOf(run.motor.motion, ms, wheels_).degrees;
    robot_.heading += run.actual;
    ++turns_;
    check(run);
}

// After each run: whether the robot now stands or faces beyond what it may, and which run to name.
void RobotPath::check(const Run &run)
{
    const bool off = std::fabs(withinHalfTurn(run.actual - run.wanted)) > Negligible;
    if (off)
        lastOff_ = run;
    if (parted_)
        return;
    const double dx = robot_.x - exact_.x;
    const double dy = robot_.y - exact_.y;
    const double place = PlaceTolerance + PlacePerCentimetre * driven_;
    const double facing = std::fabs(withinHalfTurn(robot_.heading - exact_.heading));
    if (dx * dx + dy * dy <= place * place && facing <= HeadingTolerance + HeadingPerTurn * double(turns_))
        return;
    // A run that did what it says carries the robot on from where an earlier one led it astray.
    parted_ = off || !lastOff_ ? run : *lastOff_;
}

Parting RobotPath::parting() const
{
    Parting result;
    result.endDistance = std::hypot(robot_.x - exact_.x, robot_.y - exact_.y);
    if (parted_) {
        const Run &run = *parted_;
        QString command = commandText(run);
        if (run.entry >= 0 && run.entry < int(places_.size()) && !places_[run.entry].isEmpty())
            command += QStringLiteral(" (%1)").arg(places_[run.entry]);
        result.responsible = Departure{run.entry, run.drive ? driveMessage(run, command, options_)
                                                            : turnMessage(run, command, options_)};
    }
    return result;
}

}  // namespace velt
