// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_path.h"

#include "calling_convention.h"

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

// The robot went (or turned) the other way than the command meant.
bool wentTheOtherWay(const RobotPath::Run &run)
{
    return run.actual != 0 && run.wanted != 0 && (run.actual < 0) != (run.wanted < 0);
}

QString batteryText(const RobotPathOptions &options)
{
    return QCoreApplication::translate("velt::RobotPath", "on a battery of %1 V the motors run slower")
        .arg(QLocale().toString(options.batteryMillivolts / 1000.0, 'f', 1));
}

QString commandText(const RobotPath::Run &run)
{
    if (run.untilTouch)
        return QStringLiteral("FORWARD %1 UNTIL TOUCH").arg(run.argument);
    if (run.drive)
        return QStringLiteral("FORWARD %1").arg(run.argument);
    if (run.direction)
        return QStringLiteral("DIRECTION %1").arg(run.argument);
    return (run.left ? QStringLiteral("LEFT %1") : QStringLiteral("RIGHT %1")).arg(run.argument);
}

// What one run did, said of every run where the command ran more than once.
QString eachTime(const QString &amount, bool many)
{
    return many ? QCoreApplication::translate("velt::RobotPath", "%1 a time").arg(amount) : amount;
}

QString centimetres(const QString &number)
{
    return QCoreApplication::translate("velt::RobotPath", "%1 cm").arg(number);
}

// A drive until touch goes as far as the floor lets it: where the bumper was pressed, or to the
// limit, which the robot counts in its own steps.
QString touchMessage(const QString &command, const RobotPath::Run &run, const RobotPathOptions &options,
                     bool many)
{
    const QString drives = eachTime(centimetres(decimal(std::fabs(run.actual))), many);
    if (run.pressed)
        return QCoreApplication::translate("velt::RobotPath", "%1: %2 drives %3 until its bumper is pressed")
            .arg(command, RobotName(options.model), drives);
    return QCoreApplication::translate("velt::RobotPath",
                                       "%1: nothing presses the bumper, %2 drives %3 to its limit")
        .arg(command, RobotName(options.model), drives);
}

QString driveMessage(const QString &command, const RobotPath::Run &run, const RobotPathOptions &options,
                     bool many)
{
    if (run.untilTouch)
        return touchMessage(command, run, options, many);
    const QString robot = RobotName(options.model);
    const bool reversed = wentTheOtherWay(run);
    const QString sense = !reversed      ? QString()
                        : run.actual < 0 ? QCoreApplication::translate("velt::RobotPath", " backwards")
                                         : QCoreApplication::translate("velt::RobotPath", " ahead");
    const QString drives = eachTime(centimetres(decimal(std::fabs(run.actual))) + sense, many);
    switch (reasonOf(run)) {
    case Reason::Overflow:
        return QCoreApplication::translate("velt::RobotPath",
                                           "%1: too far for one move, %2 drives %3; split it into %4 moves")
            .arg(command, robot, drives, countWord(partsNeeded(run.argument, run.scale)));
    case Reason::Calibration:
        return QCoreApplication::translate("velt::RobotPath",
                                           "%1: with the calibration %2 for 10 cm, %3 drives %4")
            .arg(command)
            .arg(run.scale)
            .arg(robot, drives);
    case Reason::WholeSteps:
        return QCoreApplication::translate("velt::RobotPath", "%1: %2 drives in steps of %3 cm and drives %4")
            .arg(command, robot, decimal(DriveQuantum(options.model, RobotOf(options.model))),
                 eachTime(decimal(std::fabs(run.actual)), many));
    case Reason::Battery:
        return QCoreApplication::translate("velt::RobotPath", "%1: %2, %3 drives %4")
            .arg(command, batteryText(options), robot, drives);
    case Reason::Overrun:
        break;
    }
    return QCoreApplication::translate("velt::RobotPath",
                                       "%1: the motors run on a little past their count, %2 drives %3")
        .arg(command, robot, eachTime(centimetres(QLocale().toString(std::fabs(run.actual), 'f', 2)), many));
}

