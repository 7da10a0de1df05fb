// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_path_sink.h"

#include "brick.h"
#include "checker.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numbers>

// The robot path of whole programs, run by the interpreter into the sink: where the robot's end
// parts from the program's, which command the pupil is told about, and the robot's time.

using namespace velt;
using rcx::RobotModel;

namespace {

// The finished robot path of a program that passes Test.
std::unique_ptr<RobotPathSink> RunProgram(const QString &program, const RobotPathOptions &options)
{
    CommandList list;
    Checker checker(list);
    // A program that fails its check gives a null pointer, so callers must verify the result
    // before using it.
    if (TestProgram(checker, program) != TestResult::Passed)
        return nullptr;
    auto sink = std::make_unique<RobotPathSink>(list, options);
    TraceRobotPath(list, *sink)->finish();
    return sink;
}

// The calibration holds, in order, Tobo 1's hundredths of a second for 10 cm and for 90 degrees,
// then Tobo 2's impulses for the same two. The installed values are 50, 90, 32 and 25.
RobotPathOptions Options(RobotModel model, rcx::Calibration calibration = rcx::InstalledCalibration)
{
    RobotPathOptions options;
    options.model = model;
    options.calibration = calibration;
    return options;
}

}  // namespace

// Lets the options travel through the data table as a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(RobotPathOptions)

class TestRobotPath : public QObject {
    Q_OBJECT
private slots:
    void geometryIsTheVirtualRobots();
    void defaultCalibrationFitsEachRobot_data();
    void defaultCalibrationFitsEachRobot();
    void straightAndTurningFromOneWheelSpeed();
    void whereThePathsPart_data();
    void whereThePathsPart();
    void partsAtOneCommandNamesAnother_data();
    void partsAtOneCommandNamesAnother();
    void stepsComeOnePerMovementCommand();
    void penOfTheSteps_data();
    void penOfTheSteps();
    void robotTime_data();
    void robotTime();
    void robotTimeText_data();
    void robotTimeText();
    void partingText();
};

// The virtual brick's robot is Tobo 1's unless told otherwise, and runs the task as fast as the
// prediction's clock.
void TestRobotPath::geometryIsTheVirtualRobots()
{
    const brick::BrickSettings brick;
    const robots::WheelRobot tobo1 = RobotOf(RobotModel::Tobo1);
    QCOMPARE(brick.robot.wheelCircumference, tobo1.wheelCircumference);
    QCOMPARE(brick.robot.track, tobo1.track);
    QCOMPARE(brick.robot.sensorGearing, tobo1.sensorGearing);
    QCOMPARE(brick.robot.wheelTurnsPerSecond, tobo1.wheelTurnsPerSecond);
    QCOMPARE(brick.instructionsPerTick, InstructionsPerMillisecond);
    QCOMPARE(brick.batteryMillivolts, RobotPathOptions{}.batteryMillivolts);
}

void TestRobotPath::defaultCalibrationFitsEachRobot_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("driveFigure");  // hundredths or impulses for 10 cm
    QTest::addColumn<double>("turnFigure");   // for 90 degrees
    QTest::newRow("Tobo 1: 0.50 s and 0.90 s") << int(RobotModel::Tobo1) << 50.0 << 90.0;
    QTest::newRow("Tobo 2: 32 and 25 impulses") << int(RobotModel::Tobo2) << 32.0 << 25.0;
}

void TestRobotPath::defaultCalibrationFitsEachRobot()
{
    QFETCH(int, model);
    QFETCH(double, driveFigure);
    QFETCH(double, turnFigure);
    const robots::WheelRobot robot = RobotOf(RobotModel(model));
    // Tobo 1 times 10 cm and 90 degrees in hundredths of a second, Tobo 2 counts their impulses.
    const bool timed = RobotModel(model) == RobotModel::Tobo1;
    const double drive =
        timed ? 10.0 / robot.centimetresPerSecond() * 100 : robot.impulsesPerCentimetre() * 10;
    const double turn = timed ? 90.0 / robot.degreesPerSecond() * 100 : robot.impulsesPerDegree() * 90;
    QVERIFY2(std::fabs(drive - driveFigure) < 1e-9, qPrintable(QString::number(drive)));
    QVERIFY2(std::fabs(turn - turnFigure) < 1e-9, qPrintable(QString::number(turn)));
}

