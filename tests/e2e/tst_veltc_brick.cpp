// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"
#include "virtual_brick_process.h"

#include <QFile>
#include <QtTest>

// veltc's brick commands against velt-brick: what they print, and their exit status.
class TestVeltcBrick : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls run() once for each row that run_data() adds, and pairs the other _data slots
    // with their tests in the same way.
    void run_data();
    void run();
    void secondVeltcIsToldThePortIsInUse();
    void noFirmwareIsExplained_data();
    void noFirmwareIsExplained();
    void eachPortIsExplained_data();
    void eachPortIsExplained();
};

// Each row gives the state of the brick, the command line and everything veltc must answer. Rows
// don't depend on each other or on their order, since run() makes a new folder and a new brick
// process for each one.
void TestVeltcBrick::run_data()
{
    // When false, run() starts no brick, so the row must be settled by veltc before it needs an
    // answer from one.
    QTest::addColumn<bool>("brickThere");
    QTest::addColumn<QList<QStringList>>("before");  // each must succeed
    QTest::addColumn<QStringList>("args");
    // In these rows 0 is success, 1 a program or transfer that fails, and 2 a command line that
    // veltc does not accept.
    QTest::addColumn<int>("exitCode");
    // Both streams are compared whole, so a changed word, a missing newline or a message on the
    // wrong stream fails the row.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // Tobo 1's install sets V2 and V3, Tobo 2's sets V4 and V5. The second install must leave the
    // first one's pair alone, though it goes into another slot of the same brick.
    QTest::newRow("params shows what both installs set")
        << true << QList<QStringList>{{"install", "tobo1"}, {"install", "tobo2", "--slot", "2"}}
        << QStringList{"params"} << 0 << "V2 = 50\nV3 = 90\nV4 = 32\nV5 = 25\n"
        << "";
    // The four values cover the accepted spellings: plain decimal, a space before the number,
    // hexadecimal after a dollar sign ($5A is 90), and an explicit plus or minus sign.
    QTest::newRow("params --set writes, then shows")
        << true << QList<QStringList>() << QStringList{"params", "--set", "48, $5A,+30,-1"} << 0
        << "V2 = 48\nV3 = 90\nV4 = 30\nV5 = -1\n"
        << "";
    // All four variables are first moved off their installed values. The Tobo 1 install then puts
    // back 50 and 90, while 3 and 4 stay as they were set.
    QTest::newRow("an install resets its model's two values only")
        << true << QList<QStringList>{{"params", "--set", "1,2,3,4"}, {"install", "tobo1", "--slot", "5"}}
        << QStringList{"params"} << 0 << "V2 = 50\nV3 = 90\nV4 = 3\nV5 = 4\n"
        << "";
    QTest::newRow("--set takes four values")
        << true << QList<QStringList>() << QStringList{"params", "--set", "1,2,3"} << 2 << ""
        << "veltc: --set takes four values: A,B,C,D\n";
    // 40000 is above 32767, the top of a signed 16-bit variable. The message must quote the value
    // at fault, here the third of the four.
    QTest::newRow("--set refuses what a brick variable cannot hold")
        << true << QList<QStringList>() << QStringList{"params", "--set", "1,2,40000,4"} << 2 << ""
        << "veltc: --set: \"40000\" must be between -32768 and 32767\n";
    // The quotes in the message keep the space, so the user can see it. A space before a number is
    // accepted, as the row with $5A shows.
    QTest::newRow("--set refuses a trailing space")
        << true << QList<QStringList>() << QStringList{"params", "--set", "1 ,2,3,4"} << 2 << ""
        << "veltc: --set: \"1 \" must be an integer\n";
    // The memory map tells before the transfer: the 6144 bytes less what the Tobo 1 install keeps
    // besides its sample task 1 (which the download replaces), against the 7005 of 1000 moves.
    QTest::newRow("a program too big for the brick's memory")
        << true << QList<QStringList>{{"install", "tobo1"}} << QStringList{"download", "big.vlt"} << 1 << ""
        << "The program does not fit into the brick: task 1 needs 7005 bytes, and the brick has 5801 bytes free. "
           "Make the program shorter, or delete programs in other slots of the brick.\n";
    // 828 moves of 7 bytes and the task's 5 make 828 x 7 + 5 = 5801, just the free bytes: the
    // limit itself still fits. If the resident program changes size, this count, the one in the
    // next row and the 5801 in the messages must follow.
    QTest::newRow("a program that fills the free memory exactly")
        << true << QList<QStringList>{{"install", "tobo1"}} << QStringList{"download", "fills.vlt"} << 0
        << "fills.vlt: 828 commands downloaded into slot 1 on COM1\n"
        << "";
    // 829 x 7 + 5 = 5808, which is 7 bytes over. With the row before, this pins the limit to a
    // single move.
    QTest::newRow("one move more than fits")
        << true << QList<QStringList>{{"install", "tobo1"}} << QStringList{"download", "over.vlt"} << 1 << ""
        << "The program does not fit into the brick: task 1 needs 5808 bytes, and the brick has 5801 bytes free. "
           "Make the program shorter, or delete programs in other slots of the brick.\n";
    // The memory map tells which main program the slot holds, by its pieces' sizes.
    QTest::newRow("download into an empty slot: warned, sent all the same")
        << true << QList<QStringList>{{"install", "tobo1"}}
        << QStringList{"download", "square.vlt", "--slot", "2"} << 0
        << "square.vlt: 4 commands downloaded into slot 2 on COM1\n"
        << "Slot 2 holds no main program: the robot would not move. Install Mainprogram Tobo 1 or Tobo 2 into it first.\n";
    // Nothing on stderr here, unlike the row before, because the slot holds a main program. The 4
    // commands are REPEAT, FORWARD, RIGHT and the closing bracket; the star at the end is not
    // counted.
    QTest::newRow("download into Tobo 1's slot")
        << true << QList<QStringList>{{"install", "tobo1", "--slot", "3"}}
        << QStringList{"download", "square.vlt", "--slot", "3"} << 0
        << "square.vlt: 4 commands downloaded into slot 3 on COM1\n"
        << "";
    // Tobo 2 needs its own row, since its main program is recognised by other sizes than Tobo 1's.
    QTest::newRow("download into Tobo 2's slot")
        << true << QList<QStringList>{{"install", "tobo2", "--slot", "4"}}
        << QStringList{"download", "square.vlt", "--slot", "4"} << 0
        << "square.vlt: 4 commands downloaded into slot 4 on COM1\n"
        << "";
    QTest::newRow("download -q: nothing said") << true << QList<QStringList>{{"install", "tobo1"}}
                                               << QStringList{"download", "-q", "square.vlt"} << 0 << ""
                                               << "";
    // The dash takes the program from standard input, where run() puts a single FORWARD. The
    // message then names <stdin> in place of a file and uses the singular.
    QTest::newRow("a download of one command, from standard input")
        << true << QList<QStringList>{{"install", "tobo1"}} << QStringList{"download", "-"} << 0
        << "<stdin>: 1 command downloaded into slot 1 on COM1\n"
        << "";
    QTest::newRow("install says what it did")
        << true << QList<QStringList>() << QStringList{"install", "tobo2", "--slot", "2"} << 0
        << "Mainprogram Tobo 2 installed into slot 2 on COM1\n"
        << "";
    // Here -q comes after the model, while the download row has it before the file name: both
    // places must work.
    QTest::newRow("install -q: nothing said")
        << true << QList<QStringList>() << QStringList{"install", "tobo1", "-q"} << 0 << ""
        << "";
    // Were the port tried first, stderr would speak of communication instead, as no brick runs.
    // FORWARD 10 and its space take 11 columns, so JUMP starts at column 12 and the marker below
    // it is four characters wide.
    QTest::newRow("a check error is told before any probe")
        << false << QList<QStringList>() << QStringList{"download", "jump.vlt", "--slot", "2"} << 1 << ""
        << "jump.vlt:1:12: Error : Code error\nFORWARD 10 JUMP 5 *\n           ^~~~\n";
    QTest::newRow("an unknown model")
        << false << QList<QStringList>() << QStringList{"install", "tobo3"} << 2 << ""
        << "veltc install: tobo1 or tobo2 expected\nusage: veltc install tobo1|tobo2 [--slot N] [-q]\n";
}

