// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_file.h"

#include <QTemporaryDir>
#include <QtTest>

// Course files: what each kind of fault is told as, and where; the items as read; the round trip
// through the text and through a file.

using namespace velt;

namespace {

// Checks the course text format from both sides: what ParseCourse makes of a text, and what
// CourseText and the file functions write back. ParseCourse answers with a variant, a Course or a
// CourseError, so the tests ask which of the two it holds before they look inside. Faulty texts go
// through Error, which turns the fault into the printed report, and the tables compare that report
// whole. Sample is a valid course with comments, shared by the round trip through text and the one
// through a file.
const QString Sample = QStringLiteral("floor 300 200              / width, height\n"
                                      "start 50 40 0              / x, y, heading of the robot at the start\n"
                                      "target ALPHA 150 120 10    / a mission's place and radius\n"
                                      "target BETA 250 60 10\n"
                                      "wall 200 0 200 100         / a wall from (x1, y1) to (x2, y2)\n");

// Gives an empty string when the text parses, so a row of faults() whose text is wrongly accepted
// fails against its report. The file name is just the label printed in front of the position; no
// such file is opened.
QString Error(const QString &text)
{
    const auto read = ParseCourse(text);
    const auto *error = std::get_if<CourseError>(&read);
    return error ? FormatCourseError(QStringLiteral("c.VCOURSE"), text, *error) : QString();
}

}  // namespace

// Qt Test runs each private slot as a test and calls the slot with _data added to its name first,
// to fill the table. A slot without such a partner runs once.
class TestCourseFile : public QObject {
    Q_OBJECT
private slots:
    void readsTheItems();
    void readsTheName();
    void faults_data();
    void faults();
    void limits_data();
    void limits();
    void roundTrip_data();
    void roundTrip();
    void throughAFile();
};

void TestCourseFile::readsTheItems()
{
    // One text packs several liberties: keywords and mission names in any case, a comment with
    // nothing in it, an empty line, a line of comment alone, a tab between words and a last line
    // without a line break.
    const auto read = ParseCourse(QStringLiteral("FLOOR 300 200\nStart 50.5 40 270 /\n\n  / nothing\n"
                                                 "target epsilon\t150 120 10\nWALL 0 0 300 200"));
    // QVERIFY leaves the slot when it fails, so std::get below is not reached with a CourseError
    // inside, where it would throw.
    QVERIFY(std::holds_alternative<Course>(read));
    const Course &course = std::get<Course>(read);
    QCOMPARE(course.width, 300.0);
    QCOMPARE(course.height, 200.0);
    QCOMPARE(course.start, (StartPose{{50.5, 40}, 270}));
    QCOMPARE(course.targets.size(), std::size_t(1));
    // A target holds its mission as an index from 0 in the order ALPHA, BETA, GAMMA, DELTA,
    // EPSILON: epsilon is 4 here, and BETA further down is 1.
    QCOMPARE(course.targets[0], (Target{4, {150, 120}, 10}));
    QCOMPARE(course.walls.size(), std::size_t(1));
    QCOMPARE(course.walls[0], (Wall{{0, 0}, {300, 200}}));
    // A course without a name line is valid and has an empty name.
    QCOMPARE(course.name, QString());
    QVERIFY(!course.targets[0].touching);

    // A target against a wall, the word in any case.
    const auto touching =
        ParseCourse(QStringLiteral("floor 300 200\nstart 0 0 0\ntarget BETA 236 166 10 Touching\n"));
    QVERIFY(std::holds_alternative<Course>(touching));
    // at() throws on an empty list, where the index operator would be undefined; the size is not
    // checked first here.
    QCOMPARE(std::get<Course>(touching).targets.at(0), (Target{1, {236, 166}, 10, true}));
}

// The name is the rest of its line before a comment, its blanks inside kept.
void TestCourseFile::readsTheName()
{
    // The blanks before the keyword, after it and before the slash are dropped, while the two
    // between Round and the stay. The name line also stands between floor and start, so it need
    // not come first.
    const auto read =
        ParseCourse(QStringLiteral("floor 300 200\n  Name   Round  the wall   / lesson 2\nstart 50 40 0\n"));
    QVERIFY(std::holds_alternative<Course>(read));
    QCOMPARE(std::get<Course>(read).name, QStringLiteral("Round  the wall"));
}