// The virtual robot's own wheels make both its straight and its turning speed: twice the wheel
// speed is twice both, and a turn on the spot runs each wheel on the circle of the track.
void TestRobotPath::straightAndTurningFromOneWheelSpeed()
{
    for (const RobotModel model : {RobotModel::Tobo1, RobotModel::Tobo2}) {
        robots::WheelRobot wheels = RobotOf(model);
        for (const double factor : {1.0, 2.0}) {
            wheels.wheelTurnsPerSecond = RobotOf(model).wheelTurnsPerSecond * factor;
            brick::Robot robot(wheels);
            for (brick::Motor &motor : robot.motors())
                motor = {brick::MotorMode::On, true, 3};
            robot.motors()[2].forward = false;  // ahead: A forward, C reverse
            robot.advance(1000);
            const double straight = robot.pose().y;
            robot.motors()[2].forward = true;  // on the spot, to the left
            robot.advance(1000);
            const double turned = -robot.pose().heading;
            QVERIFY(std::fabs(straight - wheels.centimetresPerSecond()) < 1e-9);
            QVERIFY(std::fabs(straight - factor * RobotOf(model).centimetresPerSecond()) < 1e-9);
            QVERIFY(std::fabs(turned - straight * 360 / (std::numbers::pi * wheels.track)) < 1e-9);
        }
    }
}

