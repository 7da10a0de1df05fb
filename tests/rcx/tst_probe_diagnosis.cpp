// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// What the probe tells of a port, for each thing that can stand behind it: against velt-brick
// and scripted pseudo-terminals, and as a user who may not open the device.

#include "SPIRIT.h"
#include "probe.h"
#include "scripted_peer.h"
#include "serial_device.h"
#include "virtual_brick_process.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace velt::rcx;
using Kind = PortFinding::Kind;

// Puts a chosen device behind COM1, runs the probe and compares what it reports, down to the exact
// wording. In the table-driven tests a data slot names the setup and the expected texts; the test
// slot builds that device, sets the port variables and then probes, an order the tests need
// because the probe finds its ports through those variables. Most tests call DiagnoseBrick in this
// process; the one about access rights runs veltc as a child so that another user can do the
// probing. The last test leaves ports out and hands one end of a pipe straight to
// UnlikeTheUsbTower.
Q_DECLARE_METATYPE(velt::rcx::PortFinding::Kind)

namespace {
// COM1 is the device under test; COM2 to COM4 name nothing that exists.
void mapPorts(const QString &com1, const QTemporaryDir &dir)
{
    // These changes outlive the test, while the folder they name does not. A test that probes in
    // this process therefore has to call mapPorts again before it does so.
    qputenv("VELT_COM1", com1.toLocal8Bit());
    // Giving all three a path that is never created keeps real devices on the machine out of the
    // result: what the probe finds hangs on COM1 alone.
    for (int port = 2; port <= 4; ++port)
        qputenv(qPrintable(QStringLiteral("VELT_COM%1").arg(port)),
                dir.filePath(QStringLiteral("none")).toLocal8Bit());
}
}  // namespace

// Qt Test runs the slot X_data first and then X once for each row it added. The class holds no
// members, so each run builds its own device and drops it at the end; the port variables are what
// carries over.
class TestProbeDiagnosis : public QObject {
    Q_OBJECT
private slots:
    void eachCase_data();
    void eachCase();
    void aDeviceThisUserMayNotOpen();
    void whatEachPathGetsWritten_data();
    void whatEachPathGetsWritten();
    void devicesThatAreNoTower_data();
    void devicesThatAreNoTower();
    void theTowersTest_data();
    void theTowersTest();
};

void TestProbeDiagnosis::eachCase_data()
{
    // Any other text is split at the spaces into arguments, so "--no-echo --no-answer" becomes two
    // options.
    QTest::addColumn<QString>("setup");  // "missing", "silent pty", or velt-brick's options
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("line");    // COM1's line, after "COM1 (device): "
    // Compared only in rows where a brick answers; the others expect "No brick found" instead.
    QTest::addColumn<QString>("status");  // the status bar's text, after "Brick on COM1"

    QTest::newRow("a missing device")
        << "missing" << Kind::Missing << false << "the device is missing (no tower plugged in there)"
        << "";
    QTest::newRow("a pty on which nobody answers or echoes")
        << "silent pty" << Kind::Silent << false
        << "nothing at all comes back, neither echo nor reply (no tower, or a tower without power)"
        << "";
    QTest::newRow("--no-answer: the tower echoes, no brick answers")
        << "--no-answer" << Kind::EchoOnly << false
        << "the tower answers but no brick does (brick off, too far, or not pointing at the tower)"
        << "";
    // A brick that answers without firmware counts as not found, yet the status bar still names
    // its port and battery.
    QTest::newRow("--no-firmware")
        << "--no-firmware" << Kind::NoFirmware << false
        << "the brick answers but has no firmware: load it with Install > Firmware...; battery 8.9 V"
        << ": no firmware, battery 8.9 V";
    QTest::newRow("--battery 6500") << "--battery 6500" << Kind::Found << true
                                    << "brick found, firmware 3.9, battery 6.5 V (low)"
                                    << ": firmware 3.9, battery 6.5 V, low";
    QTest::newRow("--no-echo, as the USB tower, still works")
        << "--no-echo" << Kind::Found << true << "brick found, firmware 3.9, battery 8.9 V"
        << ": firmware 3.9, battery 8.9 V";
    // With neither echo nor answer the probe has nothing to tell this from the silent pty, so both
    // rows expect the same kind and text.
    QTest::newRow("--no-echo --no-answer: no brick behind the USB tower")
        << "--no-echo --no-answer" << Kind::Silent << false
        << "nothing at all comes back, neither echo nor reply (no tower, or a tower without power)"
        << "";
}

