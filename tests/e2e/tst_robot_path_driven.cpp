// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"
#include "virtual_brick_process.h"

#include "checker.h"
#include "command_list.h"
#include "course_file.h"
#include "resident_arithmetic.h"
#include "robot_path_sink.h"

#include <QRegularExpression>
#include <QtTest>

#include <cmath>
#include <memory>
#include <vector>

// The robot path that veltc path --robot predicts, held against the path the virtual robot
// drives: the resident program installed into a slot of velt-brick, the calibration set, the
// program downloaded and run, and the robot's time against the time the downloaded task ran.
// After every movement command (one switching off of both motors),
// the robot must stand within 1 cm plus 5 cm for every 100 cm driven so far of the prediction,
// and face within 0.5 degree plus 0.3 degree for every turn so far: the virtual robot runs a few
// instructions past each count before its motors stop. Where it moved, its pen drew or did not
// as predicted.

namespace {

struct Pose {
    double x = 0;
    double y = 0;
    double heading = 0;
    bool penDown = true;  // on the way here
};

QString Describe(const QList<Pose> &poses)
{
    QStringList parts;
    for (const Pose &p : poses)
        parts << QStringLiteral("(%1, %2, %3%4)")
                     .arg(p.x, 0, 'f', 1)
                     .arg(p.y, 0, 'f', 1)
                     .arg(p.heading, 0, 'f', 1)
                     .arg(p.penDown ? "" : " up");
    return parts.join(u' ');
}

// veltc path's points: "x y heading", and "up" after them where the pen was up.
QList<Pose> ParsePath(const QString &printed)
{
    QList<Pose> poses;
    for (const QString &line : printed.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList v = line.split(u' ');
        if (v.size() == 3 || (v.size() == 4 && v[3] == QLatin1String("up")))
            poses.append({v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v.size() == 3});
    }
    return poses;
}

// Where the virtual robot stood each time both motors were switched off, after the start.
QList<Pose> DrivenAfterEachCommand(VirtualBrickProcess &brick)
{
    const qsizetype from = brick.mark();
    brick.command(QStringLiteral("path"));
    brick.command(QStringLiteral("events"));
    if (!brick.waitForLine(QStringLiteral(" events"), from, 10000))
        return {};
    static const QRegularExpression pathLine(
        QStringLiteral("^\\s*(\\S+) s  path  x (\\S+) cm  y (\\S+) cm  heading (\\S+)(  pen up)?$"));
    // Both motors switched off while they ran; the directions are also set while they are off.
    static const QRegularExpression motorLine(QStringLiteral("^\\s*(\\S+) s  motor  (.*)$"));
    QList<std::pair<double, Pose>> points;
    QList<double> offTimes;
    bool running = false;
    for (qsizetype i = from; i < brick.lines().size(); ++i) {
        const QString &line = brick.lines()[i];
        if (const auto m = pathLine.match(line); m.hasMatch()) {
            points.append({m.captured(1).toDouble(),
                           {m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble(),
                            !m.hasCaptured(5)}});
        } else if (const auto motor = motorLine.match(line); motor.hasMatch()) {
            const QString text = motor.captured(2);
            if (running && text.startsWith(QLatin1String("A off")) && text.contains(QLatin1String("C off")))
                offTimes.append(motor.captured(1).toDouble());
            running = text.contains(QLatin1String(" on "));
        }
    }
    QList<Pose> driven{Pose{}};
    for (double t : offTimes) {
        Pose at;
        for (const auto &[time, pose] : points) {
            if (time <= t)
                at = pose;
        }
        driven.append(at);
    }
    return driven;
}

// How long task 1 ran on the brick's clock, in seconds, from the events printed so far.
double TaskSeconds(const VirtualBrickProcess &brick)
{
    static const QRegularExpression taskLine(QStringLiteral("^\\s*(\\S+) s  task  task 1 (started|ended)$"));
    double started = 0;
    double ended = 0;
    for (const QString &line : brick.lines()) {
        if (const auto m = taskLine.match(line); m.hasMatch())
            (m.captured(2) == QLatin1String("started") ? started : ended) = m.captured(1).toDouble();
    }
    return ended - started;
}

velt::rcx::RobotModel ModelNamed(const QString &model)
{
    return model == QLatin1String("tobo1") ? velt::rcx::RobotModel::Tobo1 : velt::rcx::RobotModel::Tobo2;
}

// "A,B,C,D" as veltc params --set takes it; empty: what an install sets.
velt::rcx::Calibration CalibrationOf(const QString &values)
{
    velt::rcx::Calibration calibration = velt::rcx::InstalledCalibration;
    if (!values.isEmpty()) {
        const QStringList parts = values.split(u',');
        for (int i = 0; i < int(calibration.size()); ++i)
            calibration[i] = qint16(parts.value(i).toInt());
    }
    return calibration;
}

// The robot path of a program that passes Test, run to its end.
std::unique_ptr<velt::RobotPathSink> Predicted(const QString &program, const QString &model,
                                               const QString &calibration, int batteryMillivolts,
                                               std::vector<velt::RobotPathStep> *steps)
{
    velt::CommandList list;
    velt::Checker checker(list);
    if (velt::TestProgram(checker, program) != velt::TestResult::Passed)
        return nullptr;
    auto sink = std::make_unique<velt::RobotPathSink>(
        list, velt::RobotPathOptions{ModelNamed(model), CalibrationOf(calibration), batteryMillivolts});
    velt::TraceRobotPath(list, *sink)->finish();
    sink->takeSteps(*steps);
    return sink;
}

// The first command after which the driven robot stands or faces beyond the tolerance from the
// program's own path (1 cm and 5 cm a 100 cm driven, 0.5 degrees and 0.3 a turn): its entry, or
// 0 when the paths never part.
int DrivenPartsAt(const QList<Pose> &driven, const std::vector<velt::RobotPathStep> &steps)
{
    double distance = 0;
    int turns = 0;
    velt::PathPoint before;
    for (qsizetype i = 0; i < qsizetype(steps.size()) && i + 1 < driven.size(); ++i) {
        const velt::PathPoint &exact = steps[std::size_t(i)].exact;
        const double moved = std::hypot(exact.x - before.x, exact.y - before.y);
        distance += moved;
        turns += moved == 0;
        before = exact;
        const Pose &at = driven[i + 1];
        const double off = std::hypot(at.x - exact.x, at.y - exact.y);
        const double facing = std::fabs(std::remainder(at.heading - exact.heading, 360.0));
        if (off > 1.0 + 0.05 * distance || facing > 0.5 + 0.3 * turns)
            return steps[std::size_t(i)].entry;
    }
    return 0;
}

// The brick's variables after the run, from "vars".
QList<int> Variables(VirtualBrickProcess &brick)
{
    const qsizetype from = brick.mark();
    brick.command(QStringLiteral("vars"));
    QList<int> values(32, 0);
    if (!brick.waitForLine(QStringLiteral("var[31]"), from, 10000))
        return {};
    static const QRegularExpression varLine(QStringLiteral("var\\[(\\d+)\\] = (-?\\d+)"));
    for (qsizetype i = from; i < brick.lines().size(); ++i) {
        if (const auto m = varLine.match(brick.lines()[i]); m.hasMatch() && m.captured(1).toInt() < 32)
            values[m.captured(1).toInt()] = m.captured(2).toInt();
    }
    return values;
}

}  // namespace