void TestRobotPath::whereThePathsPart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<RobotPathOptions>("options");
    QTest::addColumn<double>("endDistance");  // cm
    QTest::addColumn<QString>("message");     // empty: the paths never part

    const auto tobo1 = Options(RobotModel::Tobo1);
    const auto tobo2 = Options(RobotModel::Tobo2);
    const QString square = QStringLiteral("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *");
    QTest::newRow("Tobo 1 drives the square") << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << tobo1 << 0.02 << "";
    QTest::newRow("Tobo 2 drives the square") << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << tobo2 << 0.2 << "";
    // Closed figures end where they began, however far apart the paths were on the way.
    QTest::newRow("a closed square of 610.6 cm sides backwards")
        << square << Options(RobotModel::Tobo1, {700, 90, 1000, 25}) << 0.02
        << "FORWARD 50 (4 runs, 2,642.5 cm off in all): too far for one move, Tobo 1 drives 610.6 cm backwards a time; "
           "split it into two moves";
    QTest::newRow("a closed square of 60 cm sides")
        << square << Options(RobotModel::Tobo1, {60, 90, 40, 25}) << 0.02
        << "FORWARD 50 (4 runs, 40 cm off in all): with the calibration 60 for 10 cm, Tobo 1 drives 60 cm a time";
    QTest::newRow("a closed circle of longer steps")
        << "REPEAT 36 [ FORWARD 5 RIGHT 10 ] *" << Options(RobotModel::Tobo1, {60, 90, 32, 25}) << 0.02
        << "FORWARD 5 (36 runs, 36 cm off in all): with the calibration 60 for 10 cm, Tobo 1 drives 6 cm a time";
    QTest::newRow("Tobo 2 circles in steps of 7.4 degrees")
        << "REPEAT 36 [ FORWARD 5 RIGHT 10 ] *" << tobo2 << 56.6
        << "RIGHT 10 (36 runs, 93.6 degrees off in all): Tobo 2 turns in steps of 3.6 degrees and turns 7.4 a time";
    QTest::newRow("a negative calibration drives backwards")
        << "FORWARD 10 *" << Options(RobotModel::Tobo1, {-50, 90, 32, 25}) << 20.0
        << "FORWARD 10: with the calibration -50 for 10 cm, Tobo 1 drives 10 cm backwards";
    QTest::newRow("a negative calibration turns the other way")
        << "RIGHT 90 FORWARD 20 *" << Options(RobotModel::Tobo1, {50, -90, 32, 25}) << 40.0
        << "RIGHT 90: with the calibration -90 for 90 degrees, Tobo 1 turns 90.1 degrees left instead of right";
    // Tobo 1's wait of 0 leaves the motors on for a millisecond where the motors went on late in
    // one (ahead), and for none in a turn.
    QTest::newRow("only the motors' overrun")
        << "REPEAT 200 [ FORWARD 0 ] *" << tobo1 << 2.7
        << "FORWARD 0 (200 runs, 2.7 cm off in all): the motors run on a little past their count, Tobo 1 drives "
           "0.02 cm a time";
    QTest::newRow("a turn of 0 does not turn") << "REPEAT 200 [ RIGHT 0 ] *" << tobo1 << 0.0 << "";
    QTest::newRow("the overrun within the tolerance") << "REPEAT 60 [ FORWARD 10 ] *" << tobo2 << 0.79 << "";
    QTest::newRow("Tobo 1 reaches 1965 cm in three moves")
        << "FORWARD 1965 *" << tobo1 << 1310.8
        << "FORWARD 1965: too far for one move, Tobo 1 drives 654.2 cm; split it into three moves";
    QTest::newRow("Tobo 1 needs four moves for 1966 cm")
        << "FORWARD 1966 *" << tobo1 << 1310.8
        << "FORWARD 1966: too far for one move, Tobo 1 drives 655.2 cm; split it into four moves";
    QTest::newRow("Tobo 2 reaches 2046 cm in two moves")
        << "FORWARD 2046 *" << tobo2 << 2047.9
        << "FORWARD 2046: too far for one move, Tobo 2 drives 1.9 cm backwards; split it into two moves";
    QTest::newRow("Tobo 2 needs three moves for 2047 cm")
        << "FORWARD 2047 *" << tobo2 << 2048.0
        << "FORWARD 2047: too far for one move, Tobo 2 drives 0.95 cm backwards; split it into three moves";
    QTest::newRow("FORWARD 32767 in whole centimetres")
        << "FORWARD 32767 *" << tobo2 << 32768.0
        << "FORWARD 32767: too far for one move, Tobo 2 drives 0.95 cm backwards; split it into 33 moves";
    QTest::newRow("a turn the calibration makes overflow")
        << "RIGHT 170 FORWARD 20 *" << Options(RobotModel::Tobo1, {50, 200, 32, 25}) << 39.4
        << "RIGHT 170: too big a turn for this calibration, Tobo 1 turns 350.1 degrees left; split it into two turns";
    QTest::newRow("DIRECTION says the turn it needs")
        << "DIRECTION 350 FORWARD 100 *" << tobo2 << 4.54
        << "DIRECTION 350: Tobo 2 turns in steps of 3.6 degrees and turns 7.4 of the 10 it needs";
    // Tobo 2 chooses a DIRECTION's sense before it scales the turn: a negative figure for 90
    // degrees turns it as the positive one does.
    QTest::newRow("Tobo 2's DIRECTION under a negative calibration")
        << "DIRECTION 10 FORWARD 100 *" << Options(RobotModel::Tobo2, {50, 90, 32, -25}) << 4.7
        << "DIRECTION 10: Tobo 2 turns in steps of 3.6 degrees and turns 7.3 of the 10 it needs";
    // Each LEFT 18 overruns by 0.2 degrees, within the tolerance that grows with every turn; the
    // 20 degrees they add up to make the FORWARD after them end 17 cm away.
    QTest::newRow("the turns' overrun adds up, the FORWARD after them parts")
        << "REPEAT 100 [ LEFT 18 ] FORWARD 50 *" << tobo2 << 17.3
        << "LEFT 18 (100 runs, 19.9 degrees off in all): the motors run on a little past their count, Tobo 2 "
           "turns 18.20 degrees a time";
    QTest::newRow("a step of 1 degree")
        << "RIGHT 1 FORWARD 100 *" << Options(RobotModel::Tobo1, {50, 80, 32, 25}) << 1.75
        << "RIGHT 1: Tobo 1 turns in steps of 1 degree and turns 0";
    QTest::newRow("weak batteries: Tobo 1 drives short")
        << square << RobotPathOptions{RobotModel::Tobo1, rcx::InstalledCalibration, 7000} << 42.2
        << "FORWARD 50 (4 runs, 42.7 cm off in all): on a battery of 7.0 V the motors run slower, Tobo 1 drives "
           "39.3 cm a time";
    QTest::newRow("MISSION moves nothing") << "FORWARD 10 MISSION GAMMA FORWARD 10 *" << tobo1 << 0.0 << "";
}

