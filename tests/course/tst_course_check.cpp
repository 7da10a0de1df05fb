// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_check.h"
#include "course_file.h"

#include <QtTest>

// Programs held against courses: the targets reached or missed by a measured distance, the first
// wall crossed and the command that crossed it, the start's pose turning the path onto the floor,
// and the robot's own path deciding where it differs from the preview's.

using namespace velt;

namespace {

// A text with a fault gives a default-constructed Course and no message, so the course text of a
// row has to parse for its expectations to mean anything.
Course CourseOf(const QString &text)
{
    const auto read = ParseCourse(text);
    return std::holds_alternative<Course>(read) ? std::get<Course>(read) : Course{};
}

// From the start, facing north, ALPHA lies 80 cm ahead and 100 cm to the east. The wall at x = 200
// ends at y = 100, which leaves the upper half of the floor open.
const QString Classroom = QStringLiteral("floor 300 200\nstart 50 40 0\ntarget ALPHA 150 120 10\n"
                                         "target BETA 250 60 10\nwall 200 0 200 100\n");

// A program that fails its check or runs too long is reported through targets, so that the
// comparison of a row prints the reason.
struct Checked {
    QStringList targets;
    int wallEntry = 0;  // 0: no wall hit
    FloorPoint hitAt;
};

// How the program fares on the course: the preview's path, or the robot's of model 1 or 2.
Checked Check(const QString &courseText, const QString &program, int model)
{
    CommandList list;
    Checker checker(list);
    // Checking is also what fills list, so the list may not be run before the check has passed.
    if (TestProgram(checker, program) != TestResult::Passed)
        return {{QStringLiteral("program fails its check")}, 0, {}};
    const Course course = CourseOf(courseText);
    RobotPathOptions options;
    options.model = model == 2 ? rcx::RobotModel::Tobo2 : rcx::RobotModel::Tobo1;
    CourseSink sink(course, list, options);
    if (!RunAgainstCourse(list, sink, CourseStepLimit))
        return {{QStringLiteral("too long")}, 0, {}};
    const CourseOutcome &outcome = model == 0 ? sink.preview() : sink.robot();
    Checked checked;
    for (const TargetOutcome &target : outcome.targets)
        checked.targets << TargetText(target);
    if (outcome.wallHit) {
        // Entries count from 1 in program order, which leaves 0 free for no hit.
        checked.wallEntry = outcome.wallHit->entry;
        checked.hitAt = outcome.wallHit->at;
    }
    return checked;
}

}  // namespace

Q_DECLARE_METATYPE(FloorPoint)

class TestCourseCheck : public QObject {
    Q_OBJECT
private slots:
    void programsAgainstACourse_data();
    void programsAgainstACourse();
    void whereTheWallIsHit_data();
    void whereTheWallIsHit();
    void aWallStopsTheRobot_data();
    void aWallStopsTheRobot();
    void theRobotsStepsStopAtTheWall();
    void drivesUntilTouchOnATurnedCourse_data();
    void drivesUntilTouchOnATurnedCourse();
    void startPoseTurnsThePath_data();
    void startPoseTurnsThePath();
    void aPathTooLongIsNotChecked();
    void commandPlace();
};

