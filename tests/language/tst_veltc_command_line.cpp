// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "file_bytes.h"
#include "veltc_process.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

// veltc in a script: data on stdout and nothing else, "-" for standard input and output, "--"
// before a name that begins with "-", every output that would overwrite an input refused, file
// names that are no UTF-8, the help and the manual page of every option, German diagnostics.

namespace {

// Ends in CR LF, so a test that compares the file's bytes before and after a run would also notice
// changed line ends.
const QByteArray Square = "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *\r\n";
// The start is at 50 20 with heading 0, and path shows that FORWARD at heading 0 raises the second
// number. FORWARD 10 therefore leads from 50 20 to 50 30, right onto ALPHA.
const QByteArray Course = "floor 100 100\nstart 50 20 0\ntarget ALPHA 50 30 5\n";

// The raw name of a file that is no UTF-8, as a shell hands it over: "bin", 0xFF 0xFE, ".vlt".
const QByteArray NotUtf8 = QByteArray("bin\xFF\xFE.vlt");

// veltc run by the shell, for arguments that are bytes rather than text (QProcess would turn
// what is not UTF-8 into "?"): script is a shell command line in which $VELTC is veltc.
VeltcRun RunShell(const QString &folder, const QByteArray &script)
{
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The script reaches the program through a variable, so a build path with blanks needs no
    // quoting in the script beyond "$VELTC". VELT_BINARY_DIR must be set when the test runs: if it
    // is not, the path shrinks to /veltc/veltc.
    env.insert(QStringLiteral("VELTC"),
               qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/veltc/veltc"));
    shell.setProcessEnvironment(env);
    shell.setWorkingDirectory(folder);
    // QProcess encodes its arguments from QString, so a raw byte such as 0xFF would not survive
    // the trip. Scripts must therefore be plain ASCII and let printf make the bytes inside the
    // shell.
    shell.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QString::fromLatin1(script)});
    // Closes the child's standard input, so a command that reads it meets the end of the file
    // instead of waiting.
    shell.closeWriteChannel();
    VeltcRun run;
    // After two minutes, or when the shell cannot start, the caller gets the VeltcRun as it was
    // constructed, with neither output nor exit status filled in.
    if (!shell.waitForFinished(120000))
        return run;
    // This is the status of the script's last command, so a script that joins commands with &&
    // gives 0 only if all of them succeed.
    run.exitCode = shell.exitCode();
    run.out = QString::fromUtf8(shell.readAllStandardOutput());
    run.err = QString::fromUtf8(shell.readAllStandardError());
    return run;
}

// Standard input opened on a file, in the child before veltc starts.
std::function<void()> StandardInputFrom(const QString &path)
{
    // The name is encoded here, in the parent, and captured by value: the function returned
    // outlives this call, and between fork and exec the child should do no more than plain system
    // calls.
    const QByteArray name = QFile::encodeName(path);
    return [name] {
        // When the file cannot be opened, descriptor 0 stays as it was and nothing is reported.
        // The path should be absolute, so that it does not depend on the child's working folder.
        const int fd = ::open(name.constData(), O_RDONLY);
        if (fd >= 0)
            ::dup2(fd, 0);
    };
}

// An empty beginning asks for nothing at all.
bool Begins(const QString &text, const QString &beginning)
{
    // startsWith is true for an empty beginning whatever the text, so without this case a row that
    // expects silence would accept any message.
    return beginning.isEmpty() ? text.isEmpty() : text.startsWith(beginning);
}

}  // namespace

// Runs veltc as a script would and checks what goes to which stream, which outputs it refuses and
// in which language it speaks. Most tests take rows from their _data function, start veltc in the
// shared folder and compare streams, exit status or the first bytes of a written file. File names
// that are not UTF-8 go through the shell instead, as QProcess cannot pass them. The folder is
// filled once in initTestCase, and the tests rely on its input files staying unchanged.
class TestVeltcCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void standardStreams_data();
    void standardStreams();
    void outputThatIsAnInput_data();
    void outputThatIsAnInput();
    void extensionSaysTheFormat_data();
    void extensionSaysTheFormat();
    void namesThatAreNotUtf8();
    void helpDescribesEveryOption_data();
    void helpDescribesEveryOption();
    void manualPageCoversEveryOption();
    void diagnosticsInThePersonsLanguage_data();
    void diagnosticsInThePersonsLanguage();