void TestRobotPath::whereThePathsPart()
{
    QFETCH(QString, program);
    QFETCH(RobotPathOptions, options);
    QFETCH(double, endDistance);
    QFETCH(QString, message);

    const auto sink = RunProgram(program, options);
    QVERIFY(sink);
    const Parting parting = sink->path().parting();
    QVERIFY2(std::fabs(parting.endDistance - endDistance) < 0.05,
             qPrintable(QString::number(parting.endDistance)));
    QCOMPARE(parting.responsible ? parting.responsible->message : QString(), message);
}

// The command after which the paths part (where the driven robot leaves the tolerance) and the
// command named for it (whose errors carried it there) are not always the same.
// The command after which the paths part (where the driven robot leaves the tolerance) and the
// command named for it (whose errors carried it there) are not always the same.
void TestRobotPath::partsAtOneCommandNamesAnother_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<RobotPathOptions>("options");
    QTest::addColumn<int>("partsAt");  // entries, 1-based
    QTest::addColumn<int>("named");
    QTest::addColumn<bool>("exactWhereTheyPart");  // the move where they part did what it says

    QTest::newRow("a FORWARD that is off itself")
        << "FORWARD 10 RIGHT 90 *" << Options(RobotModel::Tobo1, {60, 90, 32, 25}) << 1 << 1 << false;
    QTest::newRow("a turn that is off itself")
        << "FORWARD 10 RIGHT 90 *" << Options(RobotModel::Tobo1, {50, 100, 32, 25}) << 2 << 2 << false;
    // Twenty turns of 0 widen the heading's tolerance to 6.8 degrees; RIGHT 90 then turns 6.1 too
    // far, and the FORWARD 100 after it, exact in itself, carries the robot 10.6 cm aside.
    QTest::newRow("an exact FORWARD carries a robot off course past the tolerance")
        << "REPEAT 20 [ RIGHT 0 ] RIGHT 90 FORWARD 100 *" << Options(RobotModel::Tobo1, {50, 96, 32, 25}) << 5
        << 4 << true;
    QTest::newRow("the overrun of many turns, then a FORWARD")
        << "REPEAT 100 [ LEFT 18 ] FORWARD 50 *" << Options(RobotModel::Tobo2) << 4 << 2 << false;
    QTest::newRow("paths that never part")
        << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << Options(RobotModel::Tobo1) << 0 << 0 << false;
}

void TestRobotPath::partsAtOneCommandNamesAnother()
{
    QFETCH(QString, program);
    QFETCH(RobotPathOptions, options);
    QFETCH(int, partsAt);
    QFETCH(int, named);
    QFETCH(bool, exactWhereTheyPart);

    CommandList list;
    Checker checker(list);
    QCOMPARE(TestProgram(checker, program), TestResult::Passed);
    RobotPathSink sink(list, options);
    TraceRobotPath(list, sink)->finish();
    const Parting parting = sink.path().parting();
    QCOMPARE(parting.partsAt, partsAt);
    QCOMPARE(parting.responsible ? parting.responsible->entry : 0, named);
    if (parting.responsible)
        QVERIFY(parting.responsible->message.startsWith(parting.responsible->command));
    std::vector<RobotPathStep> steps;
    sink.takeSteps(steps);
    const auto part =
        std::find_if(steps.begin(), steps.end(), [&](const RobotPathStep &s) { return s.entry == partsAt; });
    if (!exactWhereTheyPart || part == steps.begin() || part == steps.end())
        return;
    const RobotPathStep &before = *(part - 1);
    const double driven = std::hypot(part->robot.x - before.robot.x, part->robot.y - before.robot.y);
    const double drawn = std::hypot(part->exact.x - before.exact.x, part->exact.y - before.exact.y);
    QVERIFY2(std::fabs(driven - drawn) < 0.005, qPrintable(QString::number(driven - drawn)));
}