void TestProbeDiagnosis::eachCase()
{
    QFETCH(QString, setup);
    QFETCH(Kind, kind);
    QFETCH(bool, found);
    QFETCH(QString, line);
    QFETCH(QString, status);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Both stay null in the "missing" row. They are declared before spirit and so outlive it: the
    // device is still there while spirit is being destroyed.
    std::unique_ptr<ScriptedPeer> peer;
    std::unique_ptr<VirtualBrickProcess> brick;
    // In the "missing" row nothing is ever made at this path, which is what makes the device
    // missing.
    QString device = dir.filePath(QStringLiteral("brick"));
    if (setup == QLatin1String("silent pty")) {
        peer = std::make_unique<ScriptedPeer>(ScriptedPeer::Role::Silent);
        device = peer->path();
    } else if (setup != QLatin1String("missing")) {
        brick = std::make_unique<VirtualBrickProcess>(device);
        QVERIFY(brick->start(
            setup.split(' ')
            + QStringList{QStringLiteral("--speed"), QStringLiteral("0"), QStringLiteral("--quiet")}));
    }
    mapPorts(device, dir);

    TSpirit spirit;
    const ProbeReport report = DiagnoseBrick(spirit);
    QCOMPARE(report.found, found);
    QCOMPARE(report.ports.size(), 4);
    QCOMPARE(report.ports.first().kind, kind);
    QCOMPARE(report.ports.first().text(), QStringLiteral("COM1 (%1): %2").arg(device, line));
    // Wider than found: for --no-firmware found is false but answered is true, so COM2 to COM4
    // must be NotTried. For --no-answer the search goes on and reaches them, and they come out as
    // Missing.
    const bool answered = kind == Kind::Found || kind == Kind::NoFirmware;
    for (const PortFinding &other : report.ports.mid(1))
        QCOMPARE(other.kind, answered ? Kind::NotTried : Kind::Missing);
    QCOMPARE(report.statusText(),
             answered ? QStringLiteral("Brick on COM1") + status : QStringLiteral("No brick found"));
    // Comparing two truth values checks both ways: the warning must stand at the end for the 6500
    // battery and must not stand there in any other row.
    QCOMPARE(report.detailedText().endsWith(QLatin1String("Tobo 2's rotation sensor may miscount.")),
             setup == QLatin1String("--battery 6500"));
    // A second probe with the same TSpirit has to agree with the first, so the diagnosis must
    // leave the object fit for use.
    QCOMPARE(ProbeBrick(spirit), found);
}

void TestProbeDiagnosis::aDeviceThisUserMayNotOpen()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    VirtualBrickProcess brick(dir.filePath(QStringLiteral("brick")));
    QVERIFY(brick.start({QStringLiteral("--speed"), QStringLiteral("0"), QStringLiteral("--quiet")}));
    // The brick's path is a link; access is decided by the pty behind it, so that is the file
    // whose mode matters. An empty target would mean there is no link to follow.
    const QString pty = QFileInfo(brick.linkPath()).symLinkTarget();
    QVERIFY(!pty.isEmpty());
    // The folder may be entered by anyone: only the device itself is refused.
    QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), 0755) == 0);

    // A copy for the child alone. The inserts replace any VELT_COM values that earlier tests left
    // in this process.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELT_COM1"), brick.linkPath());
    for (int port = 2; port <= 4; ++port)
        env.insert(QStringLiteral("VELT_COM%1").arg(port), dir.filePath(QStringLiteral("none")));
    const QString veltc = qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/veltc/veltc");
    QProcess probe;
    probe.setProcessEnvironment(env);
    if (::geteuid() == 0) {
        // As root every device opens: probe as the user nobody, outside the groups tty and dialout.
        probe.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                     QStringLiteral("--clear-groups"), veltc, QStringLiteral("probe")});
    } else {
        // Mode 0 refuses even the owner. Rights are checked when a file is opened, so the brick,
        // which already runs, keeps its own end.
        QVERIFY(::chmod(QFile::encodeName(pty).constData(), 0) == 0);
        probe.start(veltc, {QStringLiteral("probe")});
    }
    // Also fails when the program could not be started at all, for instance when VELT_BINARY_DIR
    // is not set.
    QVERIFY(probe.waitForFinished(30000));
    const QString output = QString::fromLocal8Bit(probe.readAllStandardOutput());
    QCOMPARE(probe.exitCode(), 1);
    // Compares just the beginning, which is COM1's line; the rest of the output is left unchecked.
    // The child's error output is added to the failure message.
    QVERIFY2(
        output.startsWith(
            QStringLiteral("COM1 (%1): not allowed to open the device. Add yourself to the group dialout "
                           "(sudo usermod -aG dialout $USER), then log out and in again\n")
                .arg(brick.linkPath())),
        qPrintable(output + QString::fromLocal8Bit(probe.readAllStandardError())));
}