void TestCourseFile::faults_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("report");  // as printed: where, what, the line and the caret

    const QString head = QStringLiteral("floor 300 200\nstart 50 40 0\n");
    // The marks cover the word at fault, here the three letters of box, and not its numbers.
    QTest::newRow("unknown line")
        << head + "target ALPHA 1 1 5\nbox 1 2\n"
        << "c.VCOURSE:4:1: Error : box is no course line: a line is name, floor, start, "
           "target or wall\nbox 1 2\n^~~\n";
    // A wrong count of numbers marks the whole item but stops before the comment and the blank in
    // front of it: 10 marks for "wall 1 2 3".
    QTest::newRow("too few numbers")
        << head + "wall 1 2 3 / short\n"
        << "c.VCOURSE:3:1: Error : wall takes X1 Y1 X2 Y2 in cm\nwall 1 2 3 / short\n"
           "^~~~~~~~~~\n";
    QTest::newRow("too many numbers")
        << "floor 300 200 5\nstart 1 1 0\n"
        << "c.VCOURSE:1:1: Error : floor takes WIDTH HEIGHT in cm\nfloor 300 200 5\n"
           "^~~~~~~~~~~~~~~\n";
    // A decimal comma is refused, whatever the locale writes. Columns count from 1: "target ALPHA
    // " is 13 characters, so the number stands at 14.
    QTest::newRow("not a number") << head + "target ALPHA 1,5 1 5\n"
                                  << "c.VCOURSE:3:14: Error : 1,5 is not a number\ntarget ALPHA 1,5 1 5\n"
                                     "             ^~~\n";
    QTest::newRow("no exponent") << head + "wall 1e2 1 2 2\n"
                                 << "c.VCOURSE:3:6: Error : 1e2 is not a number\nwall 1e2 1 2 2\n     ^~~\n";
    QTest::newRow("a word after a target's radius that is not touching")
        << head + "target ALPHA 1 1 5 near\n"
        << "c.VCOURSE:3:20: Error : near is no word of a target: after its radius may stand touching, for a "
           "target reached only against a wall\ntarget ALPHA 1 1 5 near\n                   ^~~~\n";
    // With four words after target the count is right, so the word is read as the radius and fails
    // as a number.
    QTest::newRow("touching in the radius's place")
        << head + "target ALPHA 1 1 touching\n"
        << "c.VCOURSE:3:18: Error : touching is not a number\ntarget ALPHA 1 1 touching\n"
           "                 ^~~~~~~~\n";
    // Only a target may carry the word: after a wall it is one word too many, told as a wrong
    // count over the whole line.
    QTest::newRow("touching after a wall")
        << head + "wall 1 1 2 2 touching\n"
        << "c.VCOURSE:3:1: Error : wall takes X1 Y1 X2 Y2 in cm\nwall 1 1 2 2 touching\n^~~~~~~~~~~~~~~~~~~~~\n";
    // The mission is looked up before the line is accepted, and the mark is on the name alone, at
    // column 8.
    QTest::newRow("no mission")
        << head + "target ZETA 1 1 5\n"
        << "c.VCOURSE:3:8: Error : ZETA is no mission: a target is named ALPHA, BETA, "
           "GAMMA, DELTA or EPSILON\ntarget ZETA 1 1 5\n       ^~~~\n";
    // A place off the floor marks the whole line, unlike a bad radius, which marks its own number.
    QTest::newRow("target off the floor")
        << head + "target GAMMA 301 10 5\n"
        << "c.VCOURSE:3:1: Error : The target GAMMA is off the floor (300 x 200 "
           "cm)\ntarget GAMMA 301 10 5\n^~~~~~~~~~~~~~~~~~~~~\n";
    QTest::newRow("start off the floor")
        << "floor 300 200\nstart 50 -1 0\n"
        << "c.VCOURSE:2:1: Error : The start is off the floor (300 x 200 cm)\n"
           "start 50 -1 0\n^~~~~~~~~~~~~\n";
    QTest::newRow("radius of 0")
        << head + "target ALPHA 10 10 0\n"
        << "c.VCOURSE:3:20: Error : A target's radius is more than 0 and at most 5000 cm\n"
           "target ALPHA 10 10 0\n                   ^\n";
    QTest::newRow("negative radius")
        << head + "target ALPHA 10 10 -2\n"
        << "c.VCOURSE:3:20: Error : A target's radius is more than 0 and at most 5000 "
           "cm\ntarget ALPHA 10 10 -2\n                   ^~\n";
    QTest::newRow("zero-length wall")
        << head + "wall 10 10 10 10\n"
        << "c.VCOURSE:3:1: Error : The wall has no length: its ends are the same "
           "point\nwall 10 10 10 10\n^~~~~~~~~~~~~~~~\n";
    QTest::newRow("wall off the floor")
        << head + "wall 10 10 10 201\n"
        << "c.VCOURSE:3:1: Error : The wall goes off the floor (300 x 200 cm)\n"
           "wall 10 10 10 201\n^~~~~~~~~~~~~~~~~\n";
    QTest::newRow("second floor")
        << head + "floor 100 100\n"
        << "c.VCOURSE:3:1: Error : A second floor line: the course has one, on line 1\n"
           "floor 100 100\n^~~~~~~~~~~~~\n";
    QTest::newRow("second name")
        << "name One\n" + head + "name Two\n"
        << "c.VCOURSE:4:1: Error : A second name line: the course has one, on line 1\nname Two\n^~~~~~~~\n";
    // Once the comment is cut off nothing follows the keyword, so the message shows an example
    // instead of taking "/ none" as the name.
    QTest::newRow("a name without one")
        << head + "name / none\n"
        << "c.VCOURSE:3:1: Error : name takes the course's name, such as name "
           "Round the wall\nname / none\n^~~~\n";
    QTest::newRow("second start")
        << head + "START 1 1 90\n"
        << "c.VCOURSE:3:1: Error : A second start line: the course has one, on line 2\n"
           "START 1 1 90\n^~~~~~~~~~~~\n";
    // Names are compared as missions, not as spelled: beta repeats BETA, and the message uses the
    // capital form.
    QTest::newRow("second target of a name")
        << head + "target BETA 1 1 5\ntarget beta 2 2 5\n"
        << "c.VCOURSE:4:1: Error : A second target BETA: the first is on line "
           "3\ntarget beta 2 2 5\n^~~~~~~~~~~~~~~~~\n";
    QTest::newRow("no floor") << "start 1 1 0\nwall 1 1 2 2"
                              << "c.VCOURSE:2:13: Error : The course has no floor line (floor WIDTH HEIGHT)\n"
                                 "wall 1 1 2 2\n            ^\n";
    // After a final line break the end of the text is column 1 of the next line, which is empty,
    // so the echoed line is empty too.
    QTest::newRow("no start")
        << "floor 300 200 / no start\n"
        << "c.VCOURSE:2:1: Error : The course has no start line (start X Y HEADING)\n\n^\n";
    // Both lines are missing here, and the floor is the one reported.
    QTest::newRow("empty file")
        << ""
        << "c.VCOURSE:1:1: Error : The course has no floor line (floor WIDTH HEIGHT)\n\n^\n";
    QTest::newRow("a fault before a missing start")
        << "floor 300 200\nwall 1 1 1 1\n"
        << "c.VCOURSE:3:1: Error : The course has no start line (start X Y HEADING)\n\n^\n";
    // The start is measured against a floor that is given after it, so places can be checked only
    // once the floor line is known, wherever it stands.
    QTest::newRow("the first fault by line, the floor after it")
        << "start 400 40 0\nfloor 300 200\n"
        << "c.VCOURSE:1:1: Error : The start is off the floor (300 x 200 cm)\nstart 400 40 0\n^~~~~~~~~~~~~~\n";
    // A word of the file that a message quotes is shown as the echoed line shows it: what would act on
    // a terminal or deceive the eye is escaped.
    QTest::newRow("an escape sequence as a line's word")
        << head + "\x1b]0;owned\x07 1 2\n"
        << "c.VCOURSE:3:1: Error : \\x1b]0;owned\\x07 is no course line: a line is name, floor, start, target or wall\n"
           "\\x1b]0;owned\\x07 1 2\n^~~~~~~~~~~~~~~~\n";
    // The NUL is joined on as a QChar because a plain string literal would end at it. The marks
    // are counted on the escaped text: three characters are shown as six.
    QTest::newRow("a NUL in a number")
        << head + "wall 1" + QChar(u'\0') + "2 1 2 2\n"
        << "c.VCOURSE:3:6: Error : 1\\x002 is not a number\nwall 1\\x002 1 2 2\n     ^~~~~~\n";
    // U+202E turns the direction of the text after it, so unescaped ATEB would be displayed as
    // BETA, a name that looks valid.
    QTest::newRow("a mission written right to left")
        << head + QString::fromUtf8("target \u202eATEB 1 1 5\n")
        << "c.VCOURSE:3:8: Error : \\u202eATEB is no mission: a target is named ALPHA, BETA, GAMMA, DELTA or "
           "EPSILON\ntarget \\u202eATEB 1 1 5\n       ^~~~~~~~~~\n";
    // The three bytes are UTF-8 for U+FFFD, the character decoders put in place of bytes they
    // cannot read. The backslash is doubled so that it cannot be taken for the start of an escape;
    // two characters become eight.
    QTest::newRow("bytes that were no text, and a backslash")
        << head + QString::fromUtf8("target ALPHA \\\xef\xbf\xbd 1 5\n")
        << "c.VCOURSE:3:14: Error : \\\\\\ufffd is not a number\ntarget ALPHA \\\\\\ufffd 1 5\n"
           "             ^~~~~~~~\n";
    // The CR belongs to the line break: it is neither echoed nor marked.
    QTest::newRow("lines end with CR LF") << "floor 300 200\r\nstart 50 40 0\r\nwall 1 2\r\n"
                                          << "c.VCOURSE:3:1: Error : wall takes X1 Y1 X2 Y2 in cm\nwall 1 2\n"
                                             "^~~~~~~~\n";
}