// Runs the row's preparing commands and then the command under test against one brick process, so
// that installs and variables set by the first are still there for the second.
void TestVeltcBrick::run()
{
    QFETCH(bool, brickThere);
    QFETCH(QList<QStringList>, before);
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    VeltcFolder folder;
    // Moves of 7 bytes each, after the task's 5: 1000 are more than the 6 KB of program memory.
    const auto moves = [](int count) { return QByteArray("FORWARD 10\r\n").repeated(count) + "*"; };
    // Every row gets all the files, whichever it names. The counts 828 and 829 belong to the byte
    // sums in run_data().
    const QList<std::pair<QString, QByteArray>> files = {
        {"square.vlt", "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *\r\n"},
        {"jump.vlt", "FORWARD 10 JUMP 5 *"},
        {"big.vlt", moves(1000)},
        {"fills.vlt", moves(828)},
        {"over.vlt", moves(829)},
    };
    QVERIFY(folder.write(files));

    VirtualBrickProcess brick(folder.filePath(QStringLiteral("brick")));
    if (brickThere)
        QVERIFY(brick.start({QStringLiteral("--speed"), QStringLiteral("0"), QStringLiteral("--quiet")}));
    // The environment is taken even when no brick was started, so veltc looks at this folder's
    // port and not at a real one of the machine.
    const QProcessEnvironment env = brick.veltcEnvironment();
    // A preparing command that fails stops the row here with its own message; otherwise the
    // comparison below would fail for a reason hard to trace.
    for (const QStringList &command : before) {
        const VeltcRun result = folder.run(command, env);
        QVERIFY2(result.exitCode == 0, qPrintable(command.join(' ') + QLatin1String(": ") + result.err));
    }
    // One command on standard input, for the one that reads it.
    const VeltcRun result = folder.run(args, env, {}, false, "FORWARD 10 *");
    // QCOMPARE leaves the test at the first difference, so stderr comes first: it tells why a
    // command failed, which a bare exit status does not.
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, out);
    QCOMPARE(result.exitCode, exitCode);
}

