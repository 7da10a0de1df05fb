// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "bumper.h"
#include "tobo_robots.h"

#include <QtTest>

using namespace velt::robots;

// The touch sensor's bumper, 14 cm ahead of the axle and 26 cm across (Tobo 1's), against walls
// of the floor: when it is pressed, and how far a drive goes until it is.

namespace {

constexpr Bumper Front{14, 26};

}  // namespace

Q_DECLARE_METATYPE(std::optional<double>)

class TestBumper : public QObject {
    Q_OBJECT
private slots:
    void contact_data();
    void contact();
    void pressedWhereTheContactIs();
    void theRobotsCarryTheirBumpers();
};

void TestBumper::contact_data()
{
    QTest::addColumn<FloorPose>("pose");
    QTest::addColumn<WallSegment>("wall");
    QTest::addColumn<double>("limit");
    QTest::addColumn<std::optional<double>>("contact");

    const FloorPose north{0, 0, 0};
    const WallSegment across{-100, 50, 100, 50};  // 50 cm ahead
    QTest::newRow("a wall across: the reach before it") << north << across << 100.0 << std::optional(36.0);
    QTest::newRow("at the limit") << north << across << 36.0 << std::optional(36.0);
    QTest::newRow("a hair short of it") << north << across << 35.9 << std::optional<double>();
    QTest::newRow("backwards away from it") << north << across << -100.0 << std::optional<double>();
    QTest::newRow("beside the bumper")
        << north << WallSegment{14, 50, 100, 50} << 100.0 << std::optional<double>();
    QTest::newRow("its end at the bumper's corner")
        << north << WallSegment{13, 50, 100, 50} << 100.0 << std::optional(36.0);
    QTest::newRow("askew: its nearest part within the width")
        << north << WallSegment{-20, 40, 20, 60} << 100.0 << std::optional(29.5);
    QTest::newRow("along the heading: its end")
        << north << WallSegment{0, 60, 0, 100} << 100.0 << std::optional(46.0);
    QTest::newRow("facing east") << FloorPose{10, 0, 90} << WallSegment{60, -30, 60, 30} << 100.0
                                 << std::optional(36.0);
    // Askew, the bumper's corner meets the wall first: 13 cm nearer than its middle would.
    QTest::newRow("facing south-west, heading not brought into 0..360")
        << FloorPose{0, 0, 225 - 720} << WallSegment{-100, -50, 100, -50} << 100.0
        << std::optional(50 * std::sqrt(2.0) - 13 - 14);
    QTest::newRow("already inside the bumper")
        << north << WallSegment{-100, 5, 100, 5} << 100.0 << std::optional(0.0);
    QTest::newRow("on the bumper's side edge")
        << north << WallSegment{13, 20, 13, 40} << 100.0 << std::optional(6.0);
    QTest::newRow("behind the robot: ahead it meets nothing")
        << north << WallSegment{-100, -10, 100, -10} << 100.0 << std::optional<double>();
    QTest::newRow("behind the robot, backwards: it holds the robot back, presses nothing")
        << north << WallSegment{-100, -10, 100, -10} << -100.0 << std::optional<double>();
    QTest::newRow("behind the robot and beside its way, backwards: the axle's end reaches it")
        << north << WallSegment{5, -10, 100, -10} << -100.0 << std::optional(-10.0);
    QTest::newRow("behind the robot and beside its way, backwards, short of it")
        << north << WallSegment{5, -10, 100, -10} << -9.0 << std::optional<double>();
    QTest::newRow("inside the bumper, backwards: pressed already")
        << north << WallSegment{-100, 5, 100, 5} << -50.0 << std::optional(0.0);
}

void TestBumper::contact()
{
    QFETCH(FloorPose, pose);
    QFETCH(WallSegment, wall);
    QFETCH(double, limit);
    QFETCH(std::optional<double>, contact);

    const std::optional<double> found =
        BumperContact(pose, Front, {WallSegment{500, 500, 600, 500}, wall}, limit);
    QCOMPARE(found.has_value(), contact.has_value());
    if (contact)
        QVERIFY2(std::fabs(*found - *contact) < 1e-6, qPrintable(QString::number(*found)));
}

// The drive's contact is where the bumper becomes pressed: pressed there, not a millimetre before.
void TestBumper::pressedWhereTheContactIs()
{
    // A box round the robot, and a wall askew inside it.
    const std::vector<WallSegment> walls{
        {-60, -60, 60, -60}, {60, -60, 60, 60}, {60, 60, -60, 60}, {-60, 60, -60, -60}, {-20, 40, 20, 50}};
    for (const double heading : {0.0, 30.0, 90.0, -45.0, 200.0}) {
        const FloorPose start{0, 0, heading};
        const auto at = BumperContact(start, Front, walls, 500);
        QVERIFY(at);
        const double a = heading * Pi / 180;
        const auto drivenTo = [&](double s) { return FloorPose{std::sin(a) * s, std::cos(a) * s, heading}; };
        QVERIFY2(BumperPressed(drivenTo(*at), Front, walls), qPrintable(QString::number(heading)));
        QVERIFY2(!BumperPressed(drivenTo(*at - 0.1), Front, walls), qPrintable(QString::number(heading)));
    }
    QVERIFY(!BumperPressed({0, 0, 0}, Front, {}));
}

void TestBumper::theRobotsCarryTheirBumpers()
{
    QCOMPARE(Tobo1Robot().bumper, (Bumper{14, 26}));
    QCOMPARE(Tobo2Robot().bumper, (Bumper{8, 14}));
    // Wider than the wheels' track, so that the bumper meets a wall before a wheel does.
    QVERIFY(Tobo1Robot().bumper.width > Tobo1Robot().track);
    QVERIFY(Tobo2Robot().bumper.width > Tobo2Robot().track);
}

QTEST_APPLESS_MAIN(TestBumper)
#include "tst_bumper.moc"