// "90.1 degrees left", and where the robot turned the other way than the command says, "90.1
// degrees left instead of right".
QString turnedWay(const RobotPath::Run &run, bool sayReversed)
{
    const QString by = degrees(std::fabs(run.actual));
    const bool left = run.actual < 0;
    const bool reversed = wentTheOtherWay(run);
    if (sayReversed && reversed)
        return left ? QCoreApplication::translate("velt::RobotPath", "%1 left instead of right").arg(by)
                    : QCoreApplication::translate("velt::RobotPath", "%1 right instead of left").arg(by);
    if (sayReversed)
        return by;
    return left ? QCoreApplication::translate("velt::RobotPath", "%1 left").arg(by)
                : QCoreApplication::translate("velt::RobotPath", "%1 right").arg(by);
}

QString turnMessage(const QString &command, const RobotPath::Run &run, const RobotPathOptions &options,
                    bool many)
{
    const QString robot = RobotName(options.model);
    const double turns = std::fabs(run.actual);
    switch (reasonOf(run)) {
    case Reason::Overflow:
        return QCoreApplication::translate(
                   "velt::RobotPath",
                   "%1: too big a turn for this calibration, %2 turns %3; split it into %4 turns")
            .arg(command, robot, eachTime(turnedWay(run, false), many),
                 countWord(partsNeeded(run.angle, run.scale)));
    case Reason::Calibration:
        return QCoreApplication::translate("velt::RobotPath",
                                           "%1: with the calibration %2 for 90 degrees, %3 turns %4")
            .arg(command)
            .arg(run.scale)
            .arg(robot, eachTime(turnedWay(run, true), many));
    case Reason::WholeSteps: {
        QString message =
            QCoreApplication::translate("velt::RobotPath", "%1: %2 turns in steps of %3 and turns %4")
                .arg(command, robot, degrees(TurnQuantum(options.model, RobotOf(options.model))),
                     eachTime(decimal(turns), many));
        if (run.direction)
            message += QCoreApplication::translate("velt::RobotPath", " of the %1 it needs")
                           .arg(decimal(std::fabs(run.wanted)));
        return message;
    }
    case Reason::Battery:
        return QCoreApplication::translate("velt::RobotPath", "%1: %2, %3 turns %4")
            .arg(command, batteryText(options), robot, eachTime(degrees(turns), many));
    case Reason::Overrun:
        break;
    }
    return QCoreApplication::translate("velt::RobotPath",
                                       "%1: the motors run on a little past their count, %2 turns %3")
        .arg(command, robot,
             eachTime(QCoreApplication::translate("velt::RobotPath", "%1 degrees")
                          .arg(QLocale().toString(turns, 'f', 2)),
                      many));
}

// The robot ends turned from the program's end by more than one turn may explain.
bool facesFurtherThanOneTurn(double endHeading)
{
    // Held as the pupil reads it, to a tenth: four turns 0.2 degrees over are one turn's 0.8.
    return std::round(std::fabs(endHeading) * 10) / 10 > HeadingTolerance + HeadingPerTurn;
}

// How the robot ends turned from the program's end, where that is more than one turn may explain.
QString facingText(double endHeading)
{
    if (!facesFurtherThanOneTurn(endHeading))
        return {};
    const QString by = degrees(std::fabs(endHeading));
    return endHeading < 0
             ? QCoreApplication::translate("velt::RobotPath", ", facing %1 further left").arg(by)
             : QCoreApplication::translate("velt::RobotPath", ", facing %1 further right").arg(by);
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
    const std::optional<Departure> &cause = parting.responsible ? parting.responsible : parting.facing;
    if (!cause)
        return QCoreApplication::translate(
                   "velt::RobotPath",
                   "%1 keeps to the preview's path all the way and ends %2 cm from its end, %3.")
            .arg(robot, decimal(parting.endDistance), time);
    // The command first: a narrow window's status bar shows the start of the text.
    return cause->message
         + QCoreApplication::translate("velt::RobotPath", ". %1 ends %2 cm from the preview's end%3, %4.")
               .arg(robot, decimal(parting.endDistance), facingText(parting.endHeading), time);
}