private:
    // One folder for all the tests: inputs and links from initTestCase, and whatever pictures,
    // pages and tables the rows write. A new row should not write to a name that another test
    // reads.
    VeltcFolder dir;
};

void TestVeltcCommandLine::initTestCase()
{
    QVERIFY(dir.write({{"square.vlt", Square},
                       {"-dash.vlt", Square},
                       {"jump.vlt", "FORWARD 10 JUMP 5 *"},
                       {"class.VCOURSE", Course}}));
    // The links carry the endings that draw and mat accept for their output. A refusal can then
    // come only from the link leading to an input file, not from a wrong format.
    QVERIFY(QFile::link(dir.filePath("square.vlt"), dir.filePath("square-link.png")));
    QVERIFY(QFile::link(dir.filePath("class.VCOURSE"), dir.filePath("class-link.pdf")));
}

void TestVeltcCommandLine::standardStreams_data()
{
    QTest::addColumn<QStringList>("args");
    // The rows wrap this value in QByteArray because a bare literal would be stored as a QString
    // and not match the column's type.
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("errStart");

    // One move gives two lines, the starting point and the end: FORWARD 10 takes the second number
    // from 0.00 to 10.00.
    const QString points = "0.00 0.00 0.00\n0.00 10.00 0.00\n";
    QTest::newRow("check - reads standard input; the error on stderr")
        << QStringList{"check", "-"} << QByteArray("FORWARD 10 JUMP 5 *") << 1 << ""
        << "<stdin>:1:12: Error : Code error\n";
    QTest::newRow("list -") << QStringList{"list", "-"} << QByteArray("FORWARD 5 *") << 0 << "F 5\n"
                            << "";
    QTest::newRow("path -") << QStringList{"path", "-"} << QByteArray("FORWARD 10 *") << 0 << points << "";
    // A faulty program leaves standard output quite empty, so a script that reads the points never
    // takes a message for data.
    QTest::newRow("path's error never in its data")
        << QStringList{"path", "-"} << QByteArray("FORWARD 10 JUMP 5 *") << 1 << ""
        << "<stdin>:1:12: Error : Code error\n";
    // Must give the same as the row "path -" without -o: naming standard output changes nothing.
    QTest::newRow("path -o - writes stdout")
        << QStringList{"path", "-", "-o", "-"} << QByteArray("FORWARD 10 *") << 0 << points << "";
    // With --lines each operation is preceded by its source. Those that come from FORWARD 5 carry
    // its position 1:1, while those that frame the program carry just the name <stdin>.
    QTest::newRow("ops - --lines") << QStringList{"ops", "--lines", "-"} << QByteArray("FORWARD 5 *") << 0
                                   << "<stdin>: SelectProgram(0)\n<stdin>: OpenTask(1)\n"
                                      "<stdin>: SetVariable(7, 2, 0)\n<stdin>:1:1: SetVariable(0, 2, 5)\n"
                                      "<stdin>:1:1: CallSubroutine(0)\n<stdin>: CloseTask()\n"
                                   << "";
    QTest::newRow("course COURSE -") << QStringList{"course", "class.VCOURSE", "-"}
                                     << QByteArray("FORWARD 10 MISSION ALPHA *") << 0
                                     << "ALPHA reached\nno wall hit\n"
                                     << "";
    QTest::newRow("draw - -o") << QStringList{"draw", "-", "-o", "stdin.png"} << QByteArray("FORWARD 10 *")
                               << 0 << ""
                               << "";
    // The fault must end the command with status 1 before it looks for a brick, so this row needs
    // no hardware.
    QTest::newRow("download - checks standard input before any brick")
        << QStringList{"download", "-"} << QByteArray("JUMP *") << 1 << ""
        << "<stdin>:1:1: Error : Code error\n";
    QTest::newRow("-- before a name that begins with -")
        << QStringList{"list", "--", "-dash.vlt"} << QByteArray() << 0 << "D1 4\nF 10\nR 90\n]1 0\n"
        << "";
    // Without the -- this would print the usage with status 0. Here the word is looked up as a
    // file, and the missing file gives status 2.
    QTest::newRow("-- makes --help a file name")
        << QStringList{"check", "--", "--help"} << QByteArray() << 2 << ""
        << "veltc: Cannot open file --help: No such file or directory\n";
    // The count must not get into the page, so it moves to standard error when the page takes
    // standard output. When the page goes to a file, the count is on standard output, as the
    // language rows below expect.
    QTest::newRow("report -o - writes the page on stdout, the count on stderr")
        << QStringList{"report", "square.vlt", "-o", "-"} << QByteArray() << 0 << "<!DOCTYPE html>\n"
        << "<stdout>: 1 program, 0 faulty\n";
    // The expected text ends before the robot's time, so the row does not depend on that number.
    // With -q the count is gone and standard error must be empty.
    QTest::newRow("report --csv - writes the table on stdout")
        << QStringList{"report", "square.vlt", "--csv", "-", "-q"} << QByteArray() << 0
        << "\xEF\xBB\xBFProgram,Check,Robot's time in s\r\nsquare.vlt,passed,"
        << "";
    QTest::newRow("both to stdout refused")
        << QStringList{"report", "square.vlt", "-o", "-", "--csv", "-"} << QByteArray() << 2 << ""
        << "veltc report: -o - and --csv - both name standard output\n";
}