void TestCourseCheck::programsAgainstACourse_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("model");  // 0: the preview's path
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<int>("wallEntry");

    QTest::newRow("both reached, the wall crossed on the way")
        << Classroom
        << "FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA RIGHT 90 FORWARD 60 LEFT 90 FORWARD 100 MISSION BETA *"
        << 0 << QStringList{"ALPHA reached", "BETA reached"} << 8;
    // The brick's robot stops at the wall (x 200) while its FORWARD 100's time runs out, misses
    // BETA beyond it, and drives its next moves from there; the preview's path goes on through.
    const QString throughTheWall = QStringLiteral(
        "FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA RIGHT 90 FORWARD 60 LEFT 90 FORWARD 100 "
        "MISSION BETA *");
    QTest::newRow("Tobo 1 stops at the wall")
        << Classroom << throughTheWall << 1 << QStringList{"ALPHA reached", "BETA missed by 40.1 cm"} << 8;
    QTest::newRow("Tobo 2 stops at the wall")
        << Classroom << throughTheWall << 2 << QStringList{"ALPHA reached", "BETA missed by 40.1 cm"} << 8;
    const QString backFromTheWall = QStringLiteral("floor 300 200\nstart 50 40 0\ntarget BETA 150 60 10\n"
                                                   "wall 200 0 200 100\n");
    const QString turnBack =
        QStringLiteral("FORWARD 20 RIGHT 90 FORWARD 200 RIGHT 180 FORWARD 50 MISSION BETA *");
    QTest::newRow("the preview's path turns back beyond the wall")
        << backFromTheWall << turnBack << 0 << QStringList{"BETA missed by 40.0 cm"} << 3;
    QTest::newRow("the robot turns back at the wall")
        << backFromTheWall << turnBack << 1 << QStringList{"BETA reached"} << 3;
    QTest::newRow("around the wall") << Classroom
                                     << "FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA FORWARD 100 RIGHT 90 "
                                        "FORWARD 60 MISSION BETA *"
                                     << 0 << QStringList{"ALPHA reached", "BETA reached"} << 0;
    // (150, 150) is 30 cm from ALPHA's centre: 20 cm past its rim.
    QTest::newRow("missed by a measured distance")
        << Classroom << "FORWARD 110 RIGHT 90 FORWARD 100 MISSION ALPHA *" << 0
        << QStringList{"ALPHA missed by 20.0 cm", "BETA missed: no MISSION BETA ran"} << 0;
    QTest::newRow("the nearest of several runs counts")
        << Classroom << "FORWARD 80 RIGHT 90 FORWARD 50 MISSION ALPHA FORWARD 45 MISSION ALPHA FORWARD 20 *"
        << 0 << QStringList{"ALPHA reached", "BETA missed: no MISSION BETA ran"} << 0;
    QTest::newRow("a later run that misses does not undo a reach")
        << Classroom << "FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA FORWARD 50 MISSION ALPHA *" << 0
        << QStringList{"ALPHA reached", "BETA missed: no MISSION BETA ran"} << 0;
    QTest::newRow("on the rim is reached")
        << Classroom << "FORWARD 70 RIGHT 90 FORWARD 100 MISSION ALPHA *" << 0
        << QStringList{"ALPHA reached", "BETA missed: no MISSION BETA ran"} << 0;
    QTest::newRow("just past the rim")
        << Classroom << "FORWARD 69 RIGHT 90 FORWARD 100 MISSION ALPHA *" << 0
        << QStringList{"ALPHA missed by 1.0 cm", "BETA missed: no MISSION BETA ran"} << 0;
    QTest::newRow("another mission's name is no run")
        << Classroom << "FORWARD 80 RIGHT 90 FORWARD 100 MISSION GAMMA *" << 0
        << QStringList{"ALPHA missed: no MISSION ALPHA ran", "BETA missed: no MISSION BETA ran"} << 0;

    // Tobo 2 turns 7.3 degrees for RIGHT 10 and ends 7.1 cm from the preview's end, at
    // (69.06, 168.80): 4.0 cm past the target's rim.
    const QString steps = QStringLiteral("floor 300 200\nstart 50 20 0\ntarget ALPHA 76 168 3\n");
    const QString stepsProgram = QStringLiteral("RIGHT 10 FORWARD 150 MISSION ALPHA *");
    QTest::newRow("the preview's path reaches")
        << steps << stepsProgram << 0 << QStringList{"ALPHA reached"} << 0;
    QTest::newRow("Tobo 1 drives as the preview")
        << steps << stepsProgram << 1 << QStringList{"ALPHA reached"} << 0;
    QTest::newRow("Tobo 2's own path misses")
        << steps << stepsProgram << 2 << QStringList{"ALPHA missed by 4.0 cm"} << 0;

    // Tobo 1's 16-bit product wraps for FORWARD 700: it drives 610.6 cm backwards, through the wall.
    const QString behind = QStringLiteral("floor 300 1000\nstart 50 900 0\nwall 0 500 300 500\n");
    QTest::newRow("the preview's path stays clear") << behind << "FORWARD 70 *" << 0 << QStringList{} << 0;
    QTest::newRow("the robot's path crosses") << behind << "FORWARD 700 *" << 1 << QStringList{} << 1;
    QTest::newRow("the preview's path of the long move")
        << behind << "FORWARD 700 *" << 0 << QStringList{} << 0;

    // A room's north wall (y 180) and east wall (x 250): along both until touch, the robot stands
    // its bumper's reach before each, Tobo 1 at (236, 166), Tobo 2 at (242, 172), in ALPHA,
    // which lies against the east wall and counts only against a wall.
    const QString room = QStringLiteral("floor 300 200\nstart 50 40 0\ntarget ALPHA 239 169 10 touching\n"
                                        "target BETA 50 141.33 10\nwall 0 180 300 180\nwall 250 0 250 200\n");
    const QString feel =
        QStringLiteral("/ level 3\nFORWARD UNTIL TOUCH RIGHT 90 FORWARD UNTIL TOUCH MISSION ALPHA *");
    for (const int model : {0, 1, 2})
        QTest::addRow("along two walls until touch, %d", model)
            << room << feel << model << QStringList{"ALPHA reached", "BETA missed: no MISSION BETA ran"} << 0;
    QTest::newRow("a touching target: near it with the bumper free")
        << room << "FORWARD 120 RIGHT 90 FORWARD 180 MISSION ALPHA *" << 0
        << QStringList{"ALPHA missed: no MISSION ALPHA ran with the bumper against a wall",
                       "BETA missed: no MISSION BETA ran"}
        << 0;
    // Within ALPHA's radius at (230, 166) with the bumper free, then against the north wall at (80,
    // 166), 149 cm past its rim: only the second counts.
    QTest::newRow("a touching target: within it, the bumper free, then against a wall beyond it")
        << room
        << "/ level 3\nFORWARD 126 RIGHT 90 FORWARD 180 MISSION ALPHA RIGHT 180 FORWARD 150 RIGHT 90 "
           "FORWARD UNTIL TOUCH MISSION ALPHA *"
        << 0 << QStringList{"ALPHA missed by 149.0 cm", "BETA missed: no MISSION BETA ran"} << 0;
    QTest::newRow("a drive until touch stops at its limit, short of the wall")
        << room << "/ level 3\nFORWARD 100 UNTIL TOUCH MISSION BETA *" << 1
        << QStringList{"ALPHA missed: no MISSION ALPHA ran", "BETA reached"} << 0;
    // The preview's path goes on through the wall, to (50, 240), where nothing stops its drive east.
    QTest::newRow("a plain FORWARD into the wall hits it")
        << room << "/ level 3\nFORWARD 200 RIGHT 90 FORWARD UNTIL TOUCH MISSION ALPHA *" << 0
        << QStringList{"ALPHA missed: no MISSION ALPHA ran with the bumper against a wall",
                       "BETA missed: no MISSION BETA ran"}
        << 1;
    // Held by the wall it drove into, at (50, 179.95), the robot's bumper is pressed.
    QTest::newRow("the robot driven into the wall: held, its bumper pressed")
        << "floor 300 200\nstart 50 40 0\ntarget GAMMA 50 175 10 touching\nwall 0 180 300 180\n"
        << "FORWARD 200 MISSION GAMMA *" << 1 << QStringList{"GAMMA reached"} << 1;
    // Backwards, a wall behind stops the robot and presses nothing: the drive runs its time out
    // at the wall, which it hits.
    QTest::newRow("backwards into a wall until touch")
        << room << "/ level 3\nRIGHT 180 FORWARD -200 UNTIL TOUCH MISSION BETA *" << 1
        << QStringList{"ALPHA missed: no MISSION ALPHA ran", "BETA missed by 28.6 cm"} << 2;
    // A target is reached by a MISSION where it runs, whatever the pen; a move with the pen up
    // still meets a wall: the preview's path goes through it, the robots stop at it.
    const QString penUp =
        "/ level 2\nPENUP FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA PENDOWN RIGHT 90 FORWARD 60 "
        "LEFT 90 PENUP FORWARD 100 MISSION BETA *";
    QTest::newRow("the pen up, the preview: reached, and the wall crossed")
        << Classroom << penUp << 0 << QStringList{"ALPHA reached", "BETA reached"} << 11;
    for (int model : {1, 2})
        QTest::addRow("the pen up, Tobo %d: stopped at the wall as with it down", model)
            << Classroom << penUp << model << QStringList{"ALPHA reached", "BETA missed by 40.1 cm"} << 11;
    QTest::newRow("the pen up all the way, missed as with it down")
        << Classroom << "/ level 2\nPENUP FORWARD 110 RIGHT 90 FORWARD 100 MISSION ALPHA *" << 0
        << QStringList{"ALPHA missed by 20.0 cm", "BETA missed: no MISSION BETA ran"} << 0;
    // Level 3 has level 2: a procedure's drive until touch, its limit a parameter, with the pen up,
    // stops at the walls as with the pen down.
    for (const int model : {0, 1, 2})
        QTest::addRow("along two walls until touch in a procedure, the pen up, %d", model)
            << room
            << "/ level 3\nLEARN FEEL LIMIT [ FORWARD LIMIT UNTIL TOUCH ]\nPENUP FEEL 300 RIGHT 90 FEEL 300 "
               "MISSION ALPHA *"
            << model << QStringList{"ALPHA reached", "BETA missed: no MISSION BETA ran"} << 0;
}

