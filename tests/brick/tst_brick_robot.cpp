// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The robot on the virtual brick's outputs: moves and turns at its wheels' speed, the rotation
// sensor's impulses, the parameters dialog's figures rebuilding it, and squares driven by
// hand-assembled programs.

#include "brick_fixture.h"

#include <QTest>

#include <array>

using namespace velt::brick;
using namespace velt::brick::test;
using namespace velt::rcx;
using namespace velt::robots;

namespace {
constexpr int Var = src::Variable;
constexpr int Const = src::Constant;
constexpr int AC = output::A | output::C;

// Ahead: A forward, C reverse. Left on the spot: both forward; right: both reverse.
Assembler &ahead(Assembler &a)
{
    return a.byte(op::MotorDirection)
        .byte(output::Forward | output::A)
        .byte(op::MotorDirection)
        .byte(output::C);
}
Assembler &right(Assembler &a)
{
    return a.byte(op::MotorDirection).byte(AC);
}
Assembler &on(Assembler &a)
{
    return a.byte(op::MotorOnOff).byte(output::On | AC);
}
Assembler &off(Assembler &a)
{
    return a.byte(op::MotorOnOff).byte(output::Off | AC);
}

// Runs both motors until the rotation sensor has counted v4 impulses either way, as a robot
// that measures its moves by the sensor does.
Assembler &moveByImpulses(Assembler &a)
{
    a.byte(op::ClearSensor).byte(0).set(6, Const, 0);
    on(a);
    const int test = a.here();
    const int exit = a.compareNear(rel::GreaterOrEqual, Var, 6, Var, 4);  // done when v6 >= v4
    a.set(6, src::SensorValue, 0).arith(op::AbsVar, 6, Var, 6).jumpNear(test);
    a.patchNear(exit, a.here());
    return off(a);
}

// A 40 cm square measured by impulses on Tobo 2's robot (3.2 impulses a cm, 25 for 90
// degrees): v4 = 128 for each side, 25 for each corner.
Assembler squareByImpulses()
{
    Assembler a;
    a.byte(op::SensorType).byte(0).byte(RotationSensorType);
    a.byte(op::MotorPower).byte(AC).byte(Const).byte(3);
    a.set(1, Const, 4);
    const int test = a.here();
    const int exit = a.compareNear(rel::GreaterOrEqual, Const, 0, Var, 1);
    a.arith(op::SubVar, 1, Const, 1);
    ahead(a).set(4, Const, 128);
    moveByImpulses(a);
    right(a).set(4, Const, 25);
    moveByImpulses(a);
    a.jumpFar(test);
    a.patchNear(exit, a.here());
    return a;
}

struct Corner {
    double x, y, heading;
};

// The path has a point where the robot started and one at every stop (a change of direction
// while standing adds none).
void compareCorners(const Brick &brick, const QList<Corner> &corners, double cm, double degrees)
{
    const auto &path = brick.trace().path();
    QCOMPARE(path.size(), corners.size() + 1);
    for (int i = 0; i < corners.size(); ++i) {
        const Pose &at = path[i + 1].pose;
        const QString where =
            QStringLiteral("corner %1 at %2, %3, heading %4").arg(i).arg(at.x).arg(at.y).arg(at.heading);
        QVERIFY2(std::abs(at.x - corners[i].x) <= cm, qPrintable(where));
        QVERIFY2(std::abs(at.y - corners[i].y) <= cm, qPrintable(where));
        QVERIFY2(std::abs(at.heading - corners[i].heading) <= degrees, qPrintable(where));
    }
}

const QList<Corner> SquareCorners = {{0, 40, 0},   {0, 40, 90},  {40, 40, 90}, {40, 40, 180},
                                     {40, 0, 180}, {40, 0, 270}, {0, 0, 270},  {0, 0, 360}};
}  // namespace

Q_DECLARE_METATYPE(QList<Corner>)