RobotPath::RobotPath(const RobotPathOptions &options)
    : options_(options)
    , wheels_(robots::OnBattery(RobotOf(options.model), options.batteryMillivolts))
    , brick_(options.model, options.calibration)
{
    // The task sets the heading to 0 first.
    clock_.run(1);
}

void RobotPath::PenAtStart()
{
    // The power's setting.
    clock_.run(1);
    Pen(true);
}

void RobotPath::Pen(bool down)
{
    const qint64 ms = clock_.motorRun(rcx::PenRunHundredths);
    penArm_ = robots::SwungPen(wheels_, penArm_, ms / 1000.0, rcx::PenPower, down);
    exactPenDown_ = down;
}

void RobotPath::Forward(int entry, qint32 centimetres)
{
    const auto value = brickValue(centimetres);
    if (!value)
        return;
    drive(entry, centimetres, brick_.Forward(*value));
}

void RobotPath::ForwardUntilTouch(int entry, qint32 limit)
{
    const auto value = brickValue(limit);
    if (!value)
        return;
    const rcx::TouchDriveRun drive = rcx::TouchDriveOf(options_.model, options_.calibration, *value);
    const auto contact = [limit](const TouchFloor *floor, const PathPoint &from) {
        return floor ? floor->contact(from.x, from.y, from.heading, limit) : std::nullopt;
    };
    const std::optional<double> robotContact = contact(robotFloor_, robot_);
    const double cmPerMillisecond = wheels_.centimetresPerSecond() / 1000.0;
    std::optional<qint64> pressedAfter;
    if (robotContact && cmPerMillisecond > 0)
        pressedAfter = qint64(std::ceil(std::fabs(*robotContact) / cmPerMillisecond - 1e-7));
    const qint64 ms =
        clock_.touchDrive(options_.model, drive.bound, pressedAfter, ImpulsesPerMillisecond(wheels_));
    Run run;
    run.entry = entry;
    run.untilTouch = true;
    run.pressed = pressedAfter.has_value() && ms >= *pressedAfter;
    run.argument = limit;
    run.wanted = contact(exactFloor_, exact_).value_or(limit);
    run.scale = brick_.driveScale();
    run.motor.motion = drive.motion;
    run.motor.wrapped = drive.wrapped;
    run.actual = StepOf(drive.motion, ms, wheels_).centimetres;
    run.plain = run.whole = run.powered = run.actual;
    walk(exact_, run.wanted);
    walk(robot_, run.actual);
    driven_ += std::fabs(run.wanted);
    check(run);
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
    // Tobo 2 chooses a DIRECTION's sense before it scales the turn: the scale's sign changes nothing.
    const bool senseFirst = run.direction && options_.model == RobotModel::Tobo2;
    const double scale = senseFirst ? std::abs(double(run.scale)) : double(run.scale);
    run.plain = untruncated(double(run.angle) * scale / 90.0, options_.model, false, nominal);
    const double sense = run.motor.motion == Motion::LeftTurn ? -1.0 : 1.0;
    run.whole = sense * run.motor.amount * TurnQuantum(options_.model, nominal);
    run.powered = sense * run.motor.amount * TurnQuantum(options_.model, wheels_);
    run.actual = StepOf(run.motor.motion, ms, wheels_).degrees;
    robot_.heading += run.actual;
    ++turns_;
    check(run);
}

