// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Runs the built veltc program as a child process on small program files and compares its exit
// status, standard output and standard error with expected values. A shared temporary folder is
// filled once, before the tests. Each test is then a pair: a _data function lays out rows of
// arguments and expected results, and the function of the same name fetches one row, runs veltc
// and compares. Tests write pictures into the same folder but must leave the input files as they
// are, since later rows read them again.
class TestVeltcCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void run_data();
    void run();
    void commandLine_data();
    void commandLine();
    void everyCommandReadsAtTheLevel_data();
    void everyCommandReadsAtTheLevel();
    void quietWithoutADisplay_data();
    void quietWithoutADisplay();

private:
    // Shared by all the tests of this class and filled by initTestCase. The rows name files
    // without a folder, so the names resolve just when veltc runs inside this one.
    VeltcFolder dir;
};

void TestVeltcCheck::initTestCase()
{
    // The text of each file fixes the positions expected further down. In jump.vlt "FORWARD 10 "
    // takes 11 columns, so JUMP begins at column 12 and the message must say 1:12. Changing a
    // blank here means changing the expected column and marker as well.
    const QList<std::pair<QString, QByteArray>> files = {
        {"square.vlt", "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *\r\n"},
        {"jump.vlt", "FORWARD 10 JUMP 5 *"},
        {"bracket.vlt", "FORWARD 10\r\n]\r\n"},
        {"linebreak.vlt", "FORWARD 10 JUMP\n5 *"},
        {"empty.vlt", ""},
        {"pen.vlt", "PENUP FORWARD 10 PENDOWN *\r\n"},
        {"pen-level.vlt", "/ level 2\r\nPENUP FORWARD 10 *\r\n"},
        {"touch.vlt", "PENUP FORWARD 50 UNTIL TOUCH *\r\n"},
        {"open.VCOURSE", "floor 300 300\nstart 100 100 0\n"},
        {"negative.vlt", "REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] ]\r\n*"},
        {"umlaut.vlt", "FORWARD 10 \xE4 *"},  // not UTF-8, so read as Windows-1252
        {"escape.vlt", "FORWARD 10 \x1B]0;owned\x07\x1B[2J *"},
        {"long.vlt", "REPEAT 2 [ " + QByteArray("FORWARD 1 ").repeated(300) + "\x1B[31mJUMP "
                         + QByteArray("LEFT 1 ").repeated(700) + "] *"},
    };
    // When a check fails in initTestCase, Qt Test skips all the test functions, so no row runs
    // against a half-filled folder.
    QVERIFY(dir.write(files));
}

