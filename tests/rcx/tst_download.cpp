// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "checker.h"
#include "download.h"
#include "operation_recorder.h"

#include <QtTest>

using namespace velt;
using namespace velt::rcx;

// Checks which operations a download sends to the brick, in which order, which lists it refuses
// and how the end of a transfer is reported. Qt Test runs each test slot once per row of the slot
// with the same name plus _data. In operations(), a program text passes through Checker into a
// CommandList, RecordDownload turns the list into operations on an OperationRecorder, and the
// recorded lines are compared with the row. The lists to be refused are built by hand, without the
// checker.
class TestDownload : public QObject {
    Q_OBJECT
private slots:
    void operations_data();
    void operations();
    void notDownloadable_data();
    void notDownloadable();
    void downloadDone_data();
    void downloadDone();
};

// Task 1 of a checked program, operation by operation, after a successful probe.
void TestDownload::operations_data()
{
    // Rows must stream their values in this order and with these types, or Qt Test stops. The slot
    // is an int because the rows give plain literals; it is narrowed to qint16 at the call.
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QStringList>("expected");

    // An argument goes into variable 0 just before the call, as CallSubroutine carries only the
    // subroutine's number: FORWARD 10 becomes SetVariable(0, 2, 10), then CallSubroutine(0). The
    // loop body is sent once, since the brick does the repeating.
    QTest::newRow("a square: a counted loop around two calls")
        << "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *" << 0
        << QStringList{
               "SelectProgram(0)",      "OpenTask(1)",       "SetVariable(7, 2, 0)",  "OpenLoop(2, 4)",
               "SetVariable(0, 2, 10)", "CallSubroutine(0)", "SetVariable(0, 2, 90)", "CallSubroutine(2)",
               "CloseLoop()",           "CloseTask()"};
    QTest::newRow("an empty list still sends the heading")
        << "*" << 0 << QStringList{"SelectProgram(0)", "OpenTask(1)", "SetVariable(7, 2, 0)", "CloseTask()"};
    // The sign travels in variable 0; the call stays subroutine 0, as for a positive distance.
    QTest::newRow("FORWARD -20 keeps its sign")
        << "FORWARD -20 *" << 0
        << QStringList{"SelectProgram(0)",       "OpenTask(1)",       "SetVariable(7, 2, 0)",
                       "SetVariable(0, 2, -20)", "CallSubroutine(0)", "CloseTask()"};
    QTest::newRow("DIRECTION NE is 45 degrees")
        << "DIRECTION NE *" << 0
        << QStringList{"SelectProgram(0)",      "OpenTask(1)",       "SetVariable(7, 2, 0)",
                       "SetVariable(0, 2, 45)", "CallSubroutine(4)", "CloseTask()"};
    QTest::newRow("MISSION GAMMA calls subroutine 3")
        << "MISSION GAMMA *" << 0
        << QStringList{"SelectProgram(0)",     "OpenTask(1)",       "SetVariable(7, 2, 0)",
                       "SetVariable(0, 2, 2)", "CallSubroutine(3)", "CloseTask()"};
    QTest::newRow("a number in command position sends nothing")
        << "10 20 *" << 0
        << QStringList{"SelectProgram(0)", "OpenTask(1)", "SetVariable(7, 2, 0)", "CloseTask()"};
    // The loop and its body are still sent, so OpenLoop and CloseLoop stay paired.
    QTest::newRow("REPEAT 0 is a loop of 0")
        << "REPEAT 0 [ FORWARD 10 ] *" << 0
        << QStringList{"SelectProgram(0)",      "OpenTask(1)",       "SetVariable(7, 2, 0)", "OpenLoop(2, 0)",
                       "SetVariable(0, 2, 10)", "CallSubroutine(0)", "CloseLoop()",          "CloseTask()"};
    // Each command is translated by itself, without matching brackets: [ sends nothing and ] sends
    // CloseLoop, so one loop is closed here and none opened.
    QTest::newRow("a ] without REPEAT still closes a loop")
        << "[ FORWARD 10 ] *" << 0
        << QStringList{"SelectProgram(0)",  "OpenTask(1)", "SetVariable(7, 2, 0)", "SetVariable(0, 2, 10)",
                       "CallSubroutine(0)", "CloseLoop()", "CloseTask()"};
    QTest::newRow("a REPEAT without its ] opens a loop only")
        << "REPEAT 2 REPEAT 3 [ FORWARD 10 ] *" << 0
        << QStringList{"SelectProgram(0)",  "OpenTask(1)",    "SetVariable(7, 2, 0)",
                       "OpenLoop(2, 2)",    "OpenLoop(2, 3)", "SetVariable(0, 2, 10)",
                       "CallSubroutine(0)", "CloseLoop()",    "CloseTask()"};
    // Both levels share variable 0: it holds 120 for the inner LEFT and is set to 5 only after the
    // inner CloseLoop. The first ] ends the loop of 3, the second the loop of 2.
    QTest::newRow("nested REPEATs, LEFT")
        << "REPEAT 2 [ REPEAT 3 [ LEFT 120 ] FORWARD 5 ] *" << 0
        << QStringList{"SelectProgram(0)",  "OpenTask(1)",    "SetVariable(7, 2, 0)",
                       "OpenLoop(2, 2)",    "OpenLoop(2, 3)", "SetVariable(0, 2, 120)",
                       "CallSubroutine(1)", "CloseLoop()",    "SetVariable(0, 2, 5)",
                       "CallSubroutine(0)", "CloseLoop()",    "CloseTask()"};
    // The slot column counts from 0, so the fifth slot is 4. $1F is 1 * 16 + 15 = 31, and the line
    // break separates commands as a space does.
    QTest::newRow("slot 5, hexadecimal and plus sign")
        << "FORWARD $1F\nLEFT +45 *" << 4
        << QStringList{"SelectProgram(4)",      "OpenTask(1)",       "SetVariable(7, 2, 0)",
                       "SetVariable(0, 2, 31)", "CallSubroutine(0)", "SetVariable(0, 2, 45)",
                       "CallSubroutine(1)",     "CloseTask()"};
    QTest::newRow("the limits of a brick variable")
        << "FORWARD 32767 RIGHT -32768 *" << 2
        << QStringList{"SelectProgram(2)",         "OpenTask(1)",       "SetVariable(7, 2, 0)",
                       "SetVariable(0, 2, 32767)", "CallSubroutine(0)", "SetVariable(0, 2, -32768)",
                       "CallSubroutine(2)",        "CloseTask()"};

    // The pen on motor B, from task 1 itself: a program with the pen's commands sets B's power and
    // lowers the pen first; lowering is a run forwards, lifting one in reverse, of 0.25 s each.
    const QStringList penStart{"SetMotorPower(\"1\", 2, 3)", "SetDirectionOne(\"1\")", "MotorsOn(\"1\")",
                               "WaitTime(2, 25)", "MotorsOff(\"1\")"};
    // Without the closing MotorsOff the motor would keep running during the next commands. The
    // power is set in penStart only, so lift and lower depend on it having run first.
    const QStringList lift{"SetDirectionTwo(\"1\")", "MotorsOn(\"1\")", "WaitTime(2, 25)",
                           "MotorsOff(\"1\")"};
    const QStringList lower{"SetDirectionOne(\"1\")", "MotorsOn(\"1\")", "WaitTime(2, 25)",
                            "MotorsOff(\"1\")"};
    const QStringList opening{"SelectProgram(0)", "OpenTask(1)", "SetVariable(7, 2, 0)"};
    QTest::newRow("PENUP: the pen lowered at the start, then lifted")
        << "/ level 2\nPENUP FORWARD 10 *" << 0
        << opening + penStart + lift
               + QStringList{"SetVariable(0, 2, 10)", "CallSubroutine(0)", "CloseTask()"};
    // The position of the pen is not used to leave out a move: PENDOWN sends the whole sequence
    // although the pen is already down.
    QTest::newRow("PENDOWN alone: lowered at the start, and again")
        << "/ level 2\nPENDOWN *" << 0 << opening + penStart + lower + QStringList{"CloseTask()"};
    // penStart comes before OpenLoop and so runs once, while lift and lower lie inside the loop
    // and run three times.
    QTest::newRow("the pen inside a REPEAT runs each pass on the brick")
        << "/ level 2\nREPEAT 3 [ PENUP FORWARD 5 PENDOWN FORWARD 5 ] *" << 0
        << opening + penStart + QStringList{"OpenLoop(2, 3)"} + lift
               + QStringList{"SetVariable(0, 2, 5)", "CallSubroutine(0)"} + lower
               + QStringList{"SetVariable(0, 2, 5)", "CallSubroutine(0)", "CloseLoop()", "CloseTask()"};
    QTest::newRow("a level-2 program without the pen leaves motor B alone")
        << "/ level 2\nFORWARD 10 *" << 0
        << opening + QStringList{"SetVariable(0, 2, 10)", "CallSubroutine(0)", "CloseTask()"};
}