class TestRobotPathDriven : public QObject {
    Q_OBJECT
private slots:
    void predictionMatchesTheDrivenPath_data();
    void predictionMatchesTheDrivenPath();
    void sixteenBitArithmeticAsTheBrickHasIt_data();
    void sixteenBitArithmeticAsTheBrickHasIt();
    void aWallHoldsBothRobotsBack_data();
    void aWallHoldsBothRobotsBack();
};

namespace {

// A velt-brick of its own in a folder of its own, with the model installed into slot 3, the
// calibration set when given, and the program downloaded and run; veltc path --robot with the same
// calibration has printed the prediction.
struct BrickRun {
    VeltcFolder folder;
    VirtualBrickProcess brick{folder.filePath(QStringLiteral("brick"))};
    QString predicted;
    QString problem;  // why the run did not come about

    bool drive(const QString &model, const QString &calibration, const QString &program,
               int batteryMillivolts = velt::robots::NominalBatteryMillivolts)
    {
        // The model's own robot, on the battery given.
        const QStringList options{"--speed", "0",         "--robot",
                                  model,     "--battery", QString::number(batteryMillivolts)};
        if (!folder.isValid() || !brick.start(options)
            || !folder.write({{QStringLiteral("program.vlt"), program.toLatin1() + "\r\n"}})) {
            problem = QStringLiteral("no brick or no program file");
            return false;
        }
        QList<QStringList> steps{{"install", model, "--slot", "3"}};
        if (!calibration.isEmpty())
            steps.append({"params", "--set", calibration});
        steps.append({"download", "program.vlt", "--slot", "3"});
        QStringList pathArgs{"path", "program.vlt", "--robot",
                             model,  "--battery",   QString::number(batteryMillivolts)};
        if (!calibration.isEmpty())
            pathArgs << "--calibration" << calibration;
        steps.append(pathArgs);
        for (const QStringList &args : steps) {
            const VeltcRun run = folder.run(args, brick.veltcEnvironment());
            if (run.exitCode != 0) {
                problem = args.join(u' ') + QStringLiteral(": ") + run.out + run.err;
                return false;
            }
            predicted = run.out;
        }
        if (!brick.runToEnd(3, VirtualBrickProcess::FullSpeedRunMilliseconds)) {
            problem = brick.lines().join(u'\n');
            return false;
        }
        return true;
    }
};

}  // namespace