void TestVeltcCheck::run_data()
{
    // The column names must match the QFETCH names in run(), and each row must stream its values
    // in this order and with these types. A bare string literal counts as a QString.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // What the pupil should do, under each error that check prints; list prints no advice.
    const QString jumpAdvice =
        "JUMP is no command: the commands are FORWARD, LEFT, RIGHT, REPEAT, DIRECTION and MISSION.\n";
    const QString bracketAdvice =
        "This ] closes no REPEAT: delete it, or write REPEAT, its count and [ before the commands it repeats.\n";

    QTest::newRow("check passing") << QStringList{"check", "square.vlt"} << 0 << ""
                                   << "";
    // One passing and two faulty files in one call: the passing one prints nothing, the others
    // report in the order given, and a single fault is enough for exit status 1.
    QTest::newRow("check several files")
        << QStringList{"check", "square.vlt", "jump.vlt", "bracket.vlt"} << 1 << ""
        << "jump.vlt:1:12: Error : Code error\nFORWARD 10 JUMP 5 *\n           ^~~~\n" + jumpAdvice
               + "bracket.vlt:2:1: Error : Problem with brakets!\n]\n^\n" + bracketAdvice;
    QTest::newRow("check token ended by a line break")
        << QStringList{"check", "linebreak.vlt"} << 1 << ""
        << "linebreak.vlt:1:12: Error : Code error\nFORWARD 10 JUMP\n           ^~~~\n" + jumpAdvice;
    // The position is that of the outer REPEAT at 1:1, while the advice names the inner count, -1.
    // The passing file after it does not bring the exit status back to 0.
    QTest::newRow("check negative REPEAT, which Test refuses before drawing")
        << QStringList{"check", "negative.vlt", "square.vlt"} << 1 << ""
        << "negative.vlt:1:1: Error : Number of REPEATs must be positive!\n"
           "REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] ]\n^~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\n"
           "REPEAT -1 on line 1 has a negative count: give it 1 or more (0 repeats 500 times).\n";
    QTest::newRow("check empty file") << QStringList{"check", "empty.vlt"} << 1 << ""
                                      << "empty.vlt:1:1: Error : No Code\n\n^\n"
                                         "Type a program, for example FORWARD 50 and a * on the next line.\n";
    // The single byte 0xE4 must come out as the two UTF-8 bytes 0xC3 0xA4 and still count as one
    // column, hence a marker one character wide.
    QTest::newRow("check Windows-1252 file")
        << QStringList{"check", "umlaut.vlt"} << 1 << ""
        << QString::fromUtf8(
               "umlaut.vlt:1:12: Error : Code error\nFORWARD 10 \xC3\xA4 *\n           ^\n"
               "\xC3\xA4 is no command: the commands are FORWARD, LEFT, RIGHT, REPEAT, DIRECTION and "
               "MISSION.\n");
    // A file that cannot be opened gives status 2, which outranks the 1 earned by jump.vlt. The
    // fault found in the first file is still printed.
    QTest::newRow("check unreadable file")
        << QStringList{"check", "jump.vlt", "missing.vlt"} << 2 << ""
        << "jump.vlt:1:12: Error : Code error\nFORWARD 10 JUMP 5 *\n           ^~~~\n" + jumpAdvice
               + "veltc: Cannot open file missing.vlt: No such file or directory\n";
    // What a file holds must not act on the terminal, and one long line must not flood it.
    QTest::newRow("check control characters") << QStringList{"check", "escape.vlt"} << 1 << ""
                                              << "escape.vlt:1:12: Error : Problem with brakets!\n"
                                                 "FORWARD 10 \\x1b]0;owned\\x07\\x1b[2J *\n"
                                                 "           ^~~~\n"
                                                     + bracketAdvice;
    // "REPEAT 2 [ " is 11 characters and 300 times "FORWARD 1 " is 3000, so the faulty word begins
    // at column 3012. The excerpt keeps 40 characters before it behind "...", which puts the
    // marker after 43 blanks. The marker is 12 wide because the escape byte is shown as four
    // characters, followed by the eight of [31mJUMP.
    QTest::newRow("check long line")
        << QStringList{"check", "long.vlt"} << 1 << ""
        << "long.vlt:1:3012: Error : Code error\n..." + QString("FORWARD 1 ").repeated(4) + "\\x1b[31mJUMP "
               + QString("LEFT 1 ").repeated(10) + "...\n" + QString(43, u' ') + "^~~~~~~~~~~~\n"
               + "Put blanks around the [: write \"\\x1b [ 31mJUMP\", not \"\\x1b[31mJUMP\".\n";
    QTest::newRow("check a folder") << QStringList{"check", "."} << 2 << ""
                                    << "veltc: Cannot open file .: Is a directory\n";
    // /dev/null can be opened and reads as empty, so without a test of the file's kind the answer
    // would be that of an empty program, status 1, instead of 2.
    QTest::newRow("check a device")
        << QStringList{"check", "/dev/null"} << 2 << ""
        << "veltc: Cannot open file /dev/null: Not a file but a pipe or a device\n";
    QTest::newRow("check without files") << QStringList{"check"} << 2 << ""
                                         << "veltc check: one program file or more expected\n"
                                            "usage: veltc check FILE...\n";
    QTest::newRow("list passing") << QStringList{"list", "square.vlt"} << 0 << "D1 4\nF 10\nR 90\n]1 0\n"
                                  << "";
    QTest::newRow("list failing")
        << QStringList{"list", "jump.vlt"} << 1 << ""
        << "jump.vlt:1:12: Error : Code error\nFORWARD 10 JUMP 5 *\n           ^~~~\n";
    const QString penAdvice = "PENUP is a word of language level 2, Procedures and pen: choose that level in "
                              "View > Language level, or begin the program with the line / level 2.\n";
    QTest::newRow("check a word of level 2 at level 1")
        << QStringList{"check", "pen.vlt"} << 1 << ""
        << "pen.vlt:1:1: Error : Code error\nPENUP FORWARD 10 PENDOWN *\n^~~~~\n" + penAdvice;
    QTest::newRow("check at level 2") << QStringList{"check", "--level", "2", "pen.vlt"} << 0 << ""
                                      << "";
    QTest::newRow("check at the level of the file's first line")
        << QStringList{"check", "pen-level.vlt"} << 0 << ""
        << "";
    // Written with an equals sign here and as two arguments in the other rows: both spellings must
    // work.
    QTest::newRow("list at level 2") << QStringList{"list", "--level=2", "pen.vlt"} << 0 << "PU\nF 10\nPD\n"
                                     << "";
    QTest::newRow("list at the highest level, which has the words below it")
        << QStringList{"list", "--level", "3", "touch.vlt"} << 0 << "PU\nFT 50\n"
        << "";
    // "PENUP FORWARD 50 " is 17 characters, so UNTIL stands at column 18. The first message
    // differs from the one for PENUP at level 1, but the advice has the same form and names the
    // level that has the word.
    QTest::newRow("a word of level 3 at level 2")
        << QStringList{"check", "--level", "2", "touch.vlt"} << 1 << ""
        << "touch.vlt:1:18: Error : Unknown procedure!\nPENUP FORWARD 50 UNTIL TOUCH *\n"
           "                 ^~~~~\n"
           "UNTIL is a word of language level 3, The robot that feels: choose that level in View > Language "
           "level, or begin the program with the line / level 3.\n";
    QTest::newRow("a level one past the highest")
        << QStringList{"check", "--level", "4", "pen.vlt"} << 2 << ""
        << "veltc check: --level takes a level from 1 to 3\nusage: veltc check FILE...\n";
    QTest::newRow("a level that is no number")
        << QStringList{"list", "--level", "two", "pen.vlt"} << 2 << ""
        << "veltc list: --level takes a level from 1 to 3\nusage: veltc list FILE\n";
    QTest::newRow("list two files") << QStringList{"list", "square.vlt", "jump.vlt"} << 2 << ""
                                    << "veltc list: one program file expected\nusage: veltc list FILE\n";
}