void TestProbeDiagnosis::whatEachPathGetsWritten_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("line");  // COM1's line, after "COM1 (path): "
    // True for the pty and for the brick's link, the two rows with a terminal behind the path.
    QTest::addColumn<bool>("written");  // the probe's bytes reached what stands at the path

    // The rows fill in %1 here; the path is put in front later, in the test.
    const QString notSerial =
        QStringLiteral("not a serial device (%1); VELT_COM1 must name the tower's device");
    QTest::newRow("a regular file") << "file" << Kind::NotSerialDevice << notSerial.arg("a regular file")
                                    << false;
    QTest::newRow("a directory") << "directory" << Kind::NotSerialDevice << notSerial.arg("a directory")
                                 << false;
    QTest::newRow("a FIFO") << "fifo" << Kind::NotSerialDevice << notSerial.arg("a FIFO") << false;
    QTest::newRow("a missing path") << "missing" << Kind::Missing
                                    << "the device is missing (no tower plugged in there)" << false;
    QTest::newRow("a pseudo-terminal")
        << "pty" << Kind::Silent
        << "nothing at all comes back, neither echo nor reply (no tower, or a tower without power)" << true;
    QTest::newRow("the virtual brick's link")
        << "brick" << Kind::Found << "brick found, firmware 3.9, battery 8.9 V" << true;
}

// A port variable that names a pupil's program must not get the probe's bytes appended to it.
void TestProbeDiagnosis::whatEachPathGetsWritten()
{
    QFETCH(QString, setup);
    QFETCH(Kind, kind);
    QFETCH(QString, line);
    QFETCH(bool, written);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("port"));
    const QByteArray program("FORWARD 10 *");
    std::unique_ptr<ScriptedPeer> peer;
    std::unique_ptr<VirtualBrickProcess> brick;
    int fifoReader = -1;
    if (setup == QLatin1String("file")) {
        QFile file(path);
        // The file closes at the end of this block, so the program is on disk before the probe
        // looks at the path.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(program) == program.size());
    } else if (setup == QLatin1String("directory")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("port")));
    } else if (setup == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Without O_NONBLOCK this open would wait for a writer. Holding a reader open also means
        // that a writer could open the FIFO, and that its bytes would stay there for the read
        // below.
        fifoReader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
        QVERIFY(fifoReader >= 0);
    } else if (setup == QLatin1String("pty")) {
        peer = std::make_unique<ScriptedPeer>(ScriptedPeer::Role::Silent);
        // The probe is given the link and not the pty's own name, so it has to judge what the link
        // leads to.
        QVERIFY(QFile::link(peer->path(), path));
    } else if (setup == QLatin1String("brick")) {
        brick = std::make_unique<VirtualBrickProcess>(path);
        QVERIFY(brick->start({QStringLiteral("--speed"), QStringLiteral("0"), QStringLiteral("--quiet")}));
    }
    mapPorts(path, dir);

    TSpirit spirit;
    const ProbeReport report = DiagnoseBrick(spirit);
    QCOMPARE(report.ports.first().kind, kind);
    // Passing both values in one arg call keeps a percent sign in the path from being taken for a
    // placeholder.
    QCOMPARE(report.ports.first().text(), QStringLiteral("COM1 (%1): %2").arg(path, line));

    if (setup == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), program);
    } else if (setup == QLatin1String("directory")) {
        QVERIFY(QDir(path).isEmpty());
    } else if (setup == QLatin1String("fifo")) {
        char byte = 0;
        // With no writer and no bytes left the read gives 0, end of file. A byte from the probe
        // would give 1, and a writer still holding the FIFO open would give -1.
        const ssize_t n = ::read(fifoReader, &byte, 1);
        ::close(fifoReader);
        QCOMPARE(n, ssize_t(0));
    } else if (setup == QLatin1String("missing")) {
        // The probe must not create the file it failed to find.
        QVERIFY(!QFileInfo::exists(path));
    } else if (setup == QLatin1String("pty")) {
        // The peer may take in the bytes only after the probe has returned, so the check is
        // repeated for a while.
        QTRY_VERIFY(peer->bytesHeard() > 0);
    }
    // The pty row is written to but stays Silent, so found must be false there; the brick's row
    // alone expects true.
    QCOMPARE(report.found, written && kind == Kind::Found);
}