// What stdout holds is data alone: an expected out is its beginning for the report's page.
void TestVeltcCommandLine::standardStreams()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, errStart);
    const VeltcRun run = dir.runWithInput(args, input);
    // Just the beginning is compared, since advice may follow the first line of a message.
    QVERIFY2(Begins(run.err, errStart), qPrintable(run.err));
    // A report's page is long and its table holds a computed time, so their beginning must do. The
    // other commands' output is short and is compared whole, which also catches text added at its
    // end. The failure message is cut to 200 characters to keep the log readable.
    if (args.first() == QLatin1String("report"))
        QVERIFY2(Begins(run.out, out), qPrintable(run.out.left(200)));
    else
        QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
}

void TestVeltcCommandLine::outputThatIsAnInput_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("input");  // the file that must stay as it was
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("standardInput");  // a file standard input is opened on, or none

    // The common end of the refusal. Each row puts the command, the option and the output name in
    // front, spelled just as given on the command line.
    const QString read = QStringLiteral(" is one of the files read: it would be overwritten\n");
    // A picture cannot have the ending .vlt either, but the message must be the one about
    // overwriting: the inputs are compared before the format is.
    QTest::newRow("draw -o the program")
        << QStringList{"draw", "square.vlt", "-o", "square.vlt"} << "square.vlt"
        << "veltc draw: -o square.vlt" + read << "";
    QTest::newRow("draw -o a link to the program")
        << QStringList{"draw", "square.vlt", "-o", "square-link.png"} << "square.vlt"
        << "veltc draw: -o square-link.png" + read << "";
    // The program's name is just "-" here, so comparing names cannot find the clash. veltc has to
    // compare the file behind descriptor 0 with the file the link leads to.
    QTest::newRow("draw -o a link to the file standard input is read from")
        << QStringList{"draw", "-", "-o", "square-link.png"} << "square.vlt"
        << "veltc draw: -o square-link.png" + read << "square.vlt";
    // The same file under another spelling: "./square.vlt" and "square.vlt" differ as text.
    QTest::newRow("path -o the program")
        << QStringList{"path", "square.vlt", "-o", "./square.vlt"} << "square.vlt"
        << "veltc path: -o ./square.vlt" + read << "";
    QTest::newRow("mat -o the course")
        << QStringList{"mat", "class.VCOURSE", "-o", "class.VCOURSE"} << "class.VCOURSE"
        << "veltc mat: -o class.VCOURSE" + read << "";
    QTest::newRow("mat -o a link to the course")
        << QStringList{"mat", "class.VCOURSE", "-o", "class-link.pdf"} << "class.VCOURSE"
        << "veltc mat: -o class-link.pdf" + read << "";
    // The output is the second of two programs, so a comparison with the first input alone would
    // miss it.
    QTest::newRow("report -o a program")
        << QStringList{"report", "jump.vlt", "square.vlt", "-o", "square.vlt"} << "square.vlt"
        << "veltc report: -o square.vlt" + read << "";
    // The course is read through an option rather than as a program, and counts as an input all
    // the same.
    QTest::newRow("report -o the course")
        << QStringList{"report", "square.vlt", "--course", "class.VCOURSE", "-o", "class.VCOURSE"}
        << "class.VCOURSE"
        << "veltc report: -o class.VCOURSE" + read << "";
    QTest::newRow("report --csv a program")
        << QStringList{"report", "square.vlt", "--csv", "square.vlt"} << "square.vlt"
        << "veltc report: --csv square.vlt" + read << "";
    // Two outputs clash here, not an output and an input. The ending .csv already makes -o write
    // the table, so --csv beside it is refused whatever its name.
    QTest::newRow("report -o and --csv one file")
        << QStringList{"report", "square.vlt", "-o", "jump.vlt.csv", "--csv", "jump.vlt.csv"} << "square.vlt"
        << "veltc report: -o names a table already: no --csv with it\n"
        << "";
}

