// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// velt-brick end to end: the built executable on its pty, with Debian's nqc (a real RCX compiler
// and downloader) as the independent witness that the brick speaks the protocol and runs the
// bytecode as the firmware does.

#include "virtual_brick_process.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {
constexpr int NqcTimeoutMs = 60000;
constexpr int LineTimeoutMs = 20000;

struct Corner {
    double x, y, heading;
};

// velt-brick running in a temporary folder, its link at dir/rcx, as fast as it can run.
class VeltBrick : public VirtualBrickProcess {
public:
    explicit VeltBrick(const QTemporaryDir &dir)
        : VirtualBrickProcess(dir.filePath(QStringLiteral("rcx")))
    {
    }

    bool start(const QStringList &options = {})
    {
        return VirtualBrickProcess::start(QStringList{"--speed", "0"} + options);
    }

    // A line that contains text, printed since the start.
    bool printed(const QString &text) { return waitForLine(text, 0, LineTimeoutMs); }

    QList<Corner> corners()
    {
        QList<Corner> points;
        for (const PathPoint &point : path())
            points << Corner{point.position.x(), point.position.y(), point.heading};
        return points;
    }
};

struct NqcResult {
    int exitCode = -1;
    QString output;
};

// nqc takes its options first, then its actions in order around the file: "-d FILE -run"
// downloads, then runs; "-d -pgm 2 FILE" selects slot 2 before the download.
NqcResult nqc(const QString &link, const QStringList &before, const QString &source, const QStringList &after,
              const QTemporaryDir &dir)
{
    const QString file = dir.filePath(QStringLiteral("program.nqc"));
    QFile f(file);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(source.toUtf8());
    f.close();
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("nqc"), QStringList{"-TRCX", "-S" + link} + before + QStringList{file} + after);
    if (!p.waitForFinished(NqcTimeoutMs))
        p.kill();
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAll())};
}

QMap<int, int> parseVariables(const QString &text)
{
    QMap<int, int> vars;
    for (const QString &pair : text.split(' ', Qt::SkipEmptyParts))
        vars[pair.section('=', 0, 0).toInt()] = pair.section('=', 1).toInt();
    return vars;
}

// The resident set of a process in kB, from /proc; -1 when it cannot be read.
qint64 residentKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression line(QStringLiteral(R"(VmRSS:\s+(\d+) kB)"));
    const auto match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

QString CourseFile(const QString &name)
{
    return qEnvironmentVariable("VELT_SOURCE_DIR") + QStringLiteral("/tests/brick/data/") + name;
}

QList<Corner> parseCorners(const QString &text)
{
    QList<Corner> corners;
    for (const QString &c : text.split(' ', Qt::SkipEmptyParts)) {
        const QStringList v = c.split(',');
        corners << Corner{v[0].toDouble(), v[1].toDouble(), v[2].toDouble()};
    }
    return corners;
}
}  // namespace

class TestVeltBrick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void nqcProgramsRun_data();
    void nqcProgramsRun();
    void downloadsReplacePiecesPerSlot();
    void nqcActions();
    void faultsAsTheWireHasThem();
    void badCourseRefused();
    void linkIsSafe();
    void unknownCommandIsShownPrintable();
    void staleLinkReplaced_data();
    void staleLinkReplaced();
    void deviceCanBeReopened();
    void memoryStaysFlat_data();
    void memoryStaysFlat();
    void badRobotOptions_data();
    void badRobotOptions();
};

void TestVeltBrick::initTestCase()
{
    if (QStandardPaths::findExecutable(QStringLiteral("nqc")).isEmpty())
        QSKIP("nqc is not installed (scripts/install-deps installs it)");
}