void TestRobotPathDriven::predictionMatchesTheDrivenPath_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("calibration");  // for veltc params --set; empty: the install's
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("battery");  // mV

    const QList<std::pair<const char *, const char *>> programs = {
        {"the square", "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *"},
        {"a circle of small turns", "REPEAT 36 [ FORWARD 5 RIGHT 10 ] *"},
        {"REPEAT 0 of one degree", "REPEAT 0 [ FORWARD 1 RIGHT 1 ] *"},
        {"DIRECTION 350 then 10", "DIRECTION 350 FORWARD 10 DIRECTION 10 FORWARD 10 *"},
        {"turns the brick brings round",
         "LEFT 270 FORWARD 10 RIGHT 45 FORWARD -10 MISSION GAMMA LEFT 180 FORWARD 5 RIGHT -180 *"},
        {"nested REPEATs and compass words",
         "REPEAT 2 [ REPEAT 3 [ FORWARD 10 LEFT 60 ] RIGHT 90 FORWARD 5 ] DIRECTION SW FORWARD 10 DIRECTION E FORWARD 3 *"},
        {"FORWARD 700", "FORWARD 700 *"},
        {"FORWARD 1100", "FORWARD 1100 *"},
        {"large turns", "REPEAT 10 [ LEFT 32767 ] RIGHT 360 LEFT -32768 *"},
        {"zero waits",
         "REPEAT 20 [ LEFT 1 ] REPEAT 20 [ FORWARD 0 ] REPEAT 20 [ DIRECTION 0 ] FORWARD 10 REPEAT 20 [ RIGHT 1 ] *"},
        {"zero waits each way", "REPEAT 200 [ FORWARD 0 ] REPEAT 200 [ RIGHT 0 ] REPEAT 200 [ LEFT 0 ] *"},
        {"empty REPEATs", "REPEAT 300 [ ] FORWARD 10 REPEAT 2 [ REPEAT 100 [ ] LEFT 90 ] *"},
        {"a closed square", "REPEAT 4 [ FORWARD 50 RIGHT 90 ] *"},
        // The pen's runs on motor B, from the task itself, while the wheels stand.
        {"a row of squares, the pen up between them",
         "/ level 2\nREPEAT 3 [ REPEAT 4 [ FORWARD 10 RIGHT 90 ] PENUP RIGHT 90 FORWARD 15 LEFT 90 PENDOWN ] *"},
        {"the pen lifted twice, lowered in a REPEAT, up at the end",
         "/ level 2\nPENUP PENUP FORWARD 20 REPEAT 2 [ PENDOWN LEFT 90 FORWARD 5 ] DIRECTION S PENUP FORWARD 10 *"},
        // Level 2: each call is its procedure's commands with the arguments put in.
        {"a house from procedures",
         "/ level 2\nLEARN WALL SIZE [ REPEAT 4 [ FORWARD SIZE RIGHT 90 ] ]\n"
         "LEARN ROOF SIZE [ RIGHT 30 FORWARD SIZE RIGHT 120 FORWARD SIZE RIGHT 30 ]\n"
         "LEARN HOUSE SIZE [ WALL SIZE FORWARD SIZE ROOF SIZE FORWARD SIZE RIGHT 90 FORWARD SIZE RIGHT 90 ]\n"
         "HOUSE 40 DIRECTION E FORWARD 50 DIRECTION N HOUSE 20 *"},
        {"parameters passed on, a parameter word for an argument",
         "/ level 2\nPOLY 5 20 72 LEARN SIDE LEN ANGLE [ FORWARD LEN RIGHT ANGLE ]\n"
         "LEARN POLY COUNT LEN ANGLE [ REPEAT COUNT [ SIDE LEN ANGLE ] ]\nPOLY 3 NE 120 *"},
    };
    const QList<std::pair<const char *, QString>> calibrations = {
        {"installed", QString()},
        {"recalibrated", QStringLiteral("60,80,40,20")},
        {"small", QStringLiteral("35,72,20,18")},
    };
    for (const char *model : {"tobo1", "tobo2"}) {
        for (const auto &[calibrationName, calibration] : calibrations) {
            for (const auto &[name, program] : programs)
                QTest::addRow("%s %s: %s", model, calibrationName, name)
                    << model << calibration << program << 8900;
        }
    }
    // Closed figures that part on the way, however near their ends.
    QTest::newRow("tobo1: a square backwards") << "tobo1"
                                               << "700,90,1000,25"
                                               << "REPEAT 4 [ FORWARD 50 RIGHT 90 ] *" << 8900;
    QTest::newRow("tobo1: a square of 60 cm sides") << "tobo1"
                                                    << "60,90,40,25"
                                                    << "REPEAT 4 [ FORWARD 50 RIGHT 90 ] *" << 8900;
    QTest::newRow("tobo1: a circle of 6 cm steps") << "tobo1"
                                                   << "60,90,32,25"
                                                   << "REPEAT 36 [ FORWARD 5 RIGHT 10 ] *" << 8900;
    QTest::newRow("tobo1: negative calibrations") << "tobo1"
                                                  << "-50,-90,32,25"
                                                  << "FORWARD 10 RIGHT 90 FORWARD 10 *" << 8900;
    QTest::newRow("tobo2: negative calibrations") << "tobo2"
                                                  << "50,90,-32,-25"
                                                  << "FORWARD 10 RIGHT 90 FORWARD 10 *" << 8900;
    QTest::newRow("tobo1: weak batteries")
        << "tobo1" << QString() << "REPEAT 4 [ FORWARD 50 RIGHT 90 ] *" << 7000;
    QTest::newRow("tobo2: weak batteries")
        << "tobo2" << QString() << "REPEAT 4 [ FORWARD 50 RIGHT 90 ] *" << 7000;
    // The pen's arm swings slower on a weak battery: at 7 V it still gets there, at 2 V it does
    // not come half way up in its run, and so goes on drawing.
    const QString penProgram = "/ level 2\nFORWARD 10 PENUP FORWARD 10 PENDOWN FORWARD 10 *";
    QTest::newRow("tobo1: the pen on weak batteries") << "tobo1" << QString() << penProgram << 7000;
    QTest::newRow("tobo2: the pen on weak batteries") << "tobo2" << QString() << penProgram << 7000;
    QTest::newRow("tobo1: a battery too weak to lift the pen") << "tobo1" << QString() << penProgram << 2000;
}

