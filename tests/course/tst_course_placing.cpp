// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_file.h"
#include "course_placing.h"
#include "surface.h"

#include <QtTest>

// A course made with the mouse: the floor point under a click on the preview, through the start's
// pose; each item placed by the course file's own rules.

using namespace velt;

Q_DECLARE_METATYPE(FloorPoint)

class TestCoursePlacing : public QObject {
    Q_OBJECT
private slots:
    void floorPointUnderAClick_data();
    void floorPointUnderAClick();
    void itemsPlaced();
    void placingRefused_data();
    void placingRefused();
};

void TestCoursePlacing::floorPointUnderAClick_data()
{
    QTest::addColumn<double>("heading");
    QTest::addColumn<QPoint>("offset");  // pixels from the picture's start point
    QTest::addColumn<FloorPoint>("floor");

    // 10 cells across 228 pixels: 22 pixels a dm, so 22 pixels right and up are 10 cm east and
    // north of the start (150, 100) as the path sees it.
    QTest::newRow("facing north") << 0.0 << QPoint(22, -22) << FloorPoint{160, 110};
    QTest::newRow("facing east") << 90.0 << QPoint(22, -22) << FloorPoint{160, 90};
    QTest::newRow("facing south") << 180.0 << QPoint(22, -22) << FloorPoint{140, 90};
    QTest::newRow("rounded to whole cm") << 0.0 << QPoint(3, 0) << FloorPoint{151, 100};
}

void TestCoursePlacing::floorPointUnderAClick()
{
    QFETCH(double, heading);
    QFETCH(QPoint, offset);
    QFETCH(FloorPoint, floor);
    Surface surface;
    surface.paint(QSize(228, 294));
    Course course = NewCourse();
    course.start.heading = heading;
    const FloorPoint at = FloorPointAt(surface, course, QPoint(surface.StartX(), surface.StartY()) + offset);
    QCOMPARE(at, floor);
}

void TestCoursePlacing::itemsPlaced()
{
    Course course = NewCourse();
    QCOMPARE(CourseText(course), QStringLiteral("floor 300 200\nstart 150 100 0\n"));
    course = std::get<Course>(PlaceTarget(course, 1, {10, 10}));
    course = std::get<Course>(PlaceTarget(course, 0, {20, 30}));
    // The same mission again moves its target and keeps its radius.
    course.targets[0].radius = 4;
    course = std::get<Course>(PlaceTarget(course, 1, {12, 15}));
    course = std::get<Course>(AddWall(course, {0, 50}, {300, 50}));
    course = std::get<Course>(PlaceStart(course, {300, 0}));
    QCOMPARE(CourseText(course), QStringLiteral("floor 300 200\nstart 300 0 0\ntarget BETA 12 15 4\n"
                                                "target ALPHA 20 30 10\nwall 0 50 300 50\n"));
}

void TestCoursePlacing::placingRefused_data()
{
    QTest::addColumn<int>("item");  // 0 start, 1 target, 2 wall
    QTest::addColumn<FloorPoint>("at");
    QTest::addColumn<QString>("message");

    QTest::newRow("start off the floor")
        << 0 << FloorPoint{301, 10} << "The start is off the floor (300 x 200 cm)";
    QTest::newRow("target off the floor")
        << 1 << FloorPoint{10, -1} << "The target GAMMA is off the floor (300 x 200 cm)";
    QTest::newRow("a wall of no length")
        << 2 << FloorPoint{10, 10} << "The wall has no length: its ends are the same point";
    QTest::newRow("a wall off the floor")
        << 2 << FloorPoint{10, 201} << "The wall goes off the floor (300 x 200 cm)";
}

void TestCoursePlacing::placingRefused()
{
    QFETCH(int, item);
    QFETCH(FloorPoint, at);
    QFETCH(QString, message);
    const Course course = NewCourse();
    const Placed placed = item == 0 ? PlaceStart(course, at)
                        : item == 1 ? PlaceTarget(course, 2, at)
                                    : AddWall(course, {10, 10}, at);
    QVERIFY(std::holds_alternative<QString>(placed));
    QCOMPARE(std::get<QString>(placed), message);
}

QTEST_MAIN(TestCoursePlacing)
#include "tst_course_placing.moc"