// Refused before anything is read or written, with exit status 2: the input keeps its bytes.
void TestVeltcCommandLine::outputThatIsAnInput()
{
    QFETCH(QStringList, args);
    QFETCH(QString, input);
    QFETCH(QString, err);
    QFETCH(QString, standardInput);
    // Read before veltc starts, to have something to compare with. In the rows with a link, the
    // column names the file behind the link, because that is what a write through the link would
    // change.
    const QByteArray before = velt::test::ReadBytes(dir.filePath(input));
    // The environment is given just to reach the argument after it, the function that runs in the
    // child. An empty function leaves standard input alone.
    const VeltcRun run = dir.run(args, QProcessEnvironment::systemEnvironment(),
                                 standardInput.isEmpty() ? std::function<void()>()
                                                         : StandardInputFrom(dir.filePath(standardInput)));
    QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(velt::test::ReadBytes(dir.filePath(input)), before);
}

void TestVeltcCommandLine::extensionSaysTheFormat_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QByteArray>("begins");  // the written file's first bytes; empty when refused

    // The first bytes of the file show the format really written, which its name cannot prove:
    // 0x89 "PNG", 0xFF 0xD8 0xFF for JPEG, "BM" for BMP.
    QTest::newRow("draw .png") << QStringList{"draw", "square.vlt", "-o", "x.png"} << "x.png"
                               << QByteArray("\x89PNG");
    QTest::newRow("draw .jpg") << QStringList{"draw", "square.vlt", "-o", "x.jpg"} << "x.jpg"
                               << QByteArray("\xFF\xD8\xFF");
    // The ending is in capitals: its case must not matter.
    QTest::newRow("draw .BMP") << QStringList{"draw", "square.vlt", "-o", "x.BMP"} << "x.BMP"
                               << QByteArray("BM");
    QTest::newRow("draw with no extension: PNG")
        << QStringList{"draw", "square.vlt", "-o", "picture"} << "picture" << QByteArray("\x89PNG");
    QTest::newRow("draw .gif refused")
        << QStringList{"draw", "square.vlt", "-o", "x.gif"} << "x.gif" << QByteArray();
    // An ending that draw accepts is refused by mat, so each command has its own set of formats.
    QTest::newRow("mat .png refused")
        << QStringList{"mat", "class.VCOURSE", "-o", "mat.png"} << "mat.png" << QByteArray();
    QTest::newRow("mat .pdf") << QStringList{"mat", "class.VCOURSE", "-o", "mat.pdf"} << "mat.pdf"
                              << QByteArray("%PDF");
    QTest::newRow("report .html") << QStringList{"report", "square.vlt", "-o", "r.html"} << "r.html"
                                  << QByteArray("<!DOCTYPE html>");
    // For -o the ending chooses between page and table: .html gives the page, .csv the table that
    // --csv writes.
    QTest::newRow("report -o .csv writes the table") << QStringList{"report", "square.vlt", "-o", "r.csv"}
                                                     << "r.csv" << QByteArray("\xEF\xBB\xBFProgram,");
    QTest::newRow("report .txt refused")
        << QStringList{"report", "square.vlt", "-o", "r.txt"} << "r.txt" << QByteArray();
    // The option --csv has settled on a table, so .html is refused here although -o accepts it.
    QTest::newRow("report --csv .html refused")
        << QStringList{"report", "square.vlt", "--csv", "t.html"} << "t.html" << QByteArray();
}