void TestRobotPath::stepsComeOnePerMovementCommand()
{
    CommandList list;
    Checker checker(list);
    QCOMPARE(TestProgram(checker, "REPEAT 2 [ FORWARD 10 MISSION ALPHA LEFT 90 ] DIRECTION E *"),
             TestResult::Passed);
    RobotPathSink sink(list, Options(RobotModel::Tobo1));
    TraceRobotPath(list, sink)->finish();
    std::vector<RobotPathStep> steps;
    sink.takeSteps(steps);
    QCOMPARE(steps.size(), std::size_t(5));
    const QList<int> entries{2, 4, 2, 4, 6};
    for (std::size_t i = 0; i < steps.size(); ++i)
        QCOMPARE(steps[i].entry, entries[int(i)]);
    QCOMPARE(steps[1].robot.heading, -90.0);
    QCOMPARE(steps[1].exact.heading, -90.0);
    QCOMPARE(steps[2].robot.x, -10.0);
    QCOMPARE(steps[4].exact.heading, 90.0);
    // The brick turns from its commanded heading 180 the shorter way, to the left: -270.
    QCOMPARE(steps[4].robot.heading, -270.0);
    sink.takeSteps(steps);
    QVERIFY(steps.empty());
}

void TestRobotPath::penOfTheSteps_data()
{
    QTest::addColumn<int>("battery");  // mV
    QTest::addColumn<QList<bool>>("robot");
    // The run of 0.25 s at power 3 swings the arm from a stop to the middle, where the pen leaves
    // the floor, from about 2136 mV up.
    QTest::newRow("the nominal battery") << 8900 << QList<bool>{true, false, true};
    QTest::newRow("2200 mV: the arm still comes half way") << 2200 << QList<bool>{true, false, true};
    QTest::newRow("2100 mV: the pen stays on the floor") << 2100 << QList<bool>{true, true, true};
}

// PENUP and PENDOWN move neither path; each step says whether each path drew it.
void TestRobotPath::penOfTheSteps()
{
    QFETCH(int, battery);
    QFETCH(QList<bool>, robot);
    RobotPathOptions options = Options(RobotModel::Tobo1);
    options.batteryMillivolts = battery;
    const auto sink = RunProgram("/ level 2\nFORWARD 10 PENUP FORWARD 10 PENDOWN FORWARD 10 *", options);
    QVERIFY(sink);
    std::vector<RobotPathStep> steps;
    sink->takeSteps(steps);
    QCOMPARE(steps.size(), std::size_t(3));
    const QList<int> entries{1, 3, 5};
    const QList<bool> exact{true, false, true};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        QCOMPARE(steps[i].entry, entries[int(i)]);
        QCOMPARE(steps[i].exactPenDown, exact[int(i)]);
        QCOMPARE(steps[i].robotPenDown, robot[int(i)]);
    }
}

void TestRobotPath::robotTime_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<RobotPathOptions>("options");
    QTest::addColumn<double>("seconds");

    // The task's run time on velt-brick, to the millisecond: every instruction of the task and the
    // resident subroutines at 3 a millisecond, the loops that bring large turns into range, the
    // REPEATs' own counting, and the motors' time.
    const QString zeroWaits = QStringLiteral(
        "REPEAT 20 [ LEFT 1 ] REPEAT 20 [ FORWARD 0 ] REPEAT 20 [ DIRECTION 0 ] FORWARD 10 REPEAT 20 [ RIGHT 1 ] *");
    const rcx::Calibration small{35, 72, 20, 18};
    QTest::newRow("Tobo 1 square") << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << Options(RobotModel::Tobo1)
                                   << 7.633;
    QTest::newRow("Tobo 2 square") << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << Options(RobotModel::Tobo2)
                                   << 12.870;
    QTest::newRow("Tobo 1 large turns")
        << "REPEAT 10 [ LEFT 32767 ] *" << Options(RobotModel::Tobo1) << 1.662;
    QTest::newRow("Tobo 2 large turns")
        << "REPEAT 10 [ LEFT 32767 ] *" << Options(RobotModel::Tobo2) << 1.350;
    QTest::newRow("Tobo 1 zero waits") << zeroWaits << Options(RobotModel::Tobo1, small) << 0.983;
    QTest::newRow("Tobo 2 zero counts") << zeroWaits << Options(RobotModel::Tobo2, small) << 1.402;
    QTest::newRow("Tobo 1 times its moves by the calibration")
        << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << Options(RobotModel::Tobo1, small) << 5.713;
    // The set of the heading, the argument and the call, the test of an empty REPEAT's count 5
    // times and once more: 3 + 3 x 5 instructions, 6 ms.
    QTest::newRow("an empty REPEAT and a MISSION")
        << "REPEAT 5 [ ] MISSION ALPHA *" << Options(RobotModel::Tobo2) << 0.006;
    // Motor B's power and the first lowering, then the pen's runs of 0.25 s each: its direction,
    // on, the wait and off, in the task itself.
    const QString pen = "/ level 2\nPENUP FORWARD 20 PENDOWN RIGHT 90 REPEAT 3 [ PENUP PENDOWN ] *";
    QTest::newRow("Tobo 1 with the pen") << pen << Options(RobotModel::Tobo1) << 4.170;
    QTest::newRow("Tobo 2 with the pen") << pen << Options(RobotModel::Tobo2) << 5.477;
}