void TestRobotPathDriven::predictionMatchesTheDrivenPath()
{
    QFETCH(QString, model);
    QFETCH(QString, calibration);
    QFETCH(QString, program);
    QFETCH(int, battery);

    BrickRun run;
    QVERIFY2(run.drive(model, calibration, program, battery), qPrintable(run.problem));

    const QList<Pose> predicted = ParsePath(run.predicted);
    const QList<Pose> driven = DrivenAfterEachCommand(run.brick);
    const QString both =
        QStringLiteral("\npredicted %1\ndriven    %2").arg(Describe(predicted), Describe(driven));
    QVERIFY2(predicted.size() > 1, qPrintable(both));
    QCOMPARE(driven.size(), predicted.size());
    double distance = 0;
    int turns = 0;
    for (qsizetype i = 1; i < predicted.size(); ++i) {
        const Pose &p = predicted[i];
        const double moved = std::hypot(p.x - predicted[i - 1].x, p.y - predicted[i - 1].y);
        distance += moved;
        if (moved == 0)
            ++turns;
        const double off = std::hypot(p.x - driven[i].x, p.y - driven[i].y);
        const double turnedOff = std::fabs(std::remainder(p.heading - driven[i].heading, 360.0));
        const QString at =
            QStringLiteral("after command %1: %2 cm and %3 degrees off").arg(i).arg(off).arg(turnedOff)
            + both;
        QVERIFY2(off <= 1.0 + 0.05 * distance, qPrintable(at));
        QVERIFY2(turnedOff <= 0.5 + 0.3 * turns, qPrintable(at));
        // A command that moves the robot not at all leaves no point of its own to tell.
        const bool movedAtAll = moved > 0 || p.heading != predicted[i - 1].heading;
        if (movedAtAll)
            QVERIFY2(p.penDown == driven[i].penDown,
                     qPrintable(QStringLiteral("the pen after command %1").arg(i) + both));
    }
    std::vector<velt::RobotPathStep> steps;
    const auto sink = Predicted(program, model, calibration, battery, &steps);
    QVERIFY(sink);
    // The robot's time, which Test shows: every instruction the task and the subroutines run.
    const double seconds = TaskSeconds(run.brick);
    const double predictedSeconds = sink->path().seconds();
    QVERIFY2(
        std::fabs(predictedSeconds - seconds) <= 0.05 + 0.02 * seconds,
        qPrintable(QStringLiteral("predicted %1 s, the brick ran %2 s").arg(predictedSeconds).arg(seconds)));
    // Where the driven path parts from the program's is where the prediction says it does.
    const velt::Parting parting = sink->path().parting();
    QCOMPARE(parting.partsAt, DrivenPartsAt(driven, steps));
}