void TestVeltcCommandLine::extensionSaysTheFormat()
{
    QFETCH(QStringList, args);
    QFETCH(QString, output);
    QFETCH(QByteArray, begins);
    // A file left by an earlier row or run would make a refused output look written, or a missing
    // one look made.
    QFile::remove(dir.filePath(output));
    const VeltcRun run = dir.run(args);
    // An empty beginning marks a refused row. It needs a branch of its own because startsWith with
    // an empty value would be true for any file.
    if (begins.isEmpty()) {
        QCOMPARE(run.exitCode, 2);
        // The text stops at the dot, so the list of accepted endings can change without breaking
        // the row. The name in front ties the message to this output.
        QVERIFY2(run.err.contains(output + QStringLiteral(": a name that ends in .")), qPrintable(run.err));
        // The refusal must come before the output is created: not even an empty file may be left.
        QVERIFY(!QFile::exists(dir.filePath(output)));
        return;
    }
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(velt::test::ReadBytes(dir.filePath(output)).startsWith(begins), qPrintable(output));
}

// A name the shell gives is opened whatever its bytes, and shown escaped.
void TestVeltcCommandLine::namesThatAreNotUtf8()
{
    // Joined as bytes, because a QString cannot hold 0xFF 0xFE as a file name and give the same
    // bytes back.
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + NotUtf8;
    {
        // Opened with the system call, since QFile takes its name as a QString. The braces around
        // it end the life of the descriptor's name before veltc reads the file.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, Square.constData(), size_t(Square.size())), ssize_t(Square.size()));
        ::close(fd);
    }
    // printf takes bytes in octal: 377 is 0xFF and 376 is 0xFE, the same as in NotUtf8. The
    // doubled backslash leaves one for the shell, and the double quotes around $(...) keep the
    // name a single argument.
    const VeltcRun check = RunShell(dir.path(), "\"$VELTC\" check \"$(printf 'bin\\377\\376.vlt')\"");
    QCOMPARE(check.err, QString());
    QCOMPARE(check.exitCode, 0);

    // This file is not created, so that the message has to show its name: the byte 0xFF appears as
    // the four characters \xff.
    const VeltcRun missing = RunShell(dir.path(), "\"$VELTC\" list \"$(printf 'gone\\377.vlt')\"");
    QCOMPARE(missing.err,
             QStringLiteral("veltc: Cannot open file gone\\xff.vlt: No such file or directory\n"));
    QCOMPARE(missing.exitCode, 2);

    // The table shows the name escaped as well. The line break in front of it in the comparison
    // makes sure that the name begins a row of the table.
    const VeltcRun report =
        RunShell(dir.path(), "\"$VELTC\" report \"$(printf 'bin\\377\\376.vlt')\" --csv - -q");
    QCOMPARE(report.exitCode, 0);
    QVERIFY2(report.out.contains(QStringLiteral("\r\nbin\\xff\\xfe.vlt,passed,")), qPrintable(report.out));

    // Written too: the picture lands under the very bytes given.
    const VeltcRun draw = RunShell(
        dir.path(), "\"$VELTC\" draw square.vlt -o \"$(printf 'pic\\377.png')\" && test -s \"$(printf "
                    "'pic\\377.png')\"");
    QCOMPARE(draw.err, QString());
    QCOMPARE(draw.exitCode, 0);
}