class TestBrickRobot : public QObject {
    Q_OBJECT
private slots:
    void moves_data();
    void moves();
    void squareByTime();
    void squareByRotationSensor();
    void stoppedByAWall();
    void pathCompacted_data();
    void pathCompacted();
    void penArmOnOutputB_data();
    void penArmOnOutputB();
    void traceDrawsOnlyWithThePenDown();
    void traceBounded_data();
    void figuresOfTheParametersDialogRebuildTheRobot_data();
    void figuresOfTheParametersDialogRebuildTheRobot();
    void traceBounded();
};

void TestBrickRobot::figuresOfTheParametersDialogRebuildTheRobot_data()
{
    QTest::addColumn<int>("figure");  // 0..3 in the dialog's order
    QTest::addColumn<double>("value");
    QTest::newRow("10 cm in 1 s") << 0 << 100.0;
    QTest::newRow("90 degrees in 0.45 s") << 1 << 45.0;
    QTest::newRow("40 impulses per 10 cm") << 2 << 40.0;
    QTest::newRow("50 impulses per 90 degrees") << 3 << 50.0;
}

// Each figure rebuilds one part of the robot, and the robot then has that figure; the others
// follow from the robot (a figure for 90 degrees changes the track, so both of them change).
void TestBrickRobot::figuresOfTheParametersDialogRebuildTheRobot()
{
    QFETCH(int, figure);
    QFETCH(double, value);
    RobotSettings robot = Tobo2Robot();
    const auto figures = [](const RobotSettings &r) {
        return std::array<double, 4>{1000.0 / r.centimetresPerSecond(), 9000.0 / r.degreesPerSecond(),
                                     10 * r.impulsesPerCentimetre(), 90 * r.impulsesPerDegree()};
    };
    const std::array<double, 4> before = figures(robot);
    void (*const set[])(RobotSettings &, double) = {SetTenCentimetreTime, SetQuarterTurnTime,
                                                    SetImpulsesPerTenCentimetres, SetImpulsesPerQuarterTurn};
    set[figure](robot, value);
    const std::array<double, 4> after = figures(robot);
    QVERIFY(std::abs(after[std::size_t(figure)] - value) < 1e-9);
    if (figure == 0)
        QVERIFY(std::abs(after[2] - before[2]) < 1e-9);  // the sensor's count per cm stays
    if (figure == 2)
        QVERIFY(std::abs(after[0] - before[0]) < 1e-9);  // the wheels' speed stays
}

void TestBrickRobot::moves_data()
{
    QTest::addColumn<bool>("aForward");
    QTest::addColumn<bool>("cForward");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<double>("tenCentimetreTime");  // hundredths of a second at power 3
    QTest::addColumn<double>("quarterTurnTime");    // for 90 degrees on the spot
    QTest::addColumn<double>("y");                  // cm ahead (north)
    QTest::addColumn<double>("heading");            // degrees
    // Tobo 1's robot: the sensor turns 3 times a wheel turn of 25 cm, 16 counts a turn (1.92 a cm),
    // and a wheel runs 18 cm in a 90 degree turn.
    QTest::addColumn<int>("impulses");
    QTest::addColumn<int>("batteryMillivolts");  // the speeds above hold at 8900 mV

    QTest::newRow("10 cm ahead in 0.50 s at power 3")
        << true << false << 3 << 500 << 50.0 << 90.0 << 10.0 << 0.0 << 19 << 8900;
    QTest::newRow("10 cm back") << false << true << 3 << 500 << 50.0 << 90.0 << -10.0 << 0.0 << -19 << 8900;
    QTest::newRow("90 degrees left in 0.90 s")
        << true << true << 3 << 900 << 50.0 << 90.0 << 0.0 << -90.0 << 34 << 8900;
    QTest::newRow("90 degrees right in 0.90 s")
        << false << false << 3 << 900 << 50.0 << 90.0 << 0.0 << 90.0 << -34 << 8900;
    QTest::newRow("power 7 drives twice as fast")
        << true << false << 7 << 500 << 50.0 << 90.0 << 20.0 << 0.0 << 38 << 8900;
    // A faster wheel turns faster too, on the same track.
    QTest::newRow("a fast robot: 15 cm in 0.50 s, 135 degrees in 0.90 s")
        << true << true << 3 << 900 << 100.0 / 3 << 90.0 * 2 / 3 << 0.0 << -135.0 << 51 << 8900;
    // A motor's speed follows its voltage: at 6.5 V the robot makes 6500 / 8900 of its way.
    QTest::newRow("low batteries: 7.3 cm in 0.50 s")
        << true << false << 3 << 500 << 50.0 << 90.0 << 10.0 * 6500 / 8900 << 0.0 << 14 << 6500;
    QTest::newRow("low batteries: 65.7 degrees in 0.90 s")
        << true << true << 3 << 900 << 50.0 << 90.0 << 0.0 << -90.0 * 6500 / 8900 << 25 << 6500;
    QTest::newRow("fresh batteries: 10.4 cm")
        << true << false << 3 << 500 << 50.0 << 90.0 << 10.0 * 9300 / 8900 << 0.0 << 20 << 9300;
    // Twice the track: the same run of the wheels turns it half as far.
    QTest::newRow("a wide robot: 45 degrees in 0.90 s")
        << false << false << 3 << 900 << 50.0 << 180.0 << 0.0 << 45.0 << -34 << 8900;
}