void TestRobotPathDriven::sixteenBitArithmeticAsTheBrickHasIt_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("calibration");
    QTest::addColumn<QString>("program");  // no REPEAT: the calls are the entries in order

    QTest::newRow("Tobo 1 FORWARD 700") << "tobo1" << QString() << "FORWARD 700 *";
    QTest::newRow("Tobo 1 FORWARD 1100") << "tobo1" << QString() << "FORWARD 1100 *";
    QTest::newRow("Tobo 2 FORWARD 1100") << "tobo2" << QString() << "FORWARD 1100 *";
    QTest::newRow("Tobo 1 FORWARD -32768") << "tobo1" << QString() << "FORWARD -32768 *";
    QTest::newRow("Tobo 2 DIRECTION 350 then 10") << "tobo2" << QString() << "DIRECTION 350 DIRECTION 10 *";
    QTest::newRow("Tobo 1 RIGHT 170 at 200 for 90 degrees") << "tobo1"
                                                            << "50,200,32,25"
                                                            << "RIGHT 170 *";
    QTest::newRow("Tobo 2 DIRECTION 170 at 200 for 90 degrees") << "tobo2"
                                                                << "50,90,32,200"
                                                                << "DIRECTION 170 *";
    QTest::newRow("Tobo 2 LEFT -32768") << "tobo2" << QString() << "LEFT -32768 *";
}

// What the brick's variables hold after the run: the last call's amount (variable 0, or 8 after a
// DIRECTION) and the heading (7), exactly as the arithmetic model says.
void TestRobotPathDriven::sixteenBitArithmeticAsTheBrickHasIt()
{
    QFETCH(QString, model);
    QFETCH(QString, calibration);
    QFETCH(QString, program);

    velt::CommandList list;
    velt::Checker checker(list);
    QCOMPARE(velt::TestProgram(checker, program), velt::TestResult::Passed);
    velt::rcx::ResidentArithmetic arithmetic(ModelNamed(model), CalibrationOf(calibration));
    const velt::DecodedCommands commands(list);
    velt::rcx::MotorRun last;
    bool direction = false;
    for (int i = 1; i <= commands.count(); ++i) {
        const velt::Command &c = commands.at(i);
        const auto argument = qint16(c.argument.value_or(0));
        direction = c.kind == velt::CommandKind::Direction;
        if (c.kind == velt::CommandKind::Forward)
            last = arithmetic.Forward(argument);
        else if (c.kind == velt::CommandKind::Left)
            last = arithmetic.Left(argument);
        else if (c.kind == velt::CommandKind::Right)
            last = arithmetic.Right(argument);
        else if (direction)
            last = arithmetic.Direction(argument);
    }

    BrickRun run;
    QVERIFY2(run.drive(model, calibration, program), qPrintable(run.problem));
    const QList<int> variables = Variables(run.brick);
    QCOMPARE(variables.size(), 32);
    QCOMPARE(variables[direction ? 8 : 0], int(last.amount));
    QCOMPARE(variables[7], int(arithmetic.heading()));
}

