// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "SPIRIT.h"
#include "app_error.h"
#include "dialog_answerer.h"
#include "port_map.h"
#include "probe.h"
#include "probe_reason.h"
#include "resident_programs.h"
#include "slot_contents.h"
#include "virtual_brick.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <optional>

#include <unistd.h>

using namespace velt;

namespace {
// The environment variable that decides which device stands behind COM1. The brick sets it when
// turned on and puts the former value back when it ends.
const char *const ComOne = "VELT_COM1";

// A report made up without touching a port, for tests of the words alone. The port's finding and
// the overall result are set from the same kind, so they agree.
rcx::ProbeReport reportOfOnePort(rcx::PortFinding::Kind kind)
{
    rcx::PortFinding finding;
    finding.port = 1;
    finding.device = QStringLiteral("/dev/ttyS0");
    finding.kind = kind;
    rcx::ProbeReport report;
    report.found = kind == rcx::PortFinding::Kind::Found;
    report.ports = {finding};
    return report;
}

bool processRuns(qint64 pid)
{
    // Signal 0 sends nothing and only asks whether the process exists. The pid must be above 0,
    // since kill() takes 0 and negative numbers for groups of processes.
    return pid > 0 && ::kill(pid_t(pid), 0) == 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// What file descriptor 0 of the process is ("pipe:[4711]", "/dev/null").
QString standardInputOf(const QString &process)
{
    char target[256] = {};
    const QByteArray link = QStringLiteral("/proc/%1/fd/0").arg(process).toLocal8Bit();
    // readlink() does not end the text with a zero and returns -1 on failure. The length is
    // therefore passed on, and a failure gives an empty string.
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    return length > 0 ? QString::fromLocal8Bit(target, length) : QString();
}

std::optional<QByteArray> comOne()
{
    // An unset variable and an empty one are kept apart, which qgetenv() alone cannot do. The
    // tests need this to see that "unset" really came back.
    return qEnvironmentVariableIsSet(ComOne) ? std::optional(qgetenv(ComOne)) : std::nullopt;
}

void setComOne(const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(ComOne, *value);
    else
        qunsetenv(ComOne);
}
}  // namespace

// VELT's own virtual brick, started by the window's menu item or --virtual-brick: COM1 is its
// link while it runs, the real ports come back when it ends, whoever ends it.
class TstVirtualBrick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
        // Set before the first brick is made, so the link and the other files go into the test's
        // own folder and a brick the user has running is left alone.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QCOMPARE(VirtualBrick::linkPath(), runtime.filePath(QStringLiteral("velt-rcx-%1").arg(getuid())));
    }

    void onTakesComOneAndOffGivesItBack_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("before");
        QTest::newRow("VELT_COM1 unset") << std::optional<QByteArray>();
        // A value of the user's own must come back as it was. A brick that simply unset the
        // variable would pass the first row and fail here.
        QTest::newRow("VELT_COM1 names a tower") << std::optional<QByteArray>("/dev/ttyUSB7");
    }

    void onTakesComOneAndOffGivesItBack()
    {
        QFETCH(std::optional<QByteArray>, before);
        setComOne(before);
        VirtualBrick brick;
        brick.setOn(true);
        QVERIFY(brick.isOn());
        QVERIFY(brick.action()->isChecked());
        QVERIFY(QFileInfo(VirtualBrick::linkPath()).isSymLink());
        // The ports are looked up through the variable, so this shows that the brick's link has
        // really become COM1.
        QCOMPARE(rcx::DeviceForPort(1), VirtualBrick::linkPath());

        // The window's probe finds it on COM1, and the box's details need no word on turning it on.
        rcx::TSpirit spirit;
        const rcx::ProbeReport report = rcx::DiagnoseBrick(spirit);
        QVERIFY2(report.found, qPrintable(report.detailedText()));
        QCOMPARE(report.brick()->port, 1);
        // With the brick on, even a report that found nothing gets no hint added, as there is
        // nothing to turn on.
        const rcx::ProbeReport nothingFound = reportOfOnePort(rcx::PortFinding::Kind::Silent);
        QCOMPARE(brick.probeDetails(nothingFound), nothingFound.detailedText());

        // Read while the brick runs; after setOn(false) there is no process left to ask for.
        const qint64 pid = brick.processId();
        brick.setOn(false);
        // Checked at once and without waiting: setOn(false) has to return only when the process is
        // gone.
        QVERIFY(!processRuns(pid));
        QVERIFY(!brick.action()->isChecked());
        QVERIFY(!QFileInfo(VirtualBrick::linkPath()).isSymLink());
        QCOMPARE(comOne(), before);
    }

    void standardInputOfItsOwnUnlessAsked_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::newRow("a test's brick: one of its own") << false;
        QTest::newRow("velt's brick, asked: VELT's") << true;
    }

    // The test's standard input is a pipe of its own for the while, so that sharing it shows.
    void standardInputOfItsOwnUnlessAsked()
    {
        QFETCH(bool, asked);
        int pipeEnds[2];
        QCOMPARE(::pipe(pipeEnds), 0);
        // Keeps the real standard input under another number, so that it can be put back after
        // dup2() has laid the pipe over it.
        const int saved = ::dup(STDIN_FILENO);
        QVERIFY(saved >= 0 && ::dup2(pipeEnds[0], STDIN_FILENO) == STDIN_FILENO);
        const QString ours = standardInputOf(QStringLiteral("self"));
        QString theirs;
        {
            // The block ends the brick before standard input is put back and the pipe is closed,
            // so the process never sees its input change.
            VirtualBrick brick;
            if (asked)
                brick.takeCommandsFromStandardInput();
            brick.setOn(true);
            theirs = standardInputOf(QString::number(brick.processId()));
        }
        ::dup2(saved, STDIN_FILENO);
        // Descriptors are closed before the results are compared, because a failing check leaves
        // the function at once and would keep them open.
        for (const int fd : {saved, pipeEnds[0], pipeEnds[1]})
            ::close(fd);
        // Makes sure that the pipe was in place. Otherwise a test started with /dev/null as its
        // input could not tell sharing from not sharing.
        QVERIFY(ours.startsWith(QLatin1String("pipe:")));
        QCOMPARE(theirs, asked ? ours : QStringLiteral("/dev/null"));
    }

    void brickEndingByItselfGivesTheRealPortsBack()
    {
        // As when the pupil closes the brick's window: the brick ends, VELT carries on.
        setComOne(std::nullopt);
        VirtualBrick brick;
        brick.setOn(true);
        // The variable was unset just before, so a value here can only be the brick's, and its
        // going away later means something.
        QVERIFY(comOne().has_value());
        QCOMPARE(::kill(pid_t(brick.processId()), SIGTERM), 0);
        // VELT hears of the process's end through the event loop, which QTRY_VERIFY keeps running.
        // The variable and the menu item may be checked only after that.
        QTRY_VERIFY(!brick.isOn());
        QVERIFY(!brick.action()->isChecked());
        QCOMPARE(comOne(), std::optional<QByteArray>());
        QVERIFY(!QFileInfo(VirtualBrick::linkPath()).isSymLink());
        // It can be turned on again.
        brick.setOn(true);
        QVERIFY(brick.isOn());
    }

    void detailsTellHowToTurnItOnWhenNoBrickWasFound_data()
    {
        QTest::addColumn<bool>("found");
        QTest::addColumn<bool>("hint");
        QTest::newRow("no brick answered") << false << true;
        QTest::newRow("brick found") << true << false;
    }

    void detailsTellHowToTurnItOnWhenNoBrickWasFound()
    {
        QFETCH(bool, found);
        QFETCH(bool, hint);
        VirtualBrick brick;
        const rcx::ProbeReport report =
            reportOfOnePort(found ? rcx::PortFinding::Kind::Found : rcx::PortFinding::Kind::Missing);
        const QString details = brick.probeDetails(report);
        // The hint is added behind the port's details and never takes their place.
        QVERIFY(details.startsWith(report.detailedText()));
        QCOMPARE(details.contains(QStringLiteral("Install > Virtual brick")), hint);
        QCOMPARE(details.contains(QStringLiteral("velt --virtual-brick")), hint);
    }

    void menuChoiceIsRememberedBetweenRuns()
    {
        // Declared before the settings, so it is destroyed after them and the file can still be
        // written when they go.
        QTemporaryDir folder;
        QSettings settings(folder.filePath(QStringLiteral("velt.ini")), QSettings::IniFormat);
        {
            // The end of the block stands for the end of VELT: the brick goes with its object, but
            // the stored choice stays "on".
            VirtualBrick firstRun;
            firstRun.keepSettingsIn(&settings);
            QVERIFY(!firstRun.isOn());
            firstRun.action()->trigger();
            QVERIFY(firstRun.isOn());
        }
        QVERIFY(!QFileInfo(VirtualBrick::linkPath()).isSymLink());
        {
            VirtualBrick secondRun;
            secondRun.keepSettingsIn(&settings);
            // Nothing was clicked in this run: keepSettingsIn() alone read the stored choice and
            // turned the brick on.
            QVERIFY(secondRun.isOn());
            QVERIFY(secondRun.action()->isChecked());
            // Turning it off by the menu is stored as well, unlike the brick's ending with its
            // object, and so the third run starts without one.
            secondRun.action()->trigger();
            QVERIFY(!secondRun.isOn());
        }
        VirtualBrick thirdRun;
        thirdRun.keepSettingsIn(&settings);
        QVERIFY(!thirdRun.isOn());
    }

    void aBrickThatCannotStartIsReported()
    {
        // velt-brick refuses to put its link over a file that is not a link of its own.
        setComOne(std::nullopt);
        // An ordinary empty file in the link's place is enough to make the start fail.
        QFile planted(VirtualBrick::linkPath());
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();
        VirtualBrick brick;
        QString detail;
        try {
            brick.setOn(true);
        } catch (const AppError &error) {
            QCOMPARE(error.message(), QStringLiteral("The virtual brick did not start"));
            detail = error.detail();
        }
        // Taken away before the checks that follow, so that a failure there does not leave the
        // file in the way of the tests after this one.
        QVERIFY(planted.remove());
        // Also fails when setOn() threw nothing, because detail is then still empty.
        QVERIFY2(detail.contains(QStringLiteral("not a link to a pseudo-terminal")), qPrintable(detail));
        QVERIFY(!brick.isOn());
        QVERIFY(!brick.action()->isChecked());
        // A failed start must not leave COM1 pointing at a link that leads nowhere.
        QCOMPARE(comOne(), std::optional<QByteArray>());
    }

    void menuChoiceThatCannotStartIsRememberedAsOff()
    {
        QTemporaryDir folder;
        QSettings settings(folder.filePath(QStringLiteral("velt.ini")), QSettings::IniFormat);
        QFile planted(VirtualBrick::linkPath());
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.close();
        VirtualBrick brick;
        brick.keepSettingsIn(&settings);
        DialogAnswerer answerer;
        // Turned on from the menu, the failure comes as a box and not as an exception, so the
        // answer has to be waiting before the click.
        answerer.answerBox();
        brick.action()->trigger();
        QVERIFY(planted.remove());
        QCOMPARE(answerer.boxTexts(), QStringList{QStringLiteral("The virtual brick did not start.")});
        QVERIFY(!brick.action()->isChecked());
        // Stored as off, or each later start of VELT would try again and meet the same failure.
        QCOMPARE(settings.value(QStringLiteral("virtualBrick/on")).toBool(), false);
    }

    // A real RCX keeps its programs when switched off and on: so does VELT's, by the menu or its
    // window closed, for as long as VELT runs.
    void programsOutliveASwitchOffAndOn_data()
    {
        QTest::addColumn<bool>("byItsWindow");
        QTest::newRow("Install > Virtual brick off and on") << false;
        QTest::newRow("its window closed, then on") << true;
    }

    void programsOutliveASwitchOffAndOn()
    {
        QFETCH(bool, byItsWindow);
        setComOne(std::nullopt);
        VirtualBrick brick;
        brick.setOn(true);
        rcx::TSpirit spirit;
        QVERIFY(rcx::DiagnoseBrick(spirit).found);
        QVERIFY(rcx::RecordInstall(spirit, rcx::RobotModel::Tobo2, 3));
        // RecordInstall() only begins the transfer. Switching the brick off before it is through
        // would test a half-loaded slot.
        QVERIFY(spirit.waitForTransfers(60000));
        if (byItsWindow) {
            QCOMPARE(::kill(pid_t(brick.processId()), SIGTERM), 0);
            QTRY_VERIFY(!brick.isOn());
        } else {
            brick.setOn(false);
        }
        brick.setOn(true);
        // A new connection, since the brick that comes back is another process than the one the
        // first connection spoke to.
        rcx::TSpirit again;
        QVERIFY(rcx::DiagnoseBrick(again).found);
        QCOMPARE(rcx::ReadSlotProgram(again, 3), std::optional(rcx::SlotProgram::Tobo2));
        // An untouched slot still reads as empty, so the memory brings back what was loaded and
        // does not fill the other slot read here.
        QCOMPARE(rcx::ReadSlotProgram(again, 0), std::optional(rcx::SlotProgram::None));
        // Another run of VELT has a brick of its own, empty.
        brick.setOn(false);
        // The memory belongs to the VirtualBrick object, so a second object starts with empty
        // slots. The first is switched off before, as both would use the same link and COM1.
        VirtualBrick nextRun;
        nextRun.setOn(true);
        rcx::TSpirit fresh;
        QVERIFY(rcx::DiagnoseBrick(fresh).found);
        QCOMPARE(rcx::ReadSlotProgram(fresh, 3), std::optional(rcx::SlotProgram::None));
    }

    // A VELT that ends leaves no file of its brick in the runtime folder, the course's and the
    // memory's neither.
    void nothingLeftBehind()
    {
        setComOne(std::nullopt);
        // Hidden entries are listed as well, so a leftover file whose name begins with a dot would
        // be noticed.
        const auto files = [this] {
            return QDir(runtime.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        const QStringList before = files();
        {
            VirtualBrick brick;
            brick.setOn(true);
            brick.showCourse(Course{{}, 300, 200, {{50, 40}, 0}, {}, {}});
            // Shows that there were files to clean up. Without it the comparison below would also
            // pass for a brick that wrote none.
            QVERIFY(files().size() > before.size());
        }
        QCOMPARE(files(), before);
    }

    // The box after a Download that found no brick: once the brick was on and is off, it says so
    // and how to turn it on, not what the serial port behind COM1 showed.
    void aBrickSwitchedOffIsToldSo()
    {
        setComOne(std::nullopt);
        const rcx::ProbeReport silent = reportOfOnePort(rcx::PortFinding::Kind::Silent);
        VirtualBrick brick;
        // A brick that was never on is not spoken of: the reason is what the port showed, word for
        // word.
        QCOMPARE(brick.probeReason(silent), rcx::ClosestReason(silent));
        brick.setOn(true);
        QCOMPARE(brick.probeReason(silent), rcx::ClosestReason(silent));
        QCOMPARE(::kill(pid_t(brick.processId()), SIGTERM), 0);
        // The sentence changes only once VELT has noticed the end, so this wait has to come first.
        QTRY_VERIFY(!brick.isOn());
        QCOMPARE(
            brick.probeReason(silent),
            QStringLiteral("VELT's virtual brick is switched off (its window was closed): Install > Virtual "
                           "brick turns it on again, with its programs."));
        // When another brick answers, the switched-off virtual one does not matter, and the
        // ordinary reason is given again.
        const rcx::ProbeReport found = reportOfOnePort(rcx::PortFinding::Kind::Found);
        QCOMPARE(brick.probeReason(found), rcx::ClosestReason(found));
    }

private:
    // One folder for the whole test program. It is deleted with the test object, after the last
    // brick has gone.
    QTemporaryDir runtime;
};

QTEST_MAIN(TstVirtualBrick)
#include "tst_virtual_brick.moc"