void TestCourseCheck::programsAgainstACourse()
{
    QFETCH(QString, course);
    QFETCH(QString, program);
    QFETCH(int, model);
    QFETCH(QStringList, targets);
    QFETCH(int, wallEntry);
    const Checked checked = Check(course, program, model);
    QCOMPARE(checked.targets, targets);
    QCOMPARE(checked.wallEntry, wallEntry);
}

void TestCourseCheck::whereTheWallIsHit_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("wallEntry");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");

    // From (50, 40) facing north; the wall runs from (200, 0) to (200, 100).
    QTest::newRow("crossed") << "FORWARD 20 RIGHT 90 FORWARD 200 *" << 3 << 200.0 << 60.0;
    QTest::newRow("ending on it") << "RIGHT 90 FORWARD 150 *" << 2 << 200.0 << 40.0;
    // The path at y = 100 meets the wall's last point, which belongs to the wall. One centimetre
    // higher, in the next row, the path is clear.
    QTest::newRow("through its end") << "FORWARD 60 RIGHT 90 FORWARD 200 *" << 3 << 200.0 << 100.0;
    QTest::newRow("passing above its end") << "FORWARD 61 RIGHT 90 FORWARD 200 *" << 0 << 0.0 << 0.0;
    QTest::newRow("stopping short") << "RIGHT 90 FORWARD 149 *" << 0 << 0.0 << 0.0;
    // The second command touches the wall at (200, 40). The robot then drives along it to (200,
    // 140) and back to (200, 90), and the first touch stays the one reported.
    QTest::newRow("along it, from beyond its end")
        << "RIGHT 90 FORWARD 150 LEFT 90 FORWARD 100 RIGHT 180 FORWARD 50 *" << 2 << 200.0 << 40.0;
    // REPEAT takes entry 3 and FORWARD 45 entry 4. Its runs end at x = 95, 140, 185 and 230, so
    // the fourth crosses; the entry names the command, not the run.
    QTest::newRow("inside a repeat: the first run that crosses")
        << "FORWARD 10 RIGHT 90 REPEAT 4 [ FORWARD 45 ] *" << 4 << 200.0 << 50.0;
    QTest::newRow("a turn on the wall is no second hit")
        << "RIGHT 90 FORWARD 150 LEFT 90 FORWARD 10 *" << 2 << 200.0 << 40.0;
}