// A course's wall on velt-brick's floor (--course) stops its robot; veltc course --robot follows
// the robot so, and its figure for the program's last MISSION is where the brick's robot stands
// at the end, within the path's tolerance.
void TestRobotPathDriven::aWallHoldsBothRobotsBack_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QByteArray>("course");  // one target, which the program's last MISSION names
    QTest::addColumn<QString>("program");

    // The wall runs north from (200, 0) to (200, 100); the robot starts at (50, 40) facing north.
    const QByteArray beyond = "floor 300 200\nstart 50 40 0\ntarget BETA 250 60 10\nwall 200 0 200 100\n";
    const QByteArray before = "floor 300 200\nstart 50 40 0\ntarget BETA 150 60 10\nwall 200 0 200 100\n";
    for (const char *model : {"tobo1", "tobo2"}) {
        QTest::addRow("%s stops at the wall", model)
            << model << beyond << "FORWARD 20 RIGHT 90 FORWARD 200 MISSION BETA *";
        QTest::addRow("%s turns back from the wall", model)
            << model << before << "FORWARD 20 RIGHT 90 FORWARD 200 RIGHT 180 FORWARD 50 MISSION BETA *";
    }
}

void TestRobotPathDriven::aWallHoldsBothRobotsBack()
{
    QFETCH(QString, model);
    QFETCH(QByteArray, course);
    QFETCH(QString, program);

    VeltcFolder folder;
    VirtualBrickProcess brick(folder.filePath(QStringLiteral("brick")));
    QVERIFY(folder.write({{QStringLiteral("task.VCOURSE"), course},
                          {QStringLiteral("program.vlt"), program.toLatin1() + "\r\n"}}));
    QVERIFY(brick.start({"--speed", "0", "--robot", model, "--course", folder.filePath("task.VCOURSE")}));
    for (const QStringList &args :
         QList<QStringList>{{"install", model, "--slot", "3"}, {"download", "program.vlt", "--slot", "3"}}) {
        const VeltcRun run = folder.run(args, brick.veltcEnvironment());
        QVERIFY2(run.exitCode == 0, qPrintable(run.out + run.err));
    }
    const VeltcRun verdict = folder.run({"course", "task.VCOURSE", "program.vlt", "--robot", model});
    QVERIFY2(verdict.out.contains(QLatin1String("wall hit at")), qPrintable(verdict.out + verdict.err));
    static const QRegularExpression missed(QStringLiteral("BETA missed by (\\S+) cm"));
    const auto match = missed.match(verdict.out);
    QVERIFY2(match.hasMatch() || verdict.out.contains(QLatin1String("BETA reached")),
             qPrintable(verdict.out));
    const double predicted = match.hasMatch() ? match.captured(1).toDouble() : 0;

    QVERIFY2(brick.runToEnd(3, VirtualBrickProcess::FullSpeedRunMilliseconds),
             qPrintable(brick.lines().join(u'\n')));
    const QList<VirtualBrickProcess::PathPoint> driven = brick.path();
    QVERIFY(!driven.isEmpty());
    // The brick's floor has the course's start at its origin, facing north.
    const auto read = velt::ParseCourse(QString::fromLatin1(course));
    QVERIFY(std::holds_alternative<velt::Course>(read));
    const velt::Course &floor = std::get<velt::Course>(read);
    const velt::Target &target = floor.targets.front();
    const velt::FloorPoint centre = velt::InPathFrame(floor.start, target.centre);
    const QPointF end = driven.last().position;
    const double brickMissed =
        std::max(0.0, std::hypot(end.x() - centre.x, end.y() - centre.y) - target.radius);

    std::vector<velt::RobotPathStep> steps;
    QVERIFY(Predicted(program, model, QString(), velt::robots::NominalBatteryMillivolts, &steps));
    double length = 0;
    velt::PathPoint before;
    for (const velt::RobotPathStep &step : steps) {
        length += std::hypot(step.exact.x - before.x, step.exact.y - before.y);
        before = step.exact;
    }
    QVERIFY2(
        std::fabs(brickMissed - predicted) <= 1.0 + 0.05 * length,
        qPrintable(
            QStringLiteral("veltc course: %1 cm, the brick's robot: %2 cm").arg(predicted).arg(brickMissed)));
}

QTEST_GUILESS_MAIN(TestRobotPathDriven)
#include "tst_robot_path_driven.moc"