void TestBrickRobot::moves()
{
    QFETCH(bool, aForward);
    QFETCH(bool, cForward);
    QFETCH(int, power);
    QFETCH(int, milliseconds);
    QFETCH(double, tenCentimetreTime);
    QFETCH(double, quarterTurnTime);
    QFETCH(double, y);
    QFETCH(double, heading);
    QFETCH(int, impulses);
    QFETCH(int, batteryMillivolts);

    BrickSettings settings;
    settings.batteryMillivolts = batteryMillivolts;
    SetTenCentimetreTime(settings.robot, tenCentimetreTime);
    SetQuarterTurnTime(settings.robot, quarterTurnTime);
    Host host(settings);
    QCOMPARE(downloadTask(host, 0, hex("320004")), status::Ok);  // input 1: rotation sensor
    host.brick.run(0);
    QVERIFY(runUntilEnd(host.brick));

    host.send(bytes({cmd::MotorPower, AC, Const, power}));
    host.send(bytes({cmd::Direction, (aForward ? output::Forward : 0) | output::A}));
    host.send(bytes({cmd::Direction, (cForward ? output::Forward : 0) | output::C}));
    host.send(bytes({cmd::OnOff, output::On | AC}));
    host.brick.advance(milliseconds);
    host.send(bytes({cmd::OnOff, output::Off | AC}));
    host.brick.advance(100);

    const Pose &pose = host.brick.robot().pose();
    QVERIFY(std::abs(pose.x) < 1e-6);
    QVERIFY(std::abs(pose.y - y) < 1e-6);
    QVERIFY(std::abs(pose.heading - heading) < 1e-6);
    QCOMPARE(host.send(hex("120900")).value_or(QByteArray()), bytes({0xED, impulses, impulses >> 8}));
    QCOMPARE(host.brick.trace().path().last().pose.y, pose.y);
}

void TestBrickRobot::squareByTime()
{
    // 40 cm at 10 cm a 0.50 s, then 90 degrees right in 0.90 s, four times.
    Assembler a;
    a.byte(op::MotorPower).byte(AC).byte(Const).byte(3);
    a.byte(op::SetLoopCounter).byte(Const).byte(4);
    const int step = a.here();
    a.byte(op::DecLoopNear).byte(0);
    ahead(a);
    on(a).wait(200);
    off(a);
    right(a);
    on(a).wait(90);
    off(a).jumpNear(step);
    a.patchNear(step + 1, a.here());

    Host host;
    QCOMPARE(downloadTask(host, 0, a.code), status::Ok);
    host.brick.run(0);
    QVERIFY(runUntilEnd(host.brick));
    compareCorners(host.brick, SquareCorners, 0.2, 0.5);
}