void TestVeltBrick::nqcProgramsRun_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("variables");    // "index=value ..."
    QTest::addColumn<QString>("motorEvent");   // a motor event that must have happened, or empty
    QTest::addColumn<QString>("corners");      // "x,y,heading ..." of the path after its start
    QTest::addColumn<double>("degrees");       // tolerance of the headings
    QTest::addColumn<QStringList>("options");  // of velt-brick

    QTest::newRow("tasks, a subroutine, repeat, until") << QStringLiteral(R"(
int a, b, c;
sub bump() { c = c + 1; }
task count() { repeat (5) { b += 2; Wait(5); } }
task main()
{
  start count;
  repeat (3) { bump(); a += 10; Wait(10); }
  until (b >= 10);
}
)") << "0=30 1=10 2=3" << QString() << QString() << 0.0 << QStringList();

    QTest::newRow("while, if/else, 16-bit arithmetic") << QStringLiteral(R"(
int x, y, z, w;
task main()
{
  x = 0; y = 0; z = 0;
  while (x < 7) { x += 1; if (x > 4) y += 1; else z += 1; }
  y *= -3;
  z -= 10;
  w = 32767; w += 1;
}
)") << "0=7 1=-9 2=-6 3=-32768" << QString() << QString()
                                                       << 0.0 << QStringList();

    QTest::newRow("motors and waits drive a square")
        << QStringLiteral(R"(
task main()
{
  SetPower(OUT_A + OUT_C, 3);
  repeat (4) {
    Fwd(OUT_A); Rev(OUT_C); On(OUT_A + OUT_C); Wait(200); Off(OUT_A + OUT_C);
    Rev(OUT_A); Rev(OUT_C); On(OUT_A + OUT_C); Wait(90); Off(OUT_A + OUT_C);
  }
}
)") << QString()
        << "A on fwd 3, C on rev 3"
        << "0,40,0 0,40,90 40,40,90 40,40,180 40,0,180 40,0,270 0,0,270 0,0,360" << 1.0 << QStringList();

    QTest::newRow("rotation sensor and a wait from a variable")
        << QStringLiteral(R"(
int n, t;
task main()
{
  SetSensor(SENSOR_1, SENSOR_ROTATION);
  ClearSensor(SENSOR_1);
  SetPower(OUT_A + OUT_C, 3);
  Fwd(OUT_A); Rev(OUT_C); On(OUT_A + OUT_C);
  until (SENSOR_1 >= 32);
  Off(OUT_A + OUT_C);
  n = SENSOR_1;
  t = 50; Wait(t);
  Rev(OUT_A); On(OUT_A + OUT_C);
  until (SENSOR_1 <= 7);
  Off(OUT_A + OUT_C);
}
)") << "0=32 1=50"
        << "A on rev 3, C on rev 3"
        << "0,10,0 0,10,90"
        // The turn starts a fraction of an impulse past 32, so it may end up to one impulse short.
        // Tobo 2's robot: 32 impulses for 10 cm, 25 for 90 degrees.
        << 90.0 / 25 + 0.5 << QStringList{"--robot", "tobo2"};

    QTest::newRow("a robot calibrated otherwise: 10 cm in 1 s, 40 impulses") << QStringLiteral(R"(
int n;
task main()
{
  SetSensor(SENSOR_1, SENSOR_ROTATION);
  SetPower(OUT_A + OUT_C, 3);
  Fwd(OUT_A); Rev(OUT_C); On(OUT_A + OUT_C);
  Wait(100);
  Off(OUT_A + OUT_C);
  n = SENSOR_1;
}
)") << "0=40" << QString() << "0,10,0" << 0.0 << QStringList{"--drive-time", "100", "--drive-impulses", "40"};

    // The first side's wheels turn their 2 s against the wall, 0.05 cm before it; the other
    // sides are driven in full.
    QTest::newRow("a course's wall stops the robot")
        << QStringLiteral(R"(
task main()
{
  SetPower(OUT_A + OUT_C, 3);
  repeat (4) {
    Fwd(OUT_A); Rev(OUT_C); On(OUT_A + OUT_C); Wait(200); Off(OUT_A + OUT_C);
    Rev(OUT_A); Rev(OUT_C); On(OUT_A + OUT_C); Wait(90); Off(OUT_A + OUT_C);
  }
}
)") << QString()
        << "A on fwd 3, C on rev 3"
        << "0,19.95,0 0,19.95,90 40,19.95,90 40,19.95,180 40,-20.05,180 40,-20.05,270 0,-20.05,270 0,-20.05,360"
        << 1.0 << QStringList{"--course", CourseFile(QStringLiteral("wall_ahead.VCOURSE"))};
}