// Two programs on one port would mix their messages and spoil both transfers: the second is told
// that the port is taken, and the first one's install lands.
void TestVeltcBrick::secondVeltcIsToldThePortIsInUse()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    VirtualBrickProcess brick(QDir(folder.path()).filePath(QStringLiteral("brick")));
    // Real time: the install takes seconds, time for the second veltc to come while it runs.
    QVERIFY(brick.start({}));
    const QProcessEnvironment env = brick.veltcEnvironment();
    // Started directly because this install must go on while the second veltc runs. Declared after
    // the brick, it is destroyed before it, and QProcess kills a process still running, so an
    // early return leaves no veltc behind.
    QProcess first;
    first.setProcessEnvironment(env);
    first.setWorkingDirectory(folder.path());
    // Taken before the install starts, so that the wait below cannot miss a line the brick prints
    // early.
    const qsizetype before = brick.mark();
    first.start(qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/veltc/veltc"),
                {QStringLiteral("install"), QStringLiteral("tobo1")});
    QVERIFY(first.waitForStarted(10000));
    // The first of its six pieces has landed: the first veltc is on the port.
    QVERIFY(brick.waitForLine(QStringLiteral("  download  slot 1 task 0 stored"), before, 30000));

    for (const QString &command : {QStringLiteral("probe"), QStringLiteral("download")}) {
        QStringList args{command};
        if (command == QLatin1String("download")) {
            QVERIFY(WriteFiles(folder.path(), {{"square.vlt", "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *\r\n"}}));
            args << QStringLiteral("square.vlt");
        }
        const VeltcRun second = RunVeltc(args, folder.path(), env);
        QCOMPARE(second.exitCode, 1);
        // Both streams are searched because probe reports on stdout, while download puts its
        // errors on stderr.
        QVERIFY2((second.out + second.err).contains(QStringLiteral("COM1 is in use by another program")),
                 qPrintable(second.out + second.err));
    }
    // Had the first install already ended, the refusals would not show that the port was held
    // during a running transfer.
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(first.waitForFinished(120000));
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
    // Without --slot the install goes into slot 1, so its task 0 must be on the brick in spite of
    // the two attempts in between.
    QVERIFY(brick.disassembly().join('\n').contains(QStringLiteral("slot 1 task 0")));
}