void TestVeltcCommandLine::helpDescribesEveryOption_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("options");  // each must stand at a line's start with what it does

    QTest::newRow("check") << "check" << QStringList{"FILE"};
    // The options are written with their arguments, just as the help must print them. Options that
    // the help has beyond a row's list do no harm, so a row needs changing only when one of its
    // own is renamed or removed.
    QTest::newRow("draw") << "draw" << QStringList{"-o OUT.png",
                                                   "--cells N",
                                                   "--fit",
                                                   "--robot tobo1|tobo2",
                                                   "--calibration A,B,C,D",
                                                   "--battery MV",
                                                   "--max-moves N"};
    QTest::newRow("path") << "path" << QStringList{"-o FILE", "--battery MV", "--summary"};
    QTest::newRow("course") << "course"
                            << QStringList{"COURSE", "FILE", "--robot tobo1|tobo2", "--battery MV"};
    QTest::newRow("mat") << "mat" << QStringList{"-o MAT.pdf", "--paper a4|a3|letter", "--single", "-q"};
    QTest::newRow("report") << "report"
                            << QStringList{"-o REPORT.html", "--csv TABLE.csv", "--course COURSE",
                                           "--battery MV", "-q"};
    QTest::newRow("download") << "download" << QStringList{"--slot N", "-q"};
    QTest::newRow("install") << "install" << QStringList{"--slot N", "-q"};
    QTest::newRow("ops") << "ops" << QStringList{"--install tobo1|tobo2", "--lines"};
}

