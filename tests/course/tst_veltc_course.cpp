// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"

#include <QTemporaryDir>
#include <QtTest>

// veltc course as a teacher runs it: one line a target, the wall, the exit status; a bad course,
// a faulty program and bad arguments.

namespace {

// Runs the veltc program itself on a course and a robot program, and checks what a caller sees:
// exit status, standard output and standard error. Each row of course_data holds the bytes of both
// files, extra options and the three expected answers; course() writes the files into a fresh
// folder, starts veltc there and compares. The status is 0 when every target is reached and no
// wall hit, 1 for a miss or a hit, and 2 when the input or the arguments are refused.
const QByteArray Classroom = "floor 300 200              / width, height\n"
                             "start 50 40 0\n"
                             "target ALPHA 150 120 10\n"
                             "target BETA 250 60 10\n"
                             "wall 200 0 200 100\n";

}  // namespace

class TestVeltcCourse : public QObject {
    Q_OBJECT
private slots:
    void course_data();
    void course();
};

void TestVeltcCourse::course_data()
{
    QTest::addColumn<QByteArray>("courseFile");
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");  // what stderr begins with

    // From (50, 40) facing north, 80 leads to (50, 120) and 100 east to ALPHA's centre (150, 120).
    // Another 100 east and 60 south end at BETA (250, 60). The wall at x = 200 stops at y = 100,
    // so the path passes 20 cm beyond its end.
    QTest::newRow("every target, no wall")
        << Classroom
        << QByteArray("FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA\nFORWARD 100 RIGHT 90\r\n"
                      "FORWARD 60 MISSION BETA *")
        << QStringList() << 0 << "ALPHA reached\nBETA reached\nno wall hit\n"
        << "";
    QTest::newRow("through the wall")
        << Classroom
        << QByteArray("FORWARD 80 RIGHT 90 FORWARD 100 MISSION ALPHA\nRIGHT 90 FORWARD 60 LEFT 90\n"
                      "  FORWARD 100 MISSION BETA *")
        << QStringList() << 1 << "ALPHA reached\nBETA reached\nwall hit at 3:3 FORWARD 100\n"
        << "";
    // The robot stops at (150, 150), 30 cm from ALPHA's centre; the miss is counted from the edge
    // of the circle, 30 - 10 = 20. A mission that never ran has no distance to give.
    QTest::newRow("missed") << Classroom << QByteArray("FORWARD 110 RIGHT 90 FORWARD 100 MISSION ALPHA *")
                            << QStringList() << 1
                            << "ALPHA missed by 20.0 cm\nBETA missed: no MISSION BETA ran\nno wall hit\n"
                            << "";
    // An exact turn and drive would end near (76.0, 167.7), inside the 3 cm radius, so this row
    // fails if the robot's own motion is left out.
    QTest::newRow("Tobo 2 misses where the preview reaches")
        << QByteArray("floor 300 200\nstart 50 20 0\ntarget ALPHA 76 168 3\n")
        << QByteArray("RIGHT 10 FORWARD 150 MISSION ALPHA *") << QStringList{"--robot", "tobo2"} << 1
        << "ALPHA missed by 4.0 cm\nno wall hit\n"
        << "";
    // An exact 10 cm would end at y = 30, outside the 0.1 cm circle round 32.54, so the target is
    // reached only if the calibration takes effect.
    QTest::newRow("Tobo 2 calibrated otherwise")
        << QByteArray("floor 300 200\nstart 50 20 0\ntarget ALPHA 50 32.54 0.1\n")
        << QByteArray("FORWARD 10 MISSION ALPHA *")
        << QStringList{"--robot", "tobo2", "--calibration", "50,90,40,25"} << 0
        << "ALPHA reached\nno wall hit\n"
        << "";
    // A refused course prints no results at all: the expected output is empty.
    QTest::newRow("a bad course")
        << QByteArray("floor 300 200\nstart 50 40 0\ntarget ALPHA 150 120\n") << QByteArray("FORWARD 10 *")
        << QStringList() << 2 << ""
        << "veltc: task.VCOURSE:3:1: Error : target takes NAME X Y RADIUS (a mission's "
           "name, then cm)\ntarget ALPHA 150 120\n^~~~~~~~~~~~~~~~~~~~\n";
    // Whatever the file holds, the word quoted reaches the terminal escaped, as its echoed line does;
    // bytes that are no UTF-8 were read as the file's own 8-bit encoding.
    QTest::newRow("a course with an escape sequence, a NUL and bytes that are no UTF-8")
        << QByteArray("floor 300 200\nstart 50 40 0\n\x1b[2J\x1b]0;owned\x07\0\x9b\xff 1 2\n", 46)
        << QByteArray("FORWARD 10 *") << QStringList() << 2 << ""
        << "veltc: task.VCOURSE:3:1: Error : \\x1b[2J\\x1b]0;owned\\x07\\x00";
    // The column is that of JUMP, after the 11 characters of "FORWARD 10 ". The wording after the
    // position is left open.
    QTest::newRow("a faulty program")
        << Classroom << QByteArray("FORWARD 10 JUMP 5 *") << QStringList() << 2 << ""
        << "program.vlt:1:12: Error : ";
    // The fault is placed at REPEAT, not at its number.
    QTest::newRow("a negative count")
        << Classroom << QByteArray("REPEAT -1 [ FORWARD 5 ] *") << QStringList() << 2 << ""
        << "program.vlt:1:1: Error : Number of REPEATs must be positive!";
    QTest::newRow("a robot it does not know")
        << Classroom << QByteArray("FORWARD 10 *") << QStringList{"--robot", "tobo3"} << 2 << ""
        << "veltc course: --robot takes tobo1 or tobo2\nusage: veltc course ";
}

void TestVeltcCourse::course()
{
    QFETCH(QByteArray, courseFile);
    QFETCH(QByteArray, program);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // The slot runs once a row, so each row has its own folder and sees no files of another.
    QTemporaryDir dir;
    QVERIFY(WriteFiles(dir.path(), {{QStringLiteral("task.VCOURSE"), courseFile},
                                    {QStringLiteral("program.vlt"), program}}));
    // veltc runs inside the folder and gets bare file names, so its messages hold no temporary
    // path that changes from run to run.
    const VeltcRun run = RunVeltc(
        QStringList{QStringLiteral("course"), QStringLiteral("task.VCOURSE"), QStringLiteral("program.vlt")}
            + options,
        dir.path());
    QCOMPARE(run.exitCode, exitCode);
    // An expected text that ends with a line break is the whole output, any other its beginning.
    if (out.endsWith(u'\n') || out.isEmpty())
        QCOMPARE(run.out, out);
    else
        QVERIFY2(run.out.startsWith(out), qPrintable(run.out));
    // An empty expectation needs the exact comparison: every text starts with the empty string, so
    // startsWith would let unexpected messages pass.
    if (err.endsWith(u'\n') || err.isEmpty())
        QCOMPARE(run.err, err);
    else
        QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    // Covers what follows the compared beginning too: apart from line breaks, no control character
    // may reach the terminal, not even a CR from the program file.
    for (const QChar c : run.out + run.err)
        QVERIFY2(c == u'\n' || c.category() != QChar::Other_Control, qPrintable(run.err));
}

QTEST_GUILESS_MAIN(TestVeltcCourse)
#include "tst_veltc_course.moc"