void TestBrickRobot::squareByRotationSensor()
{
    // The same square measured by impulses.
    const Assembler a = squareByImpulses();

    // Tobo 2's robot, which counts 3.2 impulses a cm and 25 for 90 degrees.
    BrickSettings settings;
    settings.robot = Tobo2Robot();
    Host host(settings);
    QCOMPARE(downloadTask(host, 0, a.code), status::Ok);
    host.brick.run(0);
    QVERIFY(runUntilEnd(host.brick));
    // One impulse is 0.31 cm or 3.6 degrees; the loop stops within a few ms of the last one.
    compareCorners(host.brick, SquareCorners, 0.5, 1.0);
}

void TestBrickRobot::stoppedByAWall()
{
    // The square by impulses with a wall across its first side, 20 cm ahead: the robot stops
    // 0.05 cm before it while its wheels turn on, so the sensor counts the whole 40 cm and the
    // program goes on; it turns where it stands and drives the other three sides in full, so the
    // square ends 20.05 cm south of the start.
    const Assembler a = squareByImpulses();

    BrickSettings settings;
    settings.robot = Tobo2Robot();
    Host host(settings);
    host.brick.robot().setBarriers({{-10, 20, 10, 20}});
    QCOMPARE(downloadTask(host, 0, a.code), status::Ok);
    host.brick.run(0);
    QVERIFY(runUntilEnd(host.brick));
    const QList<Corner> corners = {{0, 19.95, 0},     {0, 19.95, 90},    {40, 19.95, 90},  {40, 19.95, 180},
                                   {40, -20.05, 180}, {40, -20.05, 270}, {0, -20.05, 270}, {0, -20.05, 360}};
    compareCorners(host.brick, corners, 0.5, 1.0);
    for (const auto &point : host.brick.trace().path())
        QVERIFY2(point.pose.y < 20, qPrintable(QString::number(point.pose.y)));
}

// Points that go straight on merge into the last one; a corner, a turn, a reversal or a stop stays.
void TestBrickRobot::pathCompacted_data()
{
    QTest::addColumn<QList<Corner>>("driven");  // x, y, heading of each point added
    QTest::addColumn<QList<Corner>>("kept");

    QTest::newRow("straight on north") << QList<Corner>{{0, 0, 0}, {0, 10, 0}, {0, 20, 0}, {0, 35, 0}}
                                       << QList<Corner>{{0, 0, 0}, {0, 35, 0}};
    QTest::newRow("straight on south-east") << QList<Corner>{{0, 0, 135}, {5, -5, 135}, {12.5, -12.5, 135}}
                                            << QList<Corner>{{0, 0, 135}, {12.5, -12.5, 135}};
    QTest::newRow("back the same way")
        << QList<Corner>{{0, 0, 0}, {0, 10, 0}, {0, 4, 0}} << QList<Corner>{{0, 0, 0}, {0, 10, 0}, {0, 4, 0}};
    QTest::newRow("a turn on the spot, then on")
        << QList<Corner>{{0, 0, 0}, {0, 10, 0}, {0, 10, 90}, {10, 10, 90}}
        << QList<Corner>{{0, 0, 0}, {0, 10, 0}, {0, 10, 90}, {10, 10, 90}};
    QTest::newRow("a bend") << QList<Corner>{{0, 0, 0}, {0, 10, 0}, {1, 20, 0}}
                            << QList<Corner>{{0, 0, 0}, {0, 10, 0}, {1, 20, 0}};
    // The motors switched again where the robot stood: two moves, each with its end.
    QTest::newRow("a stop, then straight on")
        << QList<Corner>{{0, 0, 0}, {0, 10, 0}, {0, 10, 0}, {0, 20, 0}, {0, 30, 0}}
        << QList<Corner>{{0, 0, 0}, {0, 10, 0}, {0, 30, 0}};
}

