// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "start_up.h"

#include <QProcess>
#include <QTest>

using namespace velt;
using Action = CommandLine::Action;

// Lets QTest::addColumn() and QFETCH carry the enum in a QVariant. The macro has to stand outside
// every namespace and before the first use of the type there.
Q_DECLARE_METATYPE(CommandLine::Action)

namespace {
// VELT_BINARY_DIR must be set for the test run. Unset it reads as empty, and "app/velt" would
// become "/app/velt" at the root of the file system.
QString builtProgram(const QString &relative)
{
    return qEnvironmentVariable("VELT_BINARY_DIR") + QLatin1Char('/') + relative;
}

// No display at all: what needs none must not open a window.
QProcessEnvironment withoutDisplay()
{
    // The rest of the environment stays, as the programs may need it to start. QT_QPA_PLATFORM
    // goes too: with a value such as offscreen, a window could open without any display and go
    // unnoticed.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1String(name));
    return environment;
}

// The -1 stays when a program does not start, crashes or takes too long, so such a run cannot pass
// for the expected 0 or 2.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(withoutDisplay());
    process.start(builtProgram(program), arguments);
    Run result;
    // waitForFinished() is false both for a program that never started and for one still running
    // after 30 seconds; the latter is killed when process goes out of scope.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// Shared by the tests that hold all three programs to the same behaviour: program is the path
// below the build folder, name is what the program calls itself in its output.
void addProgramRows()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("name");
    QTest::newRow("velt") << QStringLiteral("app/velt") << QStringLiteral("velt");
    QTest::newRow("veltc") << QStringLiteral("veltc/veltc") << QStringLiteral("veltc");
    QTest::newRow("velt-brick") << QStringLiteral("velt-brick/velt-brick") << QStringLiteral("velt-brick");
}
}  // namespace

class TstCommandLine : public QObject {
    Q_OBJECT

private slots:
    void veltReadsItsArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<bool>("virtualBrick");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("nothing") << QStringList{} << Action::Run << false << QString() << QString();
        QTest::newRow("a file") << QStringList{"a.vlt"} << Action::Run << false << "a.vlt" << QString();
        QTest::newRow("the virtual brick")
            << QStringList{"--virtual-brick"} << Action::Run << true << QString() << QString();
        QTest::newRow("the virtual brick and a file")
            << QStringList{"--virtual-brick", "a.vlt"} << Action::Run << true << "a.vlt" << QString();
        QTest::newRow("a file and the virtual brick")
            << QStringList{"a.vlt", "--virtual-brick"} << Action::Run << true << "a.vlt" << QString();
        QTest::newRow("--help") << QStringList{"--help"} << Action::Help << false << QString() << QString();
        QTest::newRow("-h") << QStringList{"-h"} << Action::Help << false << QString() << QString();
        QTest::newRow("--version") << QStringList{"--version"} << Action::Version << false << QString()
                                   << QString();
        // Behind -- an argument is a file name even if it looks like an option, so neither Help
        // here nor the virtual brick in the next row may be chosen.
        QTest::newRow("a file named --help after --")
            << QStringList{"--", "--help"} << Action::Run << false << "--help" << QString();
        QTest::newRow("a file named --virtual-brick after --")
            << QStringList{"--", "--virtual-brick"} << Action::Run << false << "--virtual-brick" << QString();
        // A lone dash has no option letter and is taken as a file name.
        QTest::newRow("a file named -") << QStringList{"-"} << Action::Run << false << "-" << QString();
        QTest::newRow("unknown long option")
            << QStringList{"--bogus"} << Action::Refuse << false << QString() << "unknown option --bogus";
        // Reading stops at the first refusal: a.vlt comes after -x and is not stored, so file
        // stays empty.
        QTest::newRow("unknown short option")
            << QStringList{"-x", "a.vlt"} << Action::Refuse << false << QString() << "unknown option -x";
        // What was read before the refusal is kept, here virtualBrick.
        QTest::newRow("unknown option after the brick")
            << QStringList{"--virtual-brick", "--view"} << Action::Refuse << true << QString()
            << "unknown option --view";
        // The first file stays in place when the second is refused.
        QTest::newRow("two files") << QStringList{"a.vlt", "b.vlt"} << Action::Refuse << false << "a.vlt"
                                   << "one file at a time";
    }

    void veltReadsItsArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(bool, virtualBrick);
        QFETCH(QString, file);
        QFETCH(QString, refusal);
        // Called directly, without starting a program, so each field can be compared. QString() in
        // a row matches a null and an empty string alike.
        const CommandLine line = ReadCommandLine(arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.virtualBrick, virtualBrick);
        QCOMPARE(line.file, file);
        QCOMPARE(line.refusal, refusal);
    }

    void badOptionIsAnsweredAlike_data() { addProgramRows(); }

    void badOptionIsAnsweredAlike()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        const Run result = run(program, {QStringLiteral("--bogus")});
        QCOMPARE(result.exitCode, 2);
        // startsWith() also rules out anything printed ahead of the refusal, such as a complaint
        // about the missing display.
        QVERIFY2(result.err.startsWith(name + QStringLiteral(": unknown option --bogus\nusage:")),
                 qPrintable(result.err));
        QCOMPARE(result.out, QString());
    }

    void helpAndVersionNeedNoWindow_data() { addProgramRows(); }

    void helpAndVersionNeedNoWindow()
    {
        QFETCH(QString, program);
        QFETCH(QString, name);
        const Run help = run(program, {QStringLiteral("--help")});
        QCOMPARE(help.exitCode, 0);
        QVERIFY2(help.out.contains(QStringLiteral("--version")), qPrintable(help.out));
        QCOMPARE(help.err, QString());
        const Run version = run(program, {QStringLiteral("--version")});
        QCOMPARE(version.exitCode, 0);
        // VELT_VERSION is a string literal that the compiler joins with the space and the line
        // end, so the output must be exactly the name, the version and one newline.
        QCOMPARE(version.out, name + QStringLiteral(" " VELT_VERSION "\n"));
        QCOMPARE(version.err, QString());
    }
};

// Makes a QCoreApplication instead of a GUI application, so the test itself needs no display
// either.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_command_line.moc"