void TestProbeDiagnosis::devicesThatAreNoTower_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("kind");  // in the line's brackets

    const QString empty = QStringLiteral("a device that reads as empty, as /dev/null does");
    const QString unasked =
        QStringLiteral("a device that gives bytes before it is spoken to, as /dev/zero does");
    QTest::newRow("/dev/null") << "/dev/null" << empty;
    QTest::newRow("/dev/zero") << "/dev/zero" << unasked;
    // Reading /dev/full gives zero bytes just as /dev/zero does; it differs only when written to.
    QTest::newRow("/dev/full") << "/dev/full" << unasked;
    QTest::newRow("/dev/urandom") << "/dev/urandom" << unasked;
}

// A character device that is no tty gets the probe's bytes only when it answers like the USB
// tower; the rest are told as no serial device, before anything is written, and not as silent.
void TestProbeDiagnosis::devicesThatAreNoTower()
{
    QFETCH(QString, device);
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    mapPorts(device, dir);

    TSpirit spirit;
    const ProbeReport report = DiagnoseBrick(spirit);
    QCOMPARE(report.found, false);
    QCOMPARE(report.ports.first().kind, Kind::NotSerialDevice);
    QCOMPARE(report.ports.first().text(),
             QStringLiteral("COM1 (%1): not a serial device (%2); VELT_COM1 must name the tower's device")
                 .arg(device, kind));
}

void TestProbeDiagnosis::theTowersTest_data()
{
    QTest::addColumn<QString>("before");  // what the other end did before the test: nothing, wrote, closed
    QTest::addColumn<QString>("kind");

    QTest::newRow("nothing to read yet, as the tower after its open") << "nothing"
                                                                      << "";
    QTest::newRow("bytes before anything was sent")
        << "wrote"
        << "a device that gives bytes before it is spoken to, as /dev/zero does";
    QTest::newRow("end of file") << "closed"
                                 << "a device that reads as empty, as /dev/null does";
}

// The test that tells the USB tower from other devices, on a pipe that behaves as each does.
void TestProbeDiagnosis::theTowersTest()
{
    QFETCH(QString, before);
    QFETCH(QString, kind);
    int ends[2];
    // O_NONBLOCK lets a read from the empty pipe return at once with an error, where it would
    // otherwise wait for ever in the "nothing" row.
    QCOMPARE(::pipe2(ends, O_NONBLOCK | O_CLOEXEC), 0);
    // The length is given because the one byte sent is itself a zero.
    if (before == QLatin1String("wrote"))
        QCOMPARE(::write(ends[1], "\0", 1), ssize_t(1));
    if (before == QLatin1String("closed")) {
        ::close(ends[1]);
        // Marks the writing end as closed, so that the clean-up below does not close the same
        // number twice.
        ends[1] = -1;
    }
    // In the "nothing" row the writing end must still be open here; once it is closed, the read
    // would see end of file instead of an empty line.
    QCOMPARE(UnlikeTheUsbTower(ends[0]), kind);
    ::close(ends[0]);
    if (ends[1] >= 0)
        ::close(ends[1]);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc file is included after
// it because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestProbeDiagnosis)
#include "tst_probe_diagnosis.moc"