// After each run: its share of the robot's distance from the program's path, and whether the robot
// now stands or faces beyond what it may.
void RobotPath::check(const Run &run)
{
    addShare(run);
    if (partsAt_ > 0)
        return;
    const double dx = robot_.x - exact_.x;
    const double dy = robot_.y - exact_.y;
    const double place = PlaceTolerance + PlacePerCentimetre * driven_;
    const bool placeOff = dx * dx + dy * dy > place * place;
    const double facing = std::fabs(withinHalfTurn(robot_.heading - exact_.heading));
    if (!placeOff && facing <= HeadingTolerance + HeadingPerTurn * double(turns_))
        return;
    partsAt_ = run.entry;
    named_ = int(&largestShare(placeOff, run.entry) - shares_.data());
}

void RobotPath::addShare(const Run &run)
{
    if (std::size_t(run.entry) >= shares_.size())
        shares_.resize(std::size_t(run.entry) + 1);
    Share &share = shares_[std::size_t(run.entry)];
    ++share.runs;
    share.last = run;
    if (run.drive) {
        const double error = run.actual - run.wanted;
        const double a = std::fmod(robot_.heading, 360.0) * Radians;
        share.error += error;
        share.alongX += std::sin(a) * error;
        share.alongY += std::cos(a) * error;
    } else {
        const double error = withinHalfTurn(run.actual - run.wanted);
        share.error += error;
        share.turned += error * Radians;
        share.momentX += error * Radians * robot_.x;
        share.momentY += error * Radians * robot_.y;
    }
}

const RobotPath::Share &RobotPath::largestShare(bool place, int latestEntry) const
{
    const double ex = robot_.x - exact_.x;
    const double ey = robot_.y - exact_.y;
    const double turnedOff = withinHalfTurn(robot_.heading - exact_.heading);
    const Share *largest = &shares_[std::size_t(latestEntry)];
    double most = 0;
    for (const Share &share : shares_) {
        if (share.runs == 0)
            continue;
        double part = share.turned * (turnedOff < 0 ? -1.0 : 1.0);
        if (place) {
            // A clockwise swing by the angle a round P moves the robot at X by a (X - P) turned a
            // quarter clockwise: (y, -x).
            const double dx = share.alongX + share.turned * robot_.y - share.momentY;
            const double dy = share.alongY - share.turned * robot_.x + share.momentX;
            part = dx * ex + dy * ey;
        }
        if (part > most) {
            most = part;
            largest = &share;
        }
    }
    return *largest;
}

Departure RobotPath::departureOf(const Share &share) const
{
    const Run &run = share.last;
    const bool many = share.runs > 1;
    const QString command = commandText(run);
    // Where a call of a procedure put the command in: "3:3, called at 5:24 TURN 10".
    const QString place =
        run.entry >= 0 && run.entry < int(places_.size()) ? places_[std::size_t(run.entry)] : QString();
    QString named = place.isEmpty() ? command : QStringLiteral("%1 (%2)").arg(command, place);
    if (many) {
        const QString off =
            run.drive ? centimetres(decimal(std::fabs(share.error))) : degrees(std::fabs(share.error));
        named = place.isEmpty()
                  ? QCoreApplication::translate("velt::RobotPath", "%1 (%n run(s), %2 off in all)", "",
                                                int(share.runs))
                        .arg(command, off)
                  : QCoreApplication::translate("velt::RobotPath", "%1 (%2; %n run(s), %3 off in all)", "",
                                                int(share.runs))
                        .arg(command, place, off);
    }
    return {run.entry, command,
            run.drive ? driveMessage(named, run, options_, many) : turnMessage(named, run, options_, many)};
}

Parting RobotPath::parting() const
{
    Parting result;
    result.endDistance = std::hypot(robot_.x - exact_.x, robot_.y - exact_.y);
    result.endHeading = withinHalfTurn(robot_.heading - exact_.heading);
    result.partsAt = partsAt_;
    // Told of all the command's runs, also those after the parting.
    if (partsAt_ > 0) {
        result.responsible = departureOf(shares_[std::size_t(named_)]);
    } else if (facesFurtherThanOneTurn(result.endHeading)) {
        // The share of the last command that ran stands in where no turn made the difference.
        result.facing = departureOf(largestShare(false, int(shares_.size()) - 1));
    }
    return result;
}

}  // namespace velt
