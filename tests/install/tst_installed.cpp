// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// VELT as a school installs it: the install rules into a prefix of their own, the installed velt
// with its virtual brick on an X server with a window manager, the installed veltc reaching that
// brick, and the uninstall.

#include "x11_desktop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

namespace {
// Tests the installed programs from outside, as child processes whose exit codes, output and
// windows are examined. main starts an X desktop first and publishes it through this pointer,
// which the virtual brick test needs for its environment. The test slots share one installation in
// the temporary prefix folder and depend on their order: initTestCase fills it, the middle slots
// run programs from it, and the uninstall slot must come last because it expects the folder to end
// up empty.
X11Desktop *desktop = nullptr;

// The anchors keep the two windows apart: without them the pattern VELT would also match the title
// "VELT virtual brick".
const QString MainTitle = QStringLiteral("^VELT$");
const QString BrickTitle = QStringLiteral("^VELT virtual brick$");
constexpr int WindowTimeout = 20000;  // ms for a window to appear
constexpr int EndTimeout = 10000;     // ms for a process to end
// A stripped velt is 0.6 MB; with its debugging information it is 23 MB.
constexpr qint64 StrippedVeltBytes = 3'000'000;

struct Run {
    int exitCode = -1;  // -1: crashed or did not finish in time
    QString out;
    QString err;
};

// Runs a program to its end and collects its output. If it cannot start, crashes or takes longer
// than 120 seconds, the default Run comes back with exitCode -1 and empty texts, so a caller's
// check for 0 covers these cases too. A process still running at the timeout is killed when the
// QProcess is destroyed. An empty folder means the test's own working directory.
Run runProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
               const QString &folder = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    Run run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// A session bus of the test's own, as a desktop session has one. Without it Qt has one started
// (dbus-launch, where dbus-x11 is installed), and that bus keeps its folder "dbus-1" in the
// runtime folder that VELT and its brick must leave empty. This one keeps its socket and its own
// runtime folder in a folder of its own.
class SessionBus {
public:
    bool start(QString *error)
    {
        if (!folder_.isValid()) {
            *error = QStringLiteral("no folder for the session bus");
            return false;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        daemon_.setProcessEnvironment(environment);
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                       QStringLiteral("--print-address=1"),
                       QStringLiteral("--address=unix:path=") + folder_.filePath(QStringLiteral("bus"))});
        if (!daemon_.waitForStarted(10000)) {
            *error = QStringLiteral("dbus-daemon does not start: ") + daemon_.errorString();
            return false;
        }
        while (!daemon_.canReadLine() && daemon_.state() == QProcess::Running)
            daemon_.waitForReadyRead(1000);
        address_ = QString::fromLocal8Bit(daemon_.readLine()).trimmed();
        if (address_.isEmpty()) {
            *error = QStringLiteral("dbus-daemon gave no address: ")
                   + QString::fromLocal8Bit(daemon_.readAllStandardError());
            return false;
        }
        return true;
    }
    ~SessionBus()
    {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    const QString &address() const { return address_; }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};
SessionBus *sessionBus = nullptr;

Run runCmake(const QStringList &arguments)
{
    return runProgram(qEnvironmentVariable("VELT_CMAKE_COMMAND"), arguments,
                      QProcessEnvironment::systemEnvironment());
}

}  // namespace