void TestCourseFile::faults()
{
    QFETCH(QString, text);
    QFETCH(QString, report);
    // The comparison is exact, so a change to the wording, the position or the marks needs the
    // table changed with it.
    QCOMPARE(Error(text), report);
}

void TestCourseFile::limits_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("accepted");

    // Pairs at and just past each bound show which side it belongs to: floor sides from 10 to 5000
    // cm, both included.
    QTest::newRow("floor at its largest") << "floor 5000 5000" << true;
    QTest::newRow("floor past its largest") << "floor 5000.1 100" << false;
    QTest::newRow("floor of 0") << "floor 300 0" << false;
    QTest::newRow("floor at its smallest") << "floor 10 10" << true;
    QTest::newRow("floor under its smallest") << "floor 300 9.99" << false;
    QTest::newRow("floor of a slip of the pen") << "floor 0.0000001 200" << false;
    // The heading's range is half open: 0 is allowed and 360 is not, so a direction has one way to
    // be written.
    QTest::newRow("heading just under a turn") << "start 0 0 359.9" << true;
    QTest::newRow("heading of a whole turn") << "start 0 0 360" << false;
    QTest::newRow("negative heading") << "start 0 0 -90" << false;
    // The floor's edges and corners belong to the floor, for the start as for a target.
    QTest::newRow("start in the corner") << "start 300 200 0" << true;
    QTest::newRow("start past the corner") << "start 300.1 200 0" << false;
    QTest::newRow("target on the edge") << "target ALPHA 0 200 1" << true;
    QTest::newRow("target past the edge") << "target ALPHA 0 200.01 1" << false;
    QTest::newRow("largest radius") << "target ALPHA 10 10 5000" << true;
    QTest::newRow("radius past the largest") << "target ALPHA 10 10 5000.5" << false;
    QTest::newRow("smallest radius") << "target ALPHA 10 10 0.001" << true;
    // Only a wall whose ends are equal is refused, so a hundredth of a cm is long enough.
    QTest::newRow("shortest wall") << "wall 0 0 0 0.01" << true;
    // The number is 1 with 400 zeros, past the largest double (about 1.8e308); it must be refused
    // and not become an infinite coordinate.
    QTest::newRow("more digits than a double holds") << "start 1" + QString(400, u'0') + " 0 0" << false;
}