void TestRobotPath::robotTime()
{
    QFETCH(QString, program);
    QFETCH(RobotPathOptions, options);
    QFETCH(double, seconds);
    const auto sink = RunProgram(program, options);
    QVERIFY(sink);
    QVERIFY2(std::fabs(sink->path().seconds() - seconds) < 1e-6,
             qPrintable(QString::number(sink->path().seconds(), 'g', 12)));
}

void TestRobotPath::robotTimeText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("under a minute") << 42.4 << "about 42 s on the robot";
    QTest::newRow("a fraction") << 0.4 << "about 0 s on the robot";
    QTest::newRow("just under a minute") << 59.4 << "about 59 s on the robot";
    // Seconds are rounded before they are split into minutes. The other way round, 59.5 would read
    // "60 s".
    QTest::newRow("rounded up to a minute") << 59.5 << "about 1 min 0 s on the robot";
    QTest::newRow("a minute") << 60.0 << "about 1 min 0 s on the robot";
    QTest::newRow("a minute and a second") << 61.0 << "about 1 min 1 s on the robot";
    QTest::newRow("minutes") << 200.4 << "about 3 min 20 s on the robot";
    // 3725 s are 1 h 2 min 5 s; from an hour on the seconds are dropped.
    QTest::newRow("hours") << 3725.0 << "about 1 h 2 min on the robot";
}

void TestRobotPath::robotTimeText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(RobotTimeText(seconds), text);
}

void TestRobotPath::partingText()
{
    const auto circle = RunProgram("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *", Options(RobotModel::Tobo2));
    QVERIFY(circle);
    // 36 moves of 16 impulses (5 cm at 27.8 impulses a second) and 36 turns of 2 impulses, each a
    // few instructions late: 24 s.
    QCOMPARE(
        PartingText(circle->path()),
        "RIGHT 10 (36 runs, 93.6 degrees off in all): Tobo 2 turns in steps of 3.6 degrees and turns 7.4 a "
        "time. Tobo 2 ends 56.6 cm from the preview's end, facing 93.6 degrees further left, about 24 s on "
        "the robot.");
    // The paths never part, since the tolerance grows with every turn, but the robot ends facing
    // far from the preview's heading: that is told, with the command that turns it so.
    const auto turning = RunProgram("REPEAT 0 [ LEFT 18 ] *", Options(RobotModel::Tobo2));
    QVERIFY(turning);
    QCOMPARE(turning->path().parting().partsAt, 0);
    QCOMPARE(
        PartingText(turning->path()),
        "LEFT 18 (500 runs, 99.9 degrees off in all): the motors run on a little past their count, Tobo 2 "
        "turns 18.20 degrees a time. Tobo 2 ends 0 cm from the preview's end, facing 99.9 degrees further "
        "left, about 1 min 34 s on the robot.");
    // Four turns 0.2 degrees over end 0.8 degrees off, what a single turn may be: not told.
    const auto square2 = RunProgram("REPEAT 4 [ FORWARD 20 RIGHT 90 ] *", Options(RobotModel::Tobo2));
    QVERIFY(square2);
    QVERIFY(!square2->path().parting().facing);
    QVERIFY(PartingText(square2->path()).startsWith("Tobo 2 keeps to the preview's path all the way"));
    // 4 x (1.00 s for 20 cm + 0.90 s for 90 degrees) and the calls: 7.63 s.
    const auto square = RunProgram("REPEAT 4 [ FORWARD 20 RIGHT 90 ] *", Options(RobotModel::Tobo1));
    QVERIFY(square);
    QCOMPARE(
        PartingText(square->path()),
        "Tobo 1 keeps to the preview's path all the way and ends 0.02 cm from its end, about 8 s on the robot.");
}

QTEST_GUILESS_MAIN(TestRobotPath)
#include "tst_robot_path.moc"
