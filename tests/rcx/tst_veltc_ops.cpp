// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"

#include <QFile>
#include <QTest>

// veltc ops: the operations of a Download or an install, printed without a brick.
class TestVeltcOps : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the first row, so the program files exist before veltc is
    // started.
    void initTestCase();
    void run_data();
    // Runs once for each row that run_data adds.
    void run();

private:
    // Shared by the rows, which name their files without a path: what initTestCase writes here is
    // what they find.
    VeltcFolder dir;
};

void TestVeltcOps::initTestCase()
{
    // The expected places count lines and columns from 1 in these texts, so a changed space or
    // line break changes the results. In jump.vlt, JUMP follows the 11 characters of "FORWARD 10 "
    // and is reported at 1:12.
    const QList<std::pair<QString, QByteArray>> files = {
        {"square.vlt", "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *\r\n"},
        {"negative.vlt", "FORWARD 5\r\nREPEAT -1 [ FORWARD 10 ] *\r\n"},
        {"jump.vlt", "FORWARD 10 JUMP 5 *"},
        {"lines.vlt", "/ a square\r\nREPEAT 4 [\r\n  FORWARD 10 RIGHT 90\r\n]\r\n*\r\n"},
        {"pen.vlt", "/ level 2\r\nPENUP FORWARD 10\r\n  PENDOWN\r\n*\r\n"},
        {"procedures.vlt", "/ level 2\r\nLEARN SIDE SIZE [\r\n  FORWARD SIZE RIGHT 90\r\n]\r\n"
                           "LEARN SQUARE SIZE [ REPEAT 4 [ SIDE SIZE ] ]\r\nSQUARE 20\r\n*\r\n"},
    };
    // When this fails, Qt Test runs none of the rows, so a folder that could not be written does
    // not show up as wrong veltc output.
    QVERIFY(dir.write(files));
}