void TestVeltcBrick::noFirmwareIsExplained_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::newRow("params") << QStringList{"params"};
    QTest::newRow("install") << QStringList{"install", "tobo1"};
    QTest::newRow("download") << QStringList{"download", "square.vlt"};
}

// As veltc probe tells it: a brick that answers without a firmware needs one loaded first.
void TestVeltcBrick::noFirmwareIsExplained()
{
    QFETCH(QStringList, args);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(WriteFiles(folder.path(), {{"square.vlt", "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *\r\n"}}));
    VirtualBrickProcess brick(QDir(folder.path()).filePath(QStringLiteral("brick")));
    QVERIFY(brick.start({QStringLiteral("--speed"), QStringLiteral("0"), QStringLiteral("--quiet"),
                         QStringLiteral("--no-firmware")}));
    const QProcessEnvironment env = brick.veltcEnvironment();
    const VeltcRun probe = RunVeltc({QStringLiteral("probe")}, folder.path(), env);
    // Checked first because probe's words are the measure for the comparison below, which could
    // otherwise agree on some other message.
    QVERIFY2(probe.out.contains(QLatin1String("the brick answers but has no firmware")),
             qPrintable(probe.out));
    const VeltcRun result = RunVeltc(args, folder.path(), env);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    // section() with fields 0 to 3 gives the first four lines without the newline after the
    // fourth, so one is added before the last message.
    QCOMPARE(result.err,
             probe.out.section(QLatin1Char('\n'), 0, 3) + QStringLiteral("\nCommunicationproblem\n"));
}

void TestVeltcBrick::eachPortIsExplained_data()
{
    QTest::addColumn<QString>("com1");  // what COM1 names: "missing", "file", "folder", or a device
    QTest::addColumn<QStringList>("args");
    // Four kinds of port times three commands make twelve rows. The first three are names inside
    // the test's folder; the path with a leading slash is a device of the system.
    for (const QString &com1 : {QStringLiteral("missing"), QStringLiteral("file"), QStringLiteral("folder"),
                                QStringLiteral("/dev/null")}) {
        QTest::addRow("%s: params", qPrintable(com1)) << com1 << QStringList{"params"};
        QTest::addRow("%s: install", qPrintable(com1)) << com1 << QStringList{"install", "tobo2"};
        QTest::addRow("%s: download", qPrintable(com1)) << com1 << QStringList{"download", "square.vlt"};
    }
}

// Where no brick answers, each port's reason goes to stderr as veltc probe tells it, a line a
// port, before the window's message.
void TestVeltcBrick::eachPortIsExplained()
{
    QFETCH(QString, com1);
    QFETCH(QStringList, args);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(WriteFiles(folder.path(),
                       {{"square.vlt", "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *\r\n"}, {"file", "FORWARD 10 *"}}));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    // Never started: it only supplies the environment that points COM1 at the chosen name. For the
    // device it gets a name that does not exist, and VELT_COM1 is replaced afterwards.
    const VirtualBrickProcess ports(
        QDir(folder.path()).filePath(com1.startsWith(u'/') ? QStringLiteral("none") : com1));
    QProcessEnvironment env = ports.veltcEnvironment();
    if (com1.startsWith(u'/'))
        env.insert(QStringLiteral("VELT_COM1"), com1);
    const VeltcRun probe = RunVeltc({QStringLiteral("probe")}, folder.path(), env);
    QCOMPARE(probe.exitCode, 1);
    const VeltcRun result = RunVeltc(args, folder.path(), env);
    QCOMPARE(result.exitCode, 1);
    QCOMPARE(result.out, QString());
    QCOMPARE(result.err, probe.out + QStringLiteral("Communicationproblem\n"));
    // Four port lines and the closing message. The comparison above would also hold if probe left
    // out a port, and this count would not.
    QCOMPARE(result.err.count(u'\n'), 5);
}

QTEST_GUILESS_MAIN(TestVeltcBrick)
#include "tst_veltc_brick.moc"