void TestCourseFile::limits()
{
    QFETCH(QString, item);
    QFETCH(bool, accepted);
    // The floor line goes first unless the item is one.
    const bool isFloor = item.startsWith(QStringLiteral("floor"));
    const bool isStart = item.startsWith(QStringLiteral("start"));
    // Each text has one floor and one start, so the item alone decides. A wall gives three lines;
    // "floor 10 10" gives two, with a start at 0 0 that fits on it.
    const QString text = (isFloor ? item : QStringLiteral("floor 300 200")) + u'\n'
                       + (isStart ? item : QStringLiteral("start 0 0 0")) + u'\n'
                       + (isFloor || isStart ? QString() : item + u'\n');
    QCOMPARE(std::holds_alternative<Course>(ParseCourse(text)), accepted);
}

void TestCourseFile::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("the sample") << Sample;
    // 0.001 has no exact binary form, so enough digits must be written to read back the same
    // double. The start lies on the edge at 99.5: a height written as 99 would put it off the
    // floor.
    QTest::newRow("fractions") << "floor 123.25 99.5\nstart 0.125 99.5 359.75\ntarget DELTA 0.001 1 2.5\n";
    QTest::newRow("every mission, walls")
        << "floor 5000 5000\nstart 5000 0 180\ntarget ALPHA 1 1 1\ntarget BETA 2 2 2\ntarget GAMMA 3 3 3\n"
           "target DELTA 4 4 4\ntarget EPSILON 5 5 5\nwall 0 0 5000 5000\nwall 5000 0 0 5000\n";
    QTest::newRow("no target, no wall") << "floor 10 10\nstart 0 0 0\n";
    QTest::newRow("a name") << "name Round the wall\nfloor 10 10\nstart 0 0 0\n";
    // Just one of the two targets carries the word, so a flag lost or spread to its neighbour
    // shows.
    QTest::newRow("a touching target") << "floor 300 200\nstart 50 40 0\ntarget ALPHA 236 166 10 touching\n"
                                          "target BETA 50 150 10\nwall 0 180 300 180\n";
}