void TestDownload::operations()
{
    QFETCH(QString, program);
    QFETCH(int, slot);
    QFETCH(QStringList, expected);

    CommandList list;
    // The checker works on this list and fills it during check(), so the check must succeed before
    // the list is recorded.
    Checker checker(list);
    QVERIFY2(checker.check(program), qPrintable(checker.lastError().message));
    OperationRecorder brick;
    QVERIFY(RecordDownload(brick, list, qint16(slot)));
    QCOMPARE(brick.lines(), expected);
}

// Lists that no check lets through: Download refuses them before it selects a slot.
void TestDownload::notDownloadable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("argument");

    QTest::newRow("FORWARD without argument") << "F"
                                              << "";
    // This is one more than the largest signed 16-bit value; a plain cast would turn it into
    // -32768.
    QTest::newRow("an argument beyond 16 bits") << "L"
                                                << "32768";
    QTest::newRow("a REPEAT count that is no number") << "D1"
                                                      << "x";
}

void TestDownload::notDownloadable()
{
    QFETCH(QString, code);
    QFETCH(QString, argument);

    CommandList list;
    list.CommandCount = 2;
    list.entry(1) = {QStringLiteral("F"), QStringLiteral("10")};
    // A good entry stands before the bad one, so a download that checked entries while sending
    // would already have recorded operations.
    list.entry(2) = {code, argument};
    QVERIFY(!Downloadable(list));
    OperationRecorder brick;
    QVERIFY(!RecordDownload(brick, list, 0));
    QCOMPARE(brick.lines(), QStringList());
}

void TestDownload::downloadDone_data()
{
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<int>("downloadNo");
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QString>("message");

    QTest::newRow("success sounds") << 0 << 1 << QStringList{"PlayBrickSound(3)"} << QString();
    QTest::newRow("a failed task 1") << 5 << 1 << QStringList()
                                     << "An error occured while transmitting task 1";
    // Taken as an unsigned 16-bit number, -3 would appear in the message as 65533.
    QTest::newRow("a negative number keeps its sign")
        << -1 << -3 << QStringList() << "An error occured while transmitting task -3";
}

void TestDownload::downloadDone()
{
    QFETCH(int, errorCode);
    QFETCH(int, downloadNo);
    QFETCH(QStringList, operations);
    QFETCH(QString, message);

    OperationRecorder brick;
    const auto report = ReportDownloadDone(brick, qint16(errorCode), qint16(downloadNo));
    QCOMPARE(brick.lines(), operations);
    // A missing report compares as an empty string, which is what the success row expects.
    QCOMPARE(report.value_or(QString()), message);
}

QTEST_GUILESS_MAIN(TestDownload)
#include "tst_download.moc"