void TestBrickRobot::pathCompacted()
{
    QFETCH(QList<Corner>, driven);
    QFETCH(QList<Corner>, kept);
    Trace trace;
    QList<PathPoint> seen;
    trace.onPathPoint = [&seen](const PathPoint &point) { seen << point; };
    for (int i = 0; i < driven.size(); ++i)
        trace.addPathPoint(i * 100, Pose{driven[i].x, driven[i].y, driven[i].heading}, true);
    QCOMPARE(trace.path().size(), kept.size());
    QCOMPARE(trace.pathPointsAdded(), qint64(kept.size()));
    for (int i = 0; i < kept.size(); ++i) {
        const Pose &at = trace.path()[i].pose;
        QCOMPARE(at.x, kept[i].x);
        QCOMPARE(at.y, kept[i].y);
        QCOMPARE(at.heading, kept[i].heading);
    }
    // The merged point carries the time it was reached, and every point the robot moved to is
    // still reported live.
    QCOMPARE(trace.path().last().time, qint64(driven.size() - 1) * 100);
    qsizetype moves = 1;
    for (qsizetype i = 1; i < driven.size(); ++i)
        moves += driven[i].x != driven[i - 1].x || driven[i].y != driven[i - 1].y
              || driven[i].heading != driven[i - 1].heading;
    QCOMPARE(seen.size(), moves);
}

void TestBrickRobot::penArmOnOutputB_data()
{
    QTest::addColumn<double>("from");  // where the arm stands: 0 up, 1 down
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("milliseconds");
    QTest::addColumn<int>("battery");  // mV
    QTest::addColumn<double>("arm");
    QTest::addColumn<bool>("drawing");

    // A swing from stop to stop in 0.12 s at power 3; the pen leaves the floor half way up.
    QTest::newRow("lifted for 59 ms: still on the floor") << 1.0 << false << 3 << 59 << 8900 << 0.508 << true;
    QTest::newRow("lifted for 61 ms: off the floor") << 1.0 << false << 3 << 61 << 8900 << 0.492 << false;
    QTest::newRow("a run past the stop stops there") << 1.0 << false << 3 << 250 << 8900 << 0.0 << false;
    QTest::newRow("lowered forwards") << 0.0 << true << 3 << 250 << 8900 << 1.0 << true;
    QTest::newRow("power 7 swings twice as fast") << 0.0 << true << 7 << 30 << 8900 << 0.5 << false;
    QTest::newRow("half the battery, half as fast") << 0.0 << true << 3 << 120 << 4450 << 0.5 << false;
}

// Motor B swings the pen's arm as the firmware drives the output: its sense, its power, the
// battery; the arm stops at its stops.
void TestBrickRobot::penArmOnOutputB()
{
    QFETCH(double, from);
    QFETCH(bool, forward);
    QFETCH(int, power);
    QFETCH(int, milliseconds);
    QFETCH(int, battery);
    QFETCH(double, arm);
    QFETCH(bool, drawing);
    BrickSettings settings;
    settings.batteryMillivolts = battery;
    Host host(settings);
    host.brick.robot().placePen(from);
    host.send(bytes({cmd::MotorPower, output::B, Const, power}));
    host.send(bytes({cmd::Direction, (forward ? output::Forward : 0) | output::B}));
    host.send(bytes({cmd::OnOff, output::On | output::B}));
    host.brick.advance(milliseconds);
    host.send(bytes({cmd::OnOff, output::Off | output::B}));
    host.brick.advance(100);
    QVERIFY2(std::abs(host.brick.robot().penArm() - arm) < 0.001,
             qPrintable(QString::number(host.brick.robot().penArm())));
    QCOMPARE(host.brick.robot().penDown(), drawing);
    // The wheels stood.
    QCOMPARE(host.brick.robot().pose().y, 0.0);
}