void TestVeltcCheck::run()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // A failed comparison ends the row at once. Standard error is compared first because its text
    // tells the most about why veltc went wrong.
    const VeltcRun run = dir.run(args);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

void TestVeltcCheck::commandLine_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("outBegins");
    QTest::addColumn<QString>("errBegins");

    // Help that was asked for goes to standard output with status 0. The same usage text after a
    // mistake, in the last two rows, goes to standard error with status 2.
    QTest::newRow("--help: every command on stdout")
        << QStringList{"--help"} << 0 << "usage:\n  veltc check FILE...\n"
        << "";
    QTest::newRow("-h") << QStringList{"-h"} << 0 << "usage:\n"
                        << "";
    QTest::newRow("a command's --help")
        << QStringList{"check", "--help"} << 0 << "usage: veltc check FILE...\n"
        << "";
    QTest::newRow("--help after the arguments")
        << QStringList{"list", "square.vlt", "--help"} << 0 << "usage: veltc list FILE\n"
        << "";
    // The expected text stops in the middle of the usage line, so the options that follow it are
    // left open.
    QTest::newRow("draw's --help, answered by veltc itself")
        << QStringList{"draw", "--help"} << 0 << "usage: veltc draw FILE -o OUT.png"
        << "";
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "veltc 1.0\n"
                               << "";
    QTest::newRow("no command") << QStringList{} << 2 << ""
                                << "usage:\n";
    QTest::newRow("an unknown command") << QStringList{"chek", "square.vlt"} << 2 << ""
                                        << "veltc: no command chek\nusage:\n";
}