void TestVeltcOps::run_data()
{
    // Names and types must match the QFETCH lines in run, and each row streams its values in this
    // order. Plain literals are stored as QString.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString usage = "usage: veltc ops [FILE] [--install tobo1|tobo2] [--slot N] [--lines]\n";
    // Shared by the rows that give no program file where one is needed, or both a file and
    // --install.
    const QString expected = "veltc ops: one program file or --install expected\n" + usage;
    // REPEAT 4 becomes one OpenLoop with the count 4, so the operations of FORWARD and RIGHT are
    // listed once, not four times.
    QTest::newRow("download into slot 1 by default")
        << QStringList{"ops", "square.vlt"} << 0
        << "SelectProgram(0)\nOpenTask(1)\nSetVariable(7, 2, 0)\nOpenLoop(2, 4)\nSetVariable(0, 2, 10)\n"
           "CallSubroutine(0)\nSetVariable(0, 2, 90)\nCallSubroutine(2)\nCloseLoop()\nCloseTask()\n"
        << "";
    QTest::newRow("slot 5 is index 4")
        << QStringList{"ops", "--slot", "5", "square.vlt"} << 0
        << "SelectProgram(4)\nOpenTask(1)\nSetVariable(7, 2, 0)\nOpenLoop(2, 4)\nSetVariable(0, 2, 10)\n"
           "CallSubroutine(0)\nSetVariable(0, 2, 90)\nCallSubroutine(2)\nCloseLoop()\nCloseTask()\n"
        << "";
    // Operations that belong to no single command carry the file name alone. One command may issue
    // several: FORWARD 10 at 3:3 sets the variable and calls the subroutine. CloseLoop takes the
    // place of the closing bracket.
    QTest::newRow("--lines: each operation after the place that issued it")
        << QStringList{"ops", "lines.vlt", "--lines"} << 0
        << "lines.vlt: SelectProgram(0)\nlines.vlt: OpenTask(1)\nlines.vlt: SetVariable(7, 2, 0)\n"
           "lines.vlt:2:1: OpenLoop(2, 4)\nlines.vlt:3:3: SetVariable(0, 2, 10)\nlines.vlt:3:3: CallSubroutine(0)\n"
           "lines.vlt:3:14: SetVariable(0, 2, 90)\nlines.vlt:3:14: CallSubroutine(2)\nlines.vlt:4:1: CloseLoop()\n"
           "lines.vlt: CloseTask()\n"
        << "";
    QTest::newRow("--lines: the pen's runs after PENUP's and PENDOWN's places, the first run the task's")
        << QStringList{"ops", "pen.vlt", "--lines"} << 0
        << "pen.vlt: SelectProgram(0)\npen.vlt: OpenTask(1)\npen.vlt: SetVariable(7, 2, 0)\n"
           "pen.vlt: SetMotorPower(\"1\", 2, 3)\npen.vlt: SetDirectionOne(\"1\")\npen.vlt: MotorsOn(\"1\")\n"
           "pen.vlt: WaitTime(2, 25)\npen.vlt: MotorsOff(\"1\")\n"
           "pen.vlt:2:1: SetDirectionTwo(\"1\")\npen.vlt:2:1: MotorsOn(\"1\")\npen.vlt:2:1: WaitTime(2, 25)\n"
           "pen.vlt:2:1: MotorsOff(\"1\")\npen.vlt:2:7: SetVariable(0, 2, 10)\npen.vlt:2:7: CallSubroutine(0)\n"
           "pen.vlt:3:3: SetDirectionOne(\"1\")\npen.vlt:3:3: MotorsOn(\"1\")\npen.vlt:3:3: WaitTime(2, 25)\n"
           "pen.vlt:3:3: MotorsOff(\"1\")\npen.vlt: CloseTask()\n"
        << QString();
    // The chain runs from the innermost command outwards and quotes each call as written, while
    // the operation holds the value: SQUARE 20 passes 20 through SIDE SIZE to FORWARD SIZE, giving
    // SetVariable(0, 2, 20).
    QTest::newRow("--lines: a command of a procedure with the calls that led to it")
        << QStringList{"ops", "procedures.vlt", "--lines"} << 0
        << "procedures.vlt: SelectProgram(0)\nprocedures.vlt: OpenTask(1)\nprocedures.vlt: SetVariable(7, 2, 0)\n"
           "procedures.vlt:5:21 REPEAT 4, called at 6:1 SQUARE 20: OpenLoop(2, 4)\n"
           "procedures.vlt:3:3 FORWARD SIZE, called at 5:32 SIDE SIZE, called at 6:1 SQUARE 20: "
           "SetVariable(0, 2, 20)\n"
           "procedures.vlt:3:3 FORWARD SIZE, called at 5:32 SIDE SIZE, called at 6:1 SQUARE 20: CallSubroutine(0)\n"
           "procedures.vlt:3:16 RIGHT 90, called at 5:32 SIDE SIZE, called at 6:1 SQUARE 20: "
           "SetVariable(0, 2, 90)\n"
           "procedures.vlt:3:16 RIGHT 90, called at 5:32 SIDE SIZE, called at 6:1 SQUARE 20: CallSubroutine(2)\n"
           "procedures.vlt:5:42 ], called at 6:1 SQUARE 20: CloseLoop()\nprocedures.vlt: CloseTask()\n"
        << "";
    QTest::newRow("--lines of an install: no program file")
        << QStringList{"ops", "--install", "tobo1", "--lines"} << 2 << "" << expected;
    // Errors in the program exit with 1, wrong arguments and unreadable files with 2.
    QTest::newRow("a check error")
        << QStringList{"ops", "jump.vlt"} << 1 << ""
        << "jump.vlt:1:12: Error : Code error\nFORWARD 10 JUMP 5 *\n           ^~~~\n";
    // Standard output stays empty even though the FORWARD 5 before the REPEAT is valid.
    QTest::newRow("a negative REPEAT sends nothing")
        << QStringList{"ops", "negative.vlt"} << 1 << ""
        << "negative.vlt:1:1: Error : Number of REPEATs must be positive!\nFORWARD 5\n^~~~~~~~~\n";
    // This name must stay out of the list in initTestCase. Unlike wrong arguments, an unreadable
    // file brings no usage text.
    QTest::newRow("an unreadable file") << QStringList{"ops", "missing.vlt"} << 2 << ""
                                        << "veltc: Cannot open file missing.vlt: No such file or directory\n";
    QTest::newRow("slot 0 does not exist") << QStringList{"ops", "square.vlt", "--slot", "0"} << 2 << ""
                                           << "veltc ops: --slot takes a slot from 1 to 5\n" + usage;
    QTest::newRow("slot 6 does not exist") << QStringList{"ops", "square.vlt", "--slot", "6"} << 2 << ""
                                           << "veltc ops: --slot takes a slot from 1 to 5\n" + usage;
    QTest::newRow("an unknown model") << QStringList{"ops", "--install", "tobo3"} << 2 << ""
                                      << "veltc ops: --install takes tobo1 or tobo2\n" + usage;
    QTest::newRow("a file and --install")
        << QStringList{"ops", "square.vlt", "--install", "tobo1"} << 2 << "" << expected;
    QTest::newRow("no file") << QStringList{"ops"} << 2 << "" << expected;
}

void TestVeltcOps::run()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    const VeltcRun run = dir.run(args);
    // QCOMPARE leaves the function at the first mismatch, so with standard error first, an
    // unexpected failure shows veltc's own message instead of just missing output or another exit
    // code.
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

QTEST_GUILESS_MAIN(TestVeltcOps)
#include "tst_veltc_ops.moc"
