#include "robot_path.h"

#include <QCoreApplication>
#include <cmath>
#include <limits>
#include <numbers>

namespace velt {

namespace {

using rcx::RobotModel;

constexpr double Radians = std::numbers::pi / 180.0;

// Ends closer than this are the same end: what is left is the robot's rounding to whole
// hundredths or impulses, and the preview's to whole pixels.
constexpr double PartingCentimetres = 1.0;

std::optional<qint16> brickValue(qint32 value)
{
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(value);
}

// A number as a pupil reads it: one decimal, none for whole numbers, two below 1 where one would
// hide the value (a step of 0.31 cm).
QString decimal(double value)
{
    const double tenths = std::round(value * 10) / 10;
    if (std::fabs(value) < 1 && std::fabs(value - tenths) > 0.005)
        return QString::number(value, 'f', 2);
    QString text = QString::number(tenths, 'f', 1);
    if (text.endsWith(QLatin1String(".0")))
        text.chop(2);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString countWord(int n)
{
    static const char *const words[] = {
        QT_TRANSLATE_NOOP("velt::RobotPath", "zero"), QT_TRANSLATE_NOOP("velt::RobotPath", "one"),
        QT_TRANSLATE_NOOP("velt::RobotPath", "two"),  QT_TRANSLATE_NOOP("velt::RobotPath", "three"),
        QT_TRANSLATE_NOOP("velt::RobotPath", "four"), QT_TRANSLATE_NOOP("velt::RobotPath", "five"),
        QT_TRANSLATE_NOOP("velt::RobotPath", "six")};
    return n >= 0 && n <= 6 ? QCoreApplication::translate("velt::RobotPath", words[n]) : QString::number(n);
}

// How many moves of at most the brick's range a distance needs at that calibration.
int movesNeeded(qint32 amount, qint16 scale)
{
    const double product = std::fabs(double(amount) * scale);
    return std::max(2, int(std::ceil(product / std::numeric_limits<qint16>::max())));
}

void walk(PathPoint &p, double centimetres)
{
    const double a = std::fmod(p.heading, 360.0) * Radians;
    p.x += std::sin(a) * centimetres;
    p.y += std::cos(a) * centimetres;
}

// What the robot would do with the calibration alone, before the brick truncates: the amount as
// a real number, then the geometry.
double untruncated(double amount, RobotModel model, bool drive, const RobotGeometry &g)
{
    if (model == RobotModel::Tobo1)
        return amount / 100.0 * (drive ? g.centimetresPerSecond : g.degreesPerSecond);
    return amount / (drive ? g.impulsesPerCentimetre : g.impulsesPerDegree);
}

// Why a FORWARD does not drive what it says: the 16-bit product wrapped, the calibration does not
// fit the robot, or the robot's whole steps. The pupil is told the whole steps, not the few
// instructions the motors run over.
QString driveMessage(qint32 centimetres, const rcx::MotorRun &run, bool backwards, qint16 scale,
                     const RobotPathOptions &options)
{
    const QString command = QStringLiteral("FORWARD %1").arg(centimetres);
    const QString robot = RobotName(options.model);
    const double drives = run.amount * DriveQuantum(options.model, options.geometry);
    if (run.wrapped) {
        const bool reversed = backwards != (centimetres < 0) && run.amount != 0;
        const QString sense = !reversed ? QString()
                            : backwards ? QCoreApplication::translate("velt::RobotPath", " backwards")
                                        : QCoreApplication::translate("velt::RobotPath", " ahead");
        return QCoreApplication::translate(
                   "velt::RobotPath", "%1: too far for one move, %2 drives %3 cm%4; split it into %5 moves")
            .arg(command, robot, decimal(drives), sense, countWord(movesNeeded(centimetres, scale)));
    }
    const double plain = untruncated(double(centimetres) * scale / 10.0, options.model, true, options.geometry);
    if (std::fabs(plain - centimetres) > std::fabs((backwards ? -drives : drives) - plain))
        return QCoreApplication::translate("velt::RobotPath",
                                           "%1: with the calibration %2 for 10 cm, %3 drives %4 cm")
            .arg(command)
            .arg(scale)
            .arg(robot, decimal(drives));
    return QCoreApplication::translate("velt::RobotPath", "%1: %2 drives in steps of %3 cm and drives %4")
        .arg(command, robot, decimal(DriveQuantum(options.model, options.geometry)), decimal(drives));
}

// Why a turn is not the one the command asks for (wanted degrees, either way), for the same three
// reasons. A DIRECTION's turn is not in its text, so its message says it.
QString turnMessage(const QString &command, double wanted, bool turnInText, const rcx::MotorRun &run, bool left,
                    qint16 scale, const RobotPathOptions &options)
{
    const QString robot = RobotName(options.model);
    const double turns = run.amount * TurnQuantum(options.model, options.geometry);
    if (run.wrapped)
        return QCoreApplication::translate(
                   "velt::RobotPath",
                   "%1: too big a turn for this calibration, %2 turns %3 degrees %4; split it into smaller turns")
            .arg(command, robot, decimal(turns),
                 left ? QCoreApplication::translate("velt::RobotPath", "left")
                      : QCoreApplication::translate("velt::RobotPath", "right"));
    const double plain = untruncated(wanted * scale / 90.0, options.model, false, options.geometry);
    if (std::fabs(plain - wanted) > std::fabs(turns - plain))
        return QCoreApplication::translate("velt::RobotPath",
                                           "%1: with the calibration %2 for 90 degrees, %3 turns %4 degrees")
            .arg(command)
            .arg(scale)
            .arg(robot, decimal(turns));
    QString message =
        QCoreApplication::translate("velt::RobotPath", "%1: %2 turns in steps of %3 degrees and turns %4")
            .arg(command, robot, decimal(TurnQuantum(options.model, options.geometry)), decimal(turns));
    if (!turnInText)
        message += QCoreApplication::translate("velt::RobotPath", " of the %1 it needs").arg(decimal(wanted));
    return message;
}

} // namespace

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
    const QString ends =
        QCoreApplication::translate("velt::RobotPath", "%1 ends %2 cm from the preview's end, %3.")
            .arg(RobotName(path.options().model), decimal(parting.endDistance),
                 RobotTimeText(path.seconds()));
    // The command first: a narrow window's status bar shows the start of the text.
    return parting.responsible ? parting.responsible->message + QStringLiteral(". ") + ends : ends;
}

RobotPath::RobotPath(const RobotPathOptions &options)
    : options_(options)
    , brick_(options.model, options.calibration)
{
}

RobotPath::Effect &RobotPath::effect(int entry)
{
    if (entry >= int(effects_.size()))
        effects_.resize(entry + 1);
    Effect &e = effects_[entry];
    if (e.firstRun < 0)
        e.firstRun = commands_;
    return e;
}

void RobotPath::record(const RobotStep &step)
{
    seconds_ += CallSeconds(options_.model) + step.seconds;
    ++commands_;
}

void RobotPath::Forward(int entry, qint32 centimetres)
{
    const auto value = brickValue(centimetres);
    if (!value)
        return;
    drive(entry, centimetres, brick_.Forward(*value));
}

void RobotPath::drive(int entry, qint32 centimetres, const rcx::MotorRun &run)
{
    const RobotStep step = StepOf(run, options_.model, options_.geometry);
    Effect &e = effect(entry);
    walk(exact_, centimetres);
    const double a = std::fmod(robot_.heading, 360.0) * Radians;
    const double error = step.centimetres - centimetres;
    e.moveErrorX += std::sin(a) * error;
    e.moveErrorY += std::cos(a) * error;
    walk(robot_, step.centimetres);
    record(step);
    if (std::fabs(error) > e.worst) {
        e.worst = std::fabs(error);
        e.departure = {entry, driveMessage(centimetres, run, step.centimetres < 0, brick_.driveScale(), options_)};
    }
}

void RobotPath::Left(int entry, qint32 degrees)
{
    const auto value = brickValue(degrees);
    if (!value)
        return;
    exact_.heading -= degrees;
    turn(entry, QStringLiteral("LEFT %1").arg(degrees), -double(degrees), brick_.Left(*value), true);
}

void RobotPath::Right(int entry, qint32 degrees)
{
    const auto value = brickValue(degrees);
    if (!value)
        return;
    exact_.heading += degrees;
    turn(entry, QStringLiteral("RIGHT %1").arg(degrees), degrees, brick_.Right(*value), true);
}

void RobotPath::Direction(int entry, qint32 heading)
{
    const auto value = brickValue(heading);
    if (!value)
        return;
    exact_.heading = heading;
    // The brick turns from the heading it keeps, the commanded one, not from where the robot faces.
    const double commanded = std::remainder(double(heading) - brick_.heading(), 360.0);
    turn(entry, QStringLiteral("DIRECTION %1").arg(heading), commanded, brick_.Direction(*value), false);
}

// commanded: the turn the command asks for, degrees clockwise; whole turns more or less are the
// same turn.
void RobotPath::turn(int entry, const QString &command, double commanded, const rcx::MotorRun &run, bool turnInText)
{
    const RobotStep step = StepOf(run, options_.model, options_.geometry);
    Effect &e = effect(entry);
    const double error = std::remainder(step.degrees - commanded, 360.0);
    e.turnError += error * Radians;
    e.turnAtX += error * Radians * robot_.x;
    e.turnAtY += error * Radians * robot_.y;
    robot_.heading += step.degrees;
    record(step);
    if (std::fabs(error) > e.worst) {
        e.worst = std::fabs(error);
        const double wanted = std::fabs(std::remainder(commanded, 360.0));
        e.departure = {entry, turnMessage(command, wanted, turnInText, run, step.degrees < 0, brick_.turnScale(), options_)};
    }
}

Parting RobotPath::parting() const
{
    Parting result;
    result.endDistance = std::hypot(robot_.x - exact_.x, robot_.y - exact_.y);
    if (result.endDistance < PartingCentimetres)
        return result;
    // How far each command alone moved the robot's end: its moves' errors as they are, its turns'
    // errors as small rotations of everything after them about where the robot turned.
    std::vector<double> moved(effects_.size(), 0.0);
    double largest = 0;
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const Effect &e = effects_[i];
        if (e.firstRun < 0)
            continue;
        const double dx = e.moveErrorX + e.turnError * robot_.y - e.turnAtY;
        const double dy = e.moveErrorY - (e.turnError * robot_.x - e.turnAtX);
        moved[i] = std::hypot(dx, dy);
        largest = std::max(largest, moved[i]);
    }
    // The first to run of those that matter; where many small ones add up, the largest.
    const double enough = std::max(0.2 * largest, std::min(PartingCentimetres, largest));
    const Effect *first = nullptr;
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        const Effect &e = effects_[i];
        if (e.firstRun >= 0 && moved[i] >= enough && (!first || e.firstRun < first->firstRun))
            first = &e;
    }
    if (first)
        result.responsible = first->departure;
    return result;
}

} // namespace velt