// The path tells where the pen was down: a stretch driven with it up is a point of its own,
// never merged with a stretch drawn straight on, also where the pen went up while driving.
void TestBrickRobot::traceDrawsOnlyWithThePenDown()
{
    Host host;
    auto pen = [&](bool down) {
        host.send(bytes({cmd::Direction, (down ? output::Forward : 0) | output::B}));
        host.send(bytes({cmd::OnOff, output::On | output::B}));
        host.brick.advance(100);
        host.send(bytes({cmd::OnOff, output::Off | output::B}));
    };
    host.send(bytes({cmd::MotorPower, AC | output::B, Const, 3}));
    host.send(bytes({cmd::Direction, output::Forward | output::A}));
    host.send(bytes({cmd::Direction, output::C}));
    QVERIFY(host.brick.robot().penDown());  // as the robot starts
    // 10 cm drawn, 10 cm with the pen up, 10 cm drawn again.
    for (bool down : {true, false, true}) {
        pen(down);
        host.send(bytes({cmd::OnOff, output::On | AC}));
        host.brick.advance(500);
        host.send(bytes({cmd::OnOff, output::Off | AC}));
    }
    // Driving on while the pen goes up half way along.
    host.send(bytes({cmd::OnOff, output::On | AC}));
    host.brick.advance(250);
    host.send(bytes({cmd::Direction, output::B}));
    host.send(bytes({cmd::OnOff, output::On | output::B}));
    host.brick.advance(250);
    host.send(bytes({cmd::OnOff, output::Off | AC | output::B}));

    QStringList kept;
    for (const PathPoint &point : host.brick.trace().path())
        kept << QStringLiteral("%1 %2").arg(point.pose.y, 0, 'f', 1).arg(point.penDown ? "down" : "up");
    // Motor B going on is a motor's change, a point of its own; the pen leaves the floor 61 ms
    // into its run, 1.2 cm further on.
    QCOMPARE(kept, QStringList({"0.0 down", "10.0 down", "20.0 up", "30.0 down", "35.0 down", "36.2 down",
                                "40.0 up"}));
    QVERIFY(formatPathPoint(host.brick.trace().path()[2]).endsWith(QLatin1String("heading 0.0  pen up")));
    QVERIFY(formatPathPoint(host.brick.trace().path()[3]).endsWith(QLatin1String("heading 0.0")));
}

// Events and turning points up to what is kept stay all; beyond it they push the oldest out, and
// the counts go on.
void TestBrickRobot::traceBounded_data()
{
    QTest::addColumn<qint64>("events");
    QTest::addColumn<qint64>("points");
    QTest::newRow("as many as are kept") << qint64(Trace::EventCapacity) << qint64(Trace::PathCapacity);
    QTest::newRow("one more than is kept")
        << qint64(Trace::EventCapacity + 1) << qint64(Trace::PathCapacity + 1);
    QTest::newRow("many times over") << qint64(Trace::EventCapacity * 3 + 7)
                                     << qint64(Trace::PathCapacity * 2 + 3);
}

void TestBrickRobot::traceBounded()
{
    QFETCH(qint64, events);
    QFETCH(qint64, points);
    Trace trace;
    for (qint64 i = 0; i < events; ++i)
        trace.addEvent(i, TraceEvent::Kind::Sound, QString::number(i));
    if (events <= Trace::EventCapacity) {
        QCOMPARE(trace.events().size(), events);
    } else {
        QVERIFY(trace.events().size() <= Trace::EventCapacity);
        QVERIFY(trace.events().size() >= Trace::EventCapacity * 9 / 10);
    }
    QCOMPARE(trace.eventsAdded(), events);
    QCOMPARE(trace.events().last().text, QString::number(events - 1));
    QCOMPARE(trace.events().first().text, QString::number(events - trace.events().size()));

    // Turning on the spot for ever: no two points go straight on.
    for (qint64 i = 0; i < points; ++i)
        trace.addPathPoint(i, Pose{0, 0, double(i)}, true);
    if (points <= Trace::PathCapacity)
        QCOMPARE(trace.path().size(), points);
    else
        QVERIFY(trace.path().size() <= Trace::PathCapacity);
    QCOMPARE(trace.pathPointsAdded(), points);
    QCOMPARE(trace.path().last().pose.heading, double(points - 1));
}

QTEST_GUILESS_MAIN(TestBrickRobot)
#include "tst_brick_robot.moc"