void TestVeltBrick::nqcProgramsRun()
{
    QFETCH(QString, source);
    QFETCH(QString, variables);
    QFETCH(QString, motorEvent);
    QFETCH(QString, corners);
    QFETCH(double, degrees);
    QFETCH(QStringList, options);

    QTemporaryDir dir;
    VeltBrick brick(dir);
    QVERIFY(brick.start(options));
    const NqcResult result = nqc(brick.linkPath(), {"-d"}, source, {"-run"}, dir);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    QVERIFY(brick.printed(QStringLiteral("program  slot 1 ended")));

    const QMap<int, int> vars = brick.variables();
    const QMap<int, int> expected = parseVariables(variables);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(vars.value(it.key(), 99999), it.value());
    if (!motorEvent.isEmpty())
        QVERIFY(brick.printed(QStringLiteral("motor  ") + motorEvent));
    if (!corners.isEmpty()) {
        const QList<Corner> want = parseCorners(corners);
        const QList<Corner> path = brick.corners();
        QCOMPARE(path.size(), want.size() + 1);
        for (int i = 0; i < want.size(); ++i) {
            const Corner &at = path[i + 1];
            const QString where =
                QStringLiteral("corner %1 at %2, %3, heading %4").arg(i).arg(at.x).arg(at.y).arg(at.heading);
            QVERIFY2(std::abs(at.x - want[i].x) <= 0.5 && std::abs(at.y - want[i].y) <= 0.5,
                     qPrintable(where));
            QVERIFY2(std::abs(at.heading - want[i].heading) <= degrees, qPrintable(where));
        }
    }
}

void TestVeltBrick::downloadsReplacePiecesPerSlot()
{
    QTemporaryDir dir;
    VeltBrick brick(dir);
    QVERIFY(brick.start());
    // Slot 1 gets a program that is then replaced; slot 2 its own. Each nqc run opens and
    // closes the device anew.
    QCOMPARE(nqc(brick.linkPath(), {"-d"}, "int v; task main() { v = 1; }", {}, dir).exitCode, 0);
    QCOMPARE(nqc(brick.linkPath(), {"-d"}, "int v; task main() { v = 11; v += 100; }", {}, dir).exitCode, 0);
    QCOMPARE(nqc(brick.linkPath(), {"-d", "-pgm", "2"}, "int v; task main() { v = 2; }", {}, dir).exitCode,
             0);

    const QStringList listing = brick.ask("list", QStringLiteral("program memory"));
    QVERIFY2(listing.filter(QRegularExpression(QStringLiteral(R"(^slot 1: task 0 \(\d+ bytes\)$)"))).size()
                 == 1,
             qPrintable(listing.join('\n')));
    QVERIFY2(
        listing.filter(QRegularExpression(QStringLiteral(R"(^slot 2 \(selected\): task 0 \(\d+ bytes\)$)")))
                .size()
            == 1,
        qPrintable(listing.join('\n')));

    brick.ask("run 1", QStringLiteral("program  slot 1 ended"));
    QCOMPARE(brick.variables().value(0), 111);
    brick.ask("run 2", QStringLiteral("program  slot 2 ended"));
    QCOMPARE(brick.variables().value(0), 2);
    const QStringList disassembly = brick.ask("disasm 2", QStringLiteral("set      var[0], 2"));
    QVERIFY2(!disassembly.isEmpty() && disassembly.first().startsWith(QLatin1String("slot 2 task 0,")),
             qPrintable(disassembly.join('\n')));
}