// `veltc COMMAND --help`: the usage, what the command does, then each option with what it does.
void TestVeltcCommandLine::helpDescribesEveryOption()
{
    QFETCH(QString, command);
    QFETCH(QStringList, options);
    const VeltcRun run = dir.run({command, QStringLiteral("--help")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QVERIFY2(run.out.startsWith(QStringLiteral("usage: veltc ") + command), qPrintable(run.out));
    for (const QString &option : options) {
        // Matches a line of two blanks, the option, one or more blanks and a description of at
        // least eleven characters, all on one line. The multiline option lets ^ and $ match at
        // each line. The option is escaped because "tobo1|tobo2" and "OUT.png" hold characters
        // with a meaning of their own in a pattern.
        const QRegularExpression described(QStringLiteral("^  ") + QRegularExpression::escape(option)
                                               + QStringLiteral(" +\\S.{10,}$"),
                                           QRegularExpression::MultilineOption);
        // The whole help text goes into the failure message, so that a misspelled or wrapped line
        // can be seen at once.
        QVERIFY2(run.out.contains(described), qPrintable(option + QStringLiteral(" in:\n") + run.out));
    }
}

// Every option that any command's --help lists is in the manual page.
void TestVeltcCommandLine::manualPageCoversEveryOption()
{
    // The page is read from the source tree, so VELT_SOURCE_DIR must be set when the test runs, or
    // opening fails here.
    QFile page(qEnvironmentVariable("VELT_SOURCE_DIR") + QStringLiteral("/man/veltc.1"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    const VeltcRun usage = dir.run({QStringLiteral("--help")});
    // Takes the commands from veltc's own usage, not from a list kept here, so a new command is
    // covered without a change. From "  veltc check FILE..." the captured word is "check".
    const auto commands =
        QRegularExpression(QStringLiteral("^  veltc ([a-z]+)(?: |$)"), QRegularExpression::MultilineOption)
            .globalMatch(usage.out);
    QStringList missing;
    int seen = 0;
    for (auto match = commands; match.hasNext();) {
        const QString command = match.next().captured(1);
        ++seen;
        // Accepts a command after either of two man macros, .BI with an opening quote or .B.
        if (!manual.contains(QStringLiteral(".BI \"") + command)
            && !manual.contains(QStringLiteral(".B ") + command))
            missing << command;
        const VeltcRun help = dir.run({command, QStringLiteral("--help")});
        // Finds an option of one or two dashes at the start of a help line, followed by a blank or
        // a comma. When a line names two options, only the first is taken.
        auto options = QRegularExpression(QStringLiteral("^  (-[a-z]|--[a-z-]+)[ ,]"),
                                          QRegularExpression::MultilineOption)
                           .globalMatch(help.out);
        while (options.hasNext()) {
            const QString option = options.next().captured(1);
            // The page writes each dash as \-, so --max-moves is looked for as \-\-max\-moves. The
            // search runs over the whole page, not just the part on this command.
            QString roff = option;
            roff.replace(u'-', QStringLiteral("\\-"));
            if (option != QLatin1String("--") && option != QLatin1String("-h") && !manual.contains(roff))
                missing << command + u' ' + option;
        }
    }
    // Guards the loop itself: if the usage changed its layout and the pattern found nothing, the
    // list of missing options would be empty and the test would pass without having looked.
    QVERIFY(seen >= 13);
    // Checked after the loop, so that one failure lists all the gaps together and not just the
    // first.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestVeltcCommandLine::diagnosticsInThePersonsLanguage_data()
{
    QTest::addColumn<QString>("language");  // LANGUAGE
    QTest::addColumn<QString>("locale");    // LC_ALL
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("err");  // its beginning
    QTest::addColumn<QString>("out");  // its beginning

    // Stops after "Fehler : ", so the row depends on the translated word and the position but not
    // on the rest of the message.
    QTest::newRow("German: Fehler") << "de"
                                    << "de_DE.UTF-8" << QStringList{"check", "jump.vlt"}
                                    << "jump.vlt:1:12: Fehler : "
                                    << "";
    QTest::newRow("LC_ALL=C: Error") << ""
                                     << "C" << QStringList{"check", "jump.vlt"}
                                     << "jump.vlt:1:12: Error : Code error\n"
                                     << "";
    // LANGUAGE ranks above the locale when a translation is chosen, so English must win although
    // LC_ALL is German.
    QTest::newRow("LANGUAGE=en beside a German locale: Error")
        << "en"
        << "de_DE.UTF-8" << QStringList{"check", "jump.vlt"} << "jump.vlt:1:12: Error : Code error\n"
        << "";
    QTest::newRow("German usage") << "de"
                                  << "de_DE.UTF-8" << QStringList{"list"}
                                  << "veltc list: eine Programmdatei erwartet\nAufruf: veltc list DATEI\n"
                                  << "";
    QTest::newRow("German help") << "de"
                                 << "de_DE.UTF-8" << QStringList{"download", "--help"} << ""
                                 << "Aufruf: veltc download DATEI [--slot N] [--run] [-q]\n\nEin Programm ";
    // This row and the next three test the plural forms: one program against two, in both
    // languages. jump.vlt is the faulty one, so the second count goes from 0 to 1.
    QTest::newRow("one, in English") << "en"
                                     << "C.UTF-8" << QStringList{"report", "square.vlt", "-o", "one.html"}
                                     << ""
                                     << "one.html: 1 program, 0 faulty\n";
    QTest::newRow("two, in English") << "en"
                                     << "C.UTF-8"
                                     << QStringList{"report", "square.vlt", "jump.vlt", "-o", "two.html"}
                                     << ""
                                     << "two.html: 2 programs, 1 faulty\n";
    QTest::newRow("one, in German") << "de"
                                    << "de_DE.UTF-8" << QStringList{"report", "square.vlt", "-o", "eins.html"}
                                    << ""
                                    << "eins.html: 1 Programm, 0 fehlerhaft\n";
    QTest::newRow("two, in German") << "de"
                                    << "de_DE.UTF-8"
                                    << QStringList{"report", "square.vlt", "jump.vlt", "-o", "zwei.html"}
                                    << ""
                                    << "zwei.html: 2 Programme, 1 fehlerhaft\n";
}

void TestVeltcCommandLine::diagnosticsInThePersonsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QStringList, args);
    QFETCH(QString, err);
    QFETCH(QString, out);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both variables are set in each row, so the settings of whoever runs the test cannot decide
    // the language. LC_ALL outranks LANG and the single LC_ variables.
    env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QStringLiteral("LC_ALL"), locale);
    const VeltcRun run = dir.run(args, env);
    // In the help and report rows the expected error text is empty, which Begins takes as a demand
    // for silence: a warning about the locale would fail the row.
    QVERIFY2(Begins(run.err, err), qPrintable(run.err));
    QVERIFY2(Begins(run.out, out), qPrintable(run.out));
}

// Gives the test a QCoreApplication without a GUI, enough for QProcess and usable on a machine
// without a display.
QTEST_GUILESS_MAIN(TestVeltcCommandLine)
#include "tst_veltc_command_line.moc"