class TstInstalled : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots and skips them if it fails, so none of them runs
    // against a half-made installation.
    void initTestCase()
    {
        QVERIFY(prefix.isValid() && home.isValid() && runtime.isValid());
        const Run install = runCmake({QStringLiteral("--install"), qEnvironmentVariable("VELT_BINARY_DIR"),
                                      QStringLiteral("--prefix"), prefix.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
    }

    void programsAreInstalledStripped()
    {
        // QFileInfo gives size 0 for a missing file, so the lower bound also catches a program
        // that was not installed.
        const qint64 size = QFileInfo(installed(QStringLiteral("velt"))).size();
        QVERIFY2(size > 0 && size < StrippedVeltBytes, qPrintable(QString::number(size)));
    }

    void helpAndVersionNeedNoDisplay_data()
    {
        QTest::addColumn<QString>("program");
        for (const char *program : {"velt", "veltc", "velt-brick"})
            QTest::newRow(program) << QString::fromLatin1(program);
    }

    void helpAndVersionNeedNoDisplay()
    {
        QFETCH(QString, program);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With these removed, a program that tried to open a window before handling its options
        // would have no display to connect to.
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        const Run help = runProgram(installed(program), {QStringLiteral("--help")}, environment);
        QCOMPARE(help.exitCode, 0);
        QVERIFY(help.out.contains(QStringLiteral("--version")));
        const Run version = runProgram(installed(program), {QStringLiteral("--version")}, environment);
        QCOMPARE(version.exitCode, 0);
        // The whole output is compared, so any additional line fails the test; for veltc it must
        // be "veltc ", the version and one line break.
        QCOMPARE(version.out, program + QStringLiteral(" " VELT_VERSION "\n"));
    }

    // A pupil's machine without a tower: VELT with the virtual brick, as the desktop entry's
    // second action starts it; the installed veltc installs and downloads through COM1.
    void virtualBrickLivesAsLongAsVelt()
    {
        const QString link = runtime.filePath(QStringLiteral("velt-rcx-%1").arg(getuid()));
        QProcessEnvironment environment = desktop->environmentFor(QProcessEnvironment::systemEnvironment());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), sessionBus->address());
        environment.remove(QStringLiteral("VELT_COM1"));

        QProcess velt;
        velt.setProcessEnvironment(environment);
        velt.setProcessChannelMode(QProcess::MergedChannels);
        velt.start(installed(QStringLiteral("velt")), {QStringLiteral("--virtual-brick")});
        QVERIFY(velt.waitForStarted(EndTimeout));
        const X11Tools tools(environment);
        const QString main = tools.waitForWindow(MainTitle, velt.processId(), WindowTimeout);
        const QString brickWindow = tools.waitForWindow(BrickTitle, 0, WindowTimeout);
        QVERIFY2(!main.isEmpty() && !brickWindow.isEmpty(), velt.readAll().constData());
        const qint64 brick = tools.windowPid(brickWindow);
        QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/exe").arg(brick)).canonicalFilePath(),
                 QFileInfo(installed(QStringLiteral("velt-brick"))).canonicalFilePath());
        QVERIFY(QFileInfo(link).isSymLink());

        QProcessEnvironment veltc = QProcessEnvironment::systemEnvironment();
        veltc.insert(QStringLiteral("VELT_COM1"), link);
        veltc.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        QFile program(home.filePath(QStringLiteral("square.vlt")));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("REPEAT 4 [ FORWARD 10 RIGHT 90 ] *\r\n");
        program.close();
        const Run probe = runProgram(installed(QStringLiteral("veltc")), {QStringLiteral("probe")}, veltc);
        QVERIFY2(probe.exitCode == 0, qPrintable(probe.out + probe.err));
        QVERIFY(probe.out.startsWith(QStringLiteral("COM1 (%1): brick found").arg(link)));
        for (const QStringList &command :
             {QStringList{"install", "tobo1"}, QStringList{"download", "square.vlt"}}) {
            const Run run = runProgram(installed(QStringLiteral("veltc")), command, veltc, home.path());
            QVERIFY2(run.exitCode == 0,
                     qPrintable(command.join(' ') + QLatin1String(": ") + run.out + run.err));
        }
        // The brick reads its commands from VELT's standard input and prints to VELT's output.
        velt.write("run 1\n");
        QVERIFY2(
            WaitUntil([&] { return output(velt).contains(QStringLiteral("program  slot 1 ended")); }, 30000),
            qPrintable(output_));

        QVERIFY(tools.activate(main) && tools.key(QStringLiteral("alt+F4")));
        QVERIFY(velt.waitForFinished(EndTimeout));
        QVERIFY2(WaitUntil([&] { return !ProcessRuns(brick); }, EndTimeout), "the brick outlived VELT");
        // Neither the link nor the brick's lock file beside it (nor a temporary name of the link).
        // Others may keep files there too: a desktop with dbus-x11 starts a session bus for the
        // windows, with its folder dbus-1.
        const QStringList left =
            QDir(runtime.path())
                .entryList({QStringLiteral("*velt-rcx-*")},
                           QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }

    void uninstallLeavesNothingBehind()
    {
        const Run uninstall = runCmake({QStringLiteral("--build"), qEnvironmentVariable("VELT_BINARY_DIR"),
                                        QStringLiteral("--target"), QStringLiteral("uninstall")});
        QVERIFY2(uninstall.exitCode == 0, qPrintable(uninstall.out + uninstall.err));
        const QStringList left =
            QDir(prefix.path())
                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System);
        // Directories are listed too, so even an empty bin folder fails the test.
        QVERIFY2(left.isEmpty(), qPrintable(left.join(' ')));
    }

private:
    QString installed(const QString &program) const
    {
        return QDir(prefix.path()).filePath(QStringLiteral("bin/") + program);
    }
    // Reading drains the process's buffer, so each piece is appended to output_ and the whole text
    // returned; a message that arrives in two halves is still found.
    const QString &output(QProcess &process)
    {
        output_ += QString::fromLocal8Bit(process.readAll());
        return output_;
    }

    QTemporaryDir prefix;
    QTemporaryDir home;
    QTemporaryDir runtime;
    QString output_;
};

int main(int argc, char **argv)
{
    X11Desktop ownDesktop;
    QString error;
    if (!ownDesktop.start(QSize(1280, 1024), &error)) {
        std::fprintf(stderr, "no desktop: %s\n", qPrintable(error));
        return 1;
    }
    desktop = &ownDesktop;
    QCoreApplication app(argc, argv);
    SessionBus bus;
    if (!bus.start(&error)) {
        std::fprintf(stderr, "no session bus: %s\n", qPrintable(error));
        return 1;
    }
    sessionBus = &bus;
    TstInstalled test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_installed.moc"