void TestVeltcCheck::commandLine()
{
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, outBegins);
    QFETCH(QString, errBegins);

    const VeltcRun run = dir.run(args);
    QCOMPARE(run.out.left(outBegins.size()), outBegins);
    QCOMPARE(run.err.left(errBegins.size()), errBegins);
    // Comparing with an empty beginning would pass for whatever text came out, so an empty one is
    // taken to mean that the stream must be silent. Otherwise the output must end with a line
    // break.
    QVERIFY(outBegins.isEmpty() ? run.out.isEmpty() : run.out.endsWith(u'\n'));
    QVERIFY(errBegins.isEmpty() ? run.err.isEmpty() : run.err.endsWith(u'\n'));
    QCOMPARE(run.exitCode, exitCode);
}

// Each command that reads a program refuses a word of level 2 at level 1 and takes it with
// --level 2: each sets the level on its own checker.
void TestVeltcCheck::everyCommandReadsAtTheLevel_data()
{
    QTest::addColumn<QStringList>("args");  // "pen.vlt" among them
    QTest::newRow("check") << QStringList{"check", "pen.vlt"};
    QTest::newRow("list") << QStringList{"list", "pen.vlt"};
    QTest::newRow("draw") << QStringList{"draw", "pen.vlt", "-o", "pen.png"};
    QTest::newRow("path") << QStringList{"path", "pen.vlt"};
    QTest::newRow("path of a robot") << QStringList{"path", "pen.vlt", "--robot", "tobo2", "--summary"};
    QTest::newRow("course") << QStringList{"course", "open.VCOURSE", "pen.vlt"};
    QTest::newRow("report") << QStringList{"report", "pen.vlt", "--csv", "-"};
    QTest::newRow("ops") << QStringList{"ops", "pen.vlt"};
}

void TestVeltcCheck::everyCommandReadsAtTheLevel()
{
    QFETCH(QStringList, args);
    const VeltcRun first = dir.run(args);
    // Both streams are searched because report, called with --csv -, puts the fault in its table
    // on standard output. The exit status is not compared here, since it differs between commands:
    // report ends with 0 even for a faulty program.
    QVERIFY2(first.err.contains("Code error") || first.out.contains("Code error"),
             qPrintable(first.out + first.err));
    // The option goes after all the other arguments, so this also requires each command to accept
    // --level behind its file names.
    const VeltcRun second = dir.run(args + QStringList{"--level", "2"});
    QVERIFY2(!second.err.contains("Error") && !second.out.contains("Code error"),
             qPrintable(second.out + second.err));
    // A course without targets is passed when no wall is hit; a report is written with a fault.
    QVERIFY2(second.exitCode == 0, qPrintable(second.out + second.err));
}

void TestVeltcCheck::quietWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("out");
    QTest::newRow("check") << QStringList{"check", "square.vlt"} << "";
    QTest::newRow("list") << QStringList{"list", "square.vlt"} << "D1 4\nF 10\nR 90\n]1 0\n";
    // REPEAT 4 becomes OpenLoop and CloseLoop around its body. FORWARD 10 and RIGHT 90 each become
    // a SetVariable with the number, then a CallSubroutine.
    QTest::newRow("ops") << QStringList{"ops", "square.vlt"}
                         << "SelectProgram(0)\nOpenTask(1)\nSetVariable(7, 2, 0)\nOpenLoop(2, 4)\n"
                            "SetVariable(0, 2, 10)\nCallSubroutine(0)\nSetVariable(0, 2, 90)\n"
                            "CallSubroutine(2)\nCloseLoop()\nCloseTask()\n";
    QTest::newRow("draw") << QStringList{"draw", "square.vlt", "-o", "square.png"} << "";
}

// No XDG_RUNTIME_DIR, and a platform named whose display is not there: veltc runs all the same
// and prints nothing of Qt's.
void TestVeltcCheck::quietWithoutADisplay()
{
    QFETCH(QStringList, args);
    QFETCH(QString, out);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Qt's xcb plugin needs an X server and ends the program when it finds none. With DISPLAY
    // removed, a veltc that loaded the plugin would fail here or write Qt's messages to standard
    // error.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    const VeltcRun run = dir.run(args, env, {}, true);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, 0);
}

// Starts a QCoreApplication rather than a GUI application, so the test itself needs no display
// either.
QTEST_GUILESS_MAIN(TestVeltcCheck)
#include "tst_veltc_check.moc"