void TestCourseFile::roundTrip()
{
    QFETCH(QString, text);
    const auto read = ParseCourse(text);
    QVERIFY(std::holds_alternative<Course>(read));
    const Course &course = std::get<Course>(read);
    const QString written = CourseText(course);
    const auto readAgain = ParseCourse(written);
    QVERIFY2(std::holds_alternative<Course>(readAgain), qPrintable(written));
    // The courses are compared, not the texts, since comments and spacing of the original are not
    // part of a Course. Writing the second course must then give the first writing again.
    QCOMPARE(std::get<Course>(readAgain), course);
    QCOMPARE(CourseText(std::get<Course>(readAgain)), written);
}

void TestCourseFile::throughAFile()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("task.VCOURSE"));
    // No check before std::get, which would throw: the first row of roundTrip shows that Sample
    // parses.
    const Course course = std::get<Course>(ParseCourse(Sample));
    QString error;
    QVERIFY2(WriteCourseFile(path, course, &error), qPrintable(error));
    const auto read = ReadCourseFile(path, &error);
    QVERIFY2(read.has_value(), qPrintable(error));
    QCOMPARE(*read, course);

    QVERIFY(!ReadCourseFile(folder.filePath(QStringLiteral("none.VCOURSE")), &error));
    // The end of the message is the system's own text for a missing file.
    QCOMPARE(error, "Cannot open file " + folder.filePath(QStringLiteral("none.VCOURSE"))
                        + ": No such file or directory");

    // Overwrites the good file from above. Opened without QIODevice::Text, so CR LF reaches the
    // disk as given, and closed before the read so that nothing stays in the buffer.
    QFile bad(path);
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write("floor 300 200\r\nstart 50 40 400\r\n");
    bad.close();
    QVERIFY(!ReadCourseFile(path, &error));
    // The report starts with the full path that was passed in. An exact match also shows that the
    // message left by the failed read before it was replaced.
    QCOMPARE(error,
             path
                 + ":2:13: Error : A heading is at least 0 and less than 360 degrees\nstart 50 40 400\n"
                   "            ^~~\n");
    // Writing does not create missing folders; it fails and says so.
    QVERIFY(!WriteCourseFile(folder.filePath(QStringLiteral("no/such/folder.VCOURSE")), course, &error));
    QVERIFY(error.startsWith(QStringLiteral("Cannot create file")));
}

QTEST_GUILESS_MAIN(TestCourseFile)
#include "tst_course_file.moc"