void TestCourseCheck::whereTheWallIsHit()
{
    QFETCH(QString, program);
    QFETCH(int, wallEntry);
    QFETCH(double, x);
    QFETCH(double, y);
    const Checked checked = Check(Classroom, program, 0);
    QCOMPARE(checked.wallEntry, wallEntry);
    if (wallEntry != 0) {
        QVERIFY2(std::fabs(checked.hitAt.x - x) < 1e-6, qPrintable(QString::number(checked.hitAt.x)));
        QVERIFY2(std::fabs(checked.hitAt.y - y) < 1e-6, qPrintable(QString::number(checked.hitAt.y)));
    }
}

// The wall from (200, 0) to (200, 100): where a move from..to ends, as the brick's robot stops.
void TestCourseCheck::aWallStopsTheRobot_data()
{
    QTest::addColumn<FloorPoint>("from");
    QTest::addColumn<FloorPoint>("to");
    QTest::addColumn<FloorPoint>("stands");

    QTest::newRow("clear of it") << FloorPoint{50, 40} << FloorPoint{150, 40} << FloorPoint{150, 40};
    QTest::newRow("into it") << FloorPoint{50, 40} << FloorPoint{250, 40} << FloorPoint{199.95, 40};
    QTest::newRow("against it, again")
        << FloorPoint{199.95, 40} << FloorPoint{209.95, 40} << FloorPoint{199.95, 40};
    QTest::newRow("against it, away") << FloorPoint{199.95, 40} << FloorPoint{150, 40} << FloorPoint{150, 40};
    QTest::newRow("less than the gap from it")
        << FloorPoint{199.99, 40} << FloorPoint{250, 40} << FloorPoint{199.99, 40};
    QTest::newRow("through its end") << FloorPoint{150, 100} << FloorPoint{250, 100}
                                     << FloorPoint{199.95, 100};
    QTest::newRow("past its end") << FloorPoint{150, 101} << FloorPoint{250, 101} << FloorPoint{250, 101};
    QTest::newRow("along its line") << FloorPoint{200, 150} << FloorPoint{200, 50} << FloorPoint{200, 50};
    QTest::newRow("no move") << FloorPoint{200, 50} << FloorPoint{200, 50} << FloorPoint{200, 50};
}