void TestVeltBrick::nqcActions()
{
    QTemporaryDir dir;
    VeltBrick brick(dir);
    QVERIFY(brick.start());
    QCOMPARE(nqc(brick.linkPath(), {"-d"}, "int v; task main() { v = 1; }", {}, dir).exitCode, 0);
    // -clear empties every slot (and leaves slot 5 selected); -sleep, -far and -watch are
    // answered; -msg sets the message that a program reads.
    for (const QStringList &action : {QStringList{"-clear"}, QStringList{"-sleep", "5"}, QStringList{"-far"},
                                      QStringList{"-watch", "now"}, QStringList{"-msg", "7"}}) {
        QProcess p;
        p.start(QStringLiteral("nqc"), QStringList{"-TRCX", "-S" + brick.linkPath()} + action);
        QVERIFY(p.waitForFinished(NqcTimeoutMs));
        QVERIFY2(p.exitCode() == 0, qPrintable(action.join(' ') + ": " + p.readAll()));
    }
    QCOMPARE(brick.ask("list", QStringLiteral("program memory")).filter(QStringLiteral(": empty")).size(), 5);
    QCOMPARE(nqc(brick.linkPath(), {"-d"}, "int v; task main() { v = Message(); }", {"-run"}, dir).exitCode,
             0);
    QVERIFY(brick.printed(QStringLiteral("program  slot 5 ended")));
    QCOMPARE(brick.variables().value(0), 7);
}

void TestVeltBrick::faultsAsTheWireHasThem()
{
    const QString program = QStringLiteral("int v; task main() { v = 5; }");
    {
        // Lost and damaged bytes: nqc's retries get the program through.
        QTemporaryDir dir;
        VeltBrick brick(dir);
        QVERIFY(brick.start({"--loss", "0.01", "--corrupt", "0.01", "--seed", "4"}));
        const NqcResult result = nqc(brick.linkPath(), {"-d"}, program, {"-run"}, dir);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
        QVERIFY(brick.printed(QStringLiteral("program  slot 1 ended")));
        QCOMPARE(brick.variables().value(0), 5);
    }
    {
        // A brick with its ROM alone answers nqc's alive and versions but takes no download. The
        // row waits out nqc's own timeouts, so it is the only one of its kind: a brick that does
        // not answer at all is the link tests' (tst_link) to show.
        QTemporaryDir dir;
        VeltBrick brick(dir);
        QVERIFY(brick.start({QStringLiteral("--no-firmware")}));
        const NqcResult result = nqc(brick.linkPath(), {"-d"}, program, {}, dir);
        QVERIFY2(result.exitCode != 0, qPrintable(result.output));
        QCOMPARE(brick.ask("list", QStringLiteral("program memory"))
                     .filter(QStringLiteral("slot 1 (selected): empty"))
                     .size(),
                 1);
    }
    {
        // The USB tower does not echo; nqc copes.
        QTemporaryDir dir;
        VeltBrick brick(dir);
        QVERIFY(brick.start({"--no-echo"}));
        QCOMPARE(nqc(brick.linkPath(), {"-d"}, program, {"-run"}, dir).exitCode, 0);
        QVERIFY(brick.printed(QStringLiteral("program  slot 1 ended")));
    }
}

void TestVeltBrick::badCourseRefused()
{
    QProcess refused;
    const QString course = CourseFile(QStringLiteral("start_off_floor.VCOURSE"));
    refused.start(QStringLiteral(VELT_BRICK_EXECUTABLE), {"--course", course});
    QVERIFY(refused.waitForFinished(10000));
    QCOMPARE(refused.exitCode(), 2);
    QCOMPARE(
        QString::fromUtf8(refused.readAllStandardError()),
        "velt-brick: " + course
            + ":2:1: Error : The start is off the floor (300 x 200 cm)\nstart 400 40 0\n^~~~~~~~~~~~~~\n");
}