void TestCourseCheck::aWallStopsTheRobot()
{
    QFETCH(FloorPoint, from);
    QFETCH(FloorPoint, to);
    QFETCH(FloorPoint, stands);
    const FloorPoint at = StoppedByWalls(from, to, WallSegmentsOf(CourseOf(Classroom).walls));
    QVERIFY2(std::fabs(at.x - stands.x) < 1e-9 && std::fabs(at.y - stands.y) < 1e-9,
             qPrintable(QStringLiteral("%1, %2").arg(at.x).arg(at.y)));
}

// The steps kept for a picture (the class report's) are the robot's as it stands, not through the
// wall.
void TestCourseCheck::theRobotsStepsStopAtTheWall()
{
    CommandList list;
    Checker checker(list);
    QCOMPARE(TestProgram(checker, QStringLiteral("RIGHT 90 FORWARD 250 LEFT 90 FORWARD 30 *")),
             TestResult::Passed);
    const Course course = CourseOf(Classroom);
    CourseSink sink(course, list, {}, true);
    QVERIFY(RunAgainstCourse(list, sink, CourseStepLimit));
    const std::vector<RobotPathStep> steps = sink.takeSteps();
    QCOMPARE(steps.size(), std::size_t(4));
    // From (50, 40): 150 cm east to the wall, less the gap; then north along it.
    QVERIFY2(std::fabs(steps[1].robot.x - 149.95) < 0.05, qPrintable(QString::number(steps[1].robot.x)));
    QVERIFY2(std::fabs(steps[3].robot.x - 149.95) < 0.05, qPrintable(QString::number(steps[3].robot.x)));
    QVERIFY2(std::fabs(steps[3].robot.y - 30) < 0.05, qPrintable(QString::number(steps[3].robot.y)));
    QCOMPARE(steps[1].exact.x, 250.0);
}

// The course's start faces east: a drive until touch meets the wall ahead on the floor, not the
// one the path's frame would put there. Each model's robot stops its own bumper's reach before
// it (and a few milliseconds on), the preview's path at Tobo 1's bumper.
void TestCourseCheck::drivesUntilTouchOnATurnedCourse_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<double>("reach");
    QTest::newRow("the preview's path") << 0 << 14.0;
    QTest::newRow("Tobo 1") << 1 << 14.0;
    QTest::newRow("Tobo 2") << 2 << 8.0;
}

void TestCourseCheck::drivesUntilTouchOnATurnedCourse()
{
    QFETCH(int, model);
    QFETCH(double, reach);
    CommandList list;
    Checker checker(list);
    QCOMPARE(
        TestProgram(checker, QStringLiteral("/ level 3\nFORWARD UNTIL TOUCH LEFT 90 FORWARD UNTIL TOUCH *")),
        TestResult::Passed);
    // From (50, 40) facing east: the wall at x 200, then north to the wall at y 150.
    const Course course = CourseOf(QStringLiteral("floor 300 200\nstart 50 40 90\nwall 200 0 200 200\n"
                                                  "wall 0 150 300 150\nwall 0 60 40 60\n"));
    RobotPathOptions options;
    options.model = model == 2 ? rcx::RobotModel::Tobo2 : rcx::RobotModel::Tobo1;
    CourseSink sink(course, list, options, true);
    QVERIFY(RunAgainstCourse(list, sink, CourseStepLimit));
    const std::vector<RobotPathStep> steps = sink.takeSteps();
    QCOMPARE(steps.size(), std::size_t(3));
    const auto onFloor = [&](const PathPoint &p) { return OnFloor(course.start, p.x, p.y); };
    const FloorPoint first = onFloor(model == 0 ? steps[0].exact : steps[0].robot);
    const FloorPoint last = onFloor(model == 0 ? steps[2].exact : steps[2].robot);
    const double overrun = model == 0 ? 0.0 : 0.1;
    QVERIFY2(first.x >= 200 - reach - 1e-6 && first.x <= 200 - reach + overrun,
             qPrintable(QString::number(first.x)));
    // Askew by a robot's turn, a corner of the bumper meets the wall first.
    QVERIFY2(std::fabs(last.y - (150 - reach)) < 0.5, qPrintable(QString::number(last.y)));
    const CourseOutcome &outcome = model == 0 ? sink.preview() : sink.robot();
    QVERIFY(!outcome.wallHit);
}

// The same moves are made from four headings. Facing east, FORWARD 30 goes to (180, 100), and the
// right turn then points south, to (180, 60).
void TestCourseCheck::startPoseTurnsThePath_data()
{
    QTest::addColumn<double>("heading");
    QTest::addColumn<double>("x");  // where FORWARD 30 RIGHT 90 FORWARD 40 ends, from (150, 100)
    QTest::addColumn<double>("y");

    QTest::newRow("facing north") << 0.0 << 190.0 << 130.0;
    QTest::newRow("facing east") << 90.0 << 180.0 << 60.0;
    QTest::newRow("facing south") << 180.0 << 110.0 << 70.0;
    QTest::newRow("facing west") << 270.0 << 120.0 << 140.0;
}

void TestCourseCheck::startPoseTurnsThePath()
{
    QFETCH(double, heading);
    QFETCH(double, x);
    QFETCH(double, y);
    // The radius of 0.01 cm makes "reached" a test of the end position itself.
    const QString course = QStringLiteral("floor 300 200\nstart 150 100 %1\ntarget DELTA %2 %3 0.01\n")
                               .arg(heading)
                               .arg(x)
                               .arg(y);
    QCOMPARE(Check(course, QStringLiteral("FORWARD 30 RIGHT 90 FORWARD 40 MISSION DELTA *"), 0).targets,
             QStringList{"DELTA reached"});

    const StartPose start{{150, 100}, heading};
    // A point off both axes, with one negative coordinate, goes to the floor and back, so the two
    // functions have to undo each other.
    const FloorPoint there = OnFloor(start, 12.5, -7);
    const FloorPoint back = InPathFrame(start, there);
    QVERIFY(std::fabs(back.x - 12.5) < 1e-9 && std::fabs(back.y + 7) < 1e-9);
}

void TestCourseCheck::aPathTooLongIsNotChecked()
{
    CommandList list;
    Checker checker(list);
    // REPEAT 0 is not an empty loop: nested, the two take more than 1000 steps but fit in
    // 2,000,000.
    QCOMPARE(TestProgram(checker, QStringLiteral("REPEAT 0 [ REPEAT 0 [ FORWARD 1 ] ] *")),
             TestResult::Passed);
    const Course course = CourseOf(Classroom);
    CourseSink sink(course, list, {});
    QVERIFY(!RunAgainstCourse(list, sink, 1000));
    CourseSink enough(course, list, {});
    QVERIFY(RunAgainstCourse(list, enough, 2'000'000));
}

void TestCourseCheck::commandPlace()
{
    CommandList list;
    Checker checker(list);
    const QString text = QStringLiteral("FORWARD 10\n  right   90 / turn\nREPEAT 2 [ FORWARD 5 ] *");
    QCOMPARE(TestProgram(checker, text), TestResult::Passed);
    QCOMPARE(CommandPlaceText(text, checker, 1), QStringLiteral("1:1 FORWARD 10"));
    // Column 3 comes from the two leading spaces. The words keep their own case, the run of spaces
    // becomes one and the comment is left out.
    QCOMPARE(CommandPlaceText(text, checker, 2), QStringLiteral("2:3 right 90"));
    // REPEAT is entry 3, so the command in its brackets is entry 4, at column 12 of the third
    // line.
    QCOMPARE(CommandPlaceText(text, checker, 4), QStringLiteral("3:12 FORWARD 5"));
}

QTEST_GUILESS_MAIN(TestCourseCheck)
#include "tst_course_check.moc"