void TestVeltBrick::linkIsSafe()
{
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("rcx"));
    {
        QFile file(link);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    QProcess refused;
    refused.start(QStringLiteral(VELT_BRICK_EXECUTABLE), {"--link", link});
    QVERIFY(refused.waitForFinished(10000));
    QCOMPARE(refused.exitCode(), 1);
    QVERIFY(refused.readAllStandardError().contains("not replacing"));
    QFile kept(link);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    kept.remove();

    // A link to a pseudo-terminal left by an earlier run is replaced, and removed on quit.
    QVERIFY(QFile::link(QStringLiteral("/dev/pts/4095"), link));
    {
        VeltBrick brick(dir);
        QVERIFY(brick.start());
        const QString served = QFileInfo(link).symLinkTarget();
        QVERIFY(served.startsWith(QLatin1String("/dev/pts/")) && served != QLatin1String("/dev/pts/4095"));
        QVERIFY(QFileInfo::exists(link));
        // A second brick on the same link would take it from the first: refused.
        QProcess second;
        second.start(QStringLiteral(VELT_BRICK_EXECUTABLE), {"--link", link});
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitCode(), 1);
        QVERIFY(second.readAllStandardError().contains("in use"));
        QCOMPARE(QFileInfo(link).symLinkTarget(), served);
    }
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        QStringList());
}

// Binary on standard input must not reach the terminal as it came: an escape sequence would act.
void TestVeltBrick::unknownCommandIsShownPrintable()
{
    QTemporaryDir dir;
    VeltBrick brick(dir);
    QVERIFY(brick.start());
    brick.process().write(QByteArray("\x01\x1b[2J\\x\xff\xfe\n"));
    QVERIFY(brick.printed(
        QStringLiteral("unknown command \"\\x01\\x1b[2J\\\\x\\ufffd\\ufffd\"; type help for the commands")));
}

// A link that no velt-brick serves any more is taken over by the next one, also when its
// pseudo-terminal number went to another program meanwhile (the next terminal window opened);
// that program's terminal is never touched.
void TestVeltBrick::staleLinkReplaced_data()
{
    QTest::addColumn<int>("signal");  // that ends the first velt-brick; 0: the link is to a terminal
    QTest::addColumn<bool>("linkLeft");

    QTest::newRow("its terminal closed (SIGHUP)") << int(SIGHUP) << false;
    QTest::newRow("killed (SIGKILL)") << int(SIGKILL) << true;
    QTest::newRow("its pseudo-terminal taken by a terminal") << 0 << true;
}

void TestVeltBrick::staleLinkReplaced()
{
    QFETCH(int, signal);
    QFETCH(bool, linkLeft);

    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("rcx"));
    int terminal = -1;
    int shell = -1;  // the terminal's other side, held as a shell would hold it
    termios terminalSettings{};
    if (signal == 0) {
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
        QVERIFY(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
        const QString slave = QString::fromLocal8Bit(::ptsname(terminal));
        shell = ::open(ptsname(terminal), O_RDWR | O_NOCTTY);
        QVERIFY(shell >= 0);
        ::tcgetattr(shell, &terminalSettings);
        QVERIFY(QFile::link(slave, link));
    } else {
        VeltBrick first(dir);
        QVERIFY(first.start());
        ::kill(pid_t(first.process().processId()), signal);
        QVERIFY(first.process().waitForFinished(10000));
    }
    QCOMPARE(QFileInfo(link).isSymLink(), linkLeft);
    QCOMPARE(QFileInfo::exists(dir.filePath(QStringLiteral(".rcx.lock"))), signal == SIGKILL);

    VeltBrick second(dir);
    QVERIFY(second.start());
    const QString served = QFileInfo(link).symLinkTarget();
    QVERIFY(second.lines().first().contains(served));
    // veltc's probe goes to the new brick, and nothing reaches the terminal.
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELT_COM1"), link);
    probe.setProcessEnvironment(env);
    probe.start(QStringLiteral(VELTC_EXECUTABLE), {"probe"});
    QVERIFY(probe.waitForFinished(60000));
    QCOMPARE(probe.exitCode(), 0);
    if (terminal >= 0) {
        char byte;
        QCOMPARE(::read(terminal, &byte, 1), ssize_t(-1));
        QCOMPARE(errno, EAGAIN);
        termios now{};
        ::tcgetattr(shell, &now);
        QCOMPARE(now.c_lflag, terminalSettings.c_lflag);
        QCOMPARE(cfgetospeed(&now), cfgetospeed(&terminalSettings));
        ::close(shell);
        ::close(terminal);
    }
}

// What a long run at full speed keeps growing: the events of a task that plays a sound in a tight
// loop (about 170 MB a second before they were bounded), and input that never ends a line.
void TestVeltBrick::memoryStaysFlat_data()
{
    QTest::addColumn<QString>("source");  // an nqc program to run, or none
    QTest::addColumn<bool>("inputFromZero");

    QTest::newRow("a task that plays sounds without end")
        << QStringLiteral("task main() { while (true) PlaySound(SOUND_CLICK); }") << false;
    QTest::newRow("standard input from /dev/zero") << QString() << true;
}

void TestVeltBrick::memoryStaysFlat()
{
    QFETCH(QString, source);
    QFETCH(bool, inputFromZero);

    QTemporaryDir dir;
    VeltBrick brick(dir);
    if (inputFromZero)
        brick.process().setStandardInputFile(QStringLiteral("/dev/zero"));
    // Quiet: printed events would wait on this test reading them and slow the brick down.
    QVERIFY(brick.start({"--quiet"}));
    if (!source.isEmpty()) {
        const NqcResult result = nqc(brick.linkPath(), {"-d"}, source, {"-run"}, dir);
        QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    }
    QTest::qWait(1000);
    const qint64 before = residentKilobytes(brick.process().processId());
    QTest::qWait(4000);
    const qint64 after = residentKilobytes(brick.process().processId());
    QVERIFY(before > 0 && after > 0);
    QVERIFY2(after - before < 16 * 1024,
             qPrintable(QStringLiteral("%1 kB, then %2 kB").arg(before).arg(after)));
    QCOMPARE(brick.process().state(), QProcess::Running);
    if (inputFromZero)
        brick.process().kill();
}

void TestVeltBrick::badRobotOptions_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("message");
    QTest::newRow("no such robot") << QStringList{"--robot", "tobo3"} << "--robot takes tobo1 or tobo2";
    QTest::newRow("two tracks") << QStringList{"--turn-time", "90", "--turn-impulses", "25"}
                                << "--turn-time and --turn-impulses both set the robot's track";
    QTest::newRow("a time of 0") << QStringList{"--drive-time", "0"} << "need a number above 0";
}

// Nothing is served for options that make no robot: the reason, and exit status 2.
void TestVeltBrick::badRobotOptions()
{
    QFETCH(QStringList, options);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QProcess brick;
    brick.start(qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/velt-brick/velt-brick"),
                QStringList{"--link", dir.filePath("brick")} + options);
    QVERIFY(brick.waitForFinished(10000));
    QCOMPARE(brick.exitCode(), 2);
    const QString err = QString::fromLocal8Bit(brick.readAllStandardError());
    QVERIFY2(err.contains(message), qPrintable(err));
    QVERIFY(!QFileInfo::exists(dir.filePath("brick")));
}

void TestVeltBrick::deviceCanBeReopened()
{
    QTemporaryDir dir;
    VeltBrick brick(dir);
    QVERIFY(brick.start());
    const QByteArray ping = QByteArray::fromHex("55ff0010ef10ef");
    const QByteArray expected = ping + QByteArray::fromHex("55ff00ef10ef10");
    for (int round = 0; round < 3; ++round) {
        const int fd = ::open(QFile::encodeName(brick.linkPath()).constData(), O_RDWR | O_NOCTTY);
        QVERIFY(fd >= 0);
        termios raw{};
        ::tcgetattr(fd, &raw);
        ::cfmakeraw(&raw);
        ::tcsetattr(fd, TCSANOW, &raw);
        ::tcflush(fd, TCIFLUSH);
        QCOMPARE(::write(fd, ping.constData(), size_t(ping.size())), ssize_t(ping.size()));
        QByteArray heard;
        QElapsedTimer clock;
        clock.start();
        while (heard.size() < expected.size() && clock.elapsed() < 10000) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 100) > 0) {
                char buffer[64];
                const ssize_t n = ::read(fd, buffer, sizeof buffer);
                if (n > 0)
                    heard.append(buffer, int(n));
            }
        }
        ::close(fd);
        QCOMPARE(heard, expected);
    }
}

QTEST_GUILESS_MAIN(TestVeltBrick)
#include "tst_velt_brick.moc"
