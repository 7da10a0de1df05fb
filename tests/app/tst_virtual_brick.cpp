// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "SPIRIT.h"
#include "app_error.h"
#include "dialog_answerer.h"
#include "port_map.h"
#include "probe.h"
#include "virtual_brick.h"

#include <QAction>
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
const char *const ComOne = "VELT_COM1";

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
    return pid > 0 && ::kill(pid_t(pid), 0) == 0 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

// What file descriptor 0 of the process is ("pipe:[4711]", "/dev/null").
QString standardInputOf(const QString &process)
{
    char target[256] = {};
    const QByteArray link = QStringLiteral("/proc/%1/fd/0").arg(process).toLocal8Bit();
    const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
    return length > 0 ? QString::fromLocal8Bit(target, length) : QString();
}

std::optional<QByteArray> comOne()
{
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
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QCOMPARE(VirtualBrick::linkPath(), runtime.filePath(QStringLiteral("velt-rcx-%1").arg(getuid())));
    }

    void onTakesComOneAndOffGivesItBack_data()
    {
        QTest::addColumn<std::optional<QByteArray>>("before");
        QTest::newRow("VELT_COM1 unset") << std::optional<QByteArray>();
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
        QCOMPARE(rcx::DeviceForPort(1), VirtualBrick::linkPath());

        // The window's probe finds it on COM1, and the box's details need no word on turning it on.
        rcx::TSpirit spirit;
        const rcx::ProbeReport report = rcx::DiagnoseBrick(spirit);
        QVERIFY2(report.found, qPrintable(report.detailedText()));
        QCOMPARE(report.brick()->port, 1);
        const rcx::ProbeReport nothingFound = reportOfOnePort(rcx::PortFinding::Kind::Silent);
        QCOMPARE(brick.probeDetails(nothingFound), nothingFound.detailedText());

        const qint64 pid = brick.processId();
        brick.setOn(false);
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
        const int saved = ::dup(STDIN_FILENO);
        QVERIFY(saved >= 0 && ::dup2(pipeEnds[0], STDIN_FILENO) == STDIN_FILENO);
        const QString ours = standardInputOf(QStringLiteral("self"));
        QString theirs;
        {
            VirtualBrick brick;
            if (asked)
                brick.takeCommandsFromStandardInput();
            brick.setOn(true);
            theirs = standardInputOf(QString::number(brick.processId()));
        }
        ::dup2(saved, STDIN_FILENO);
        for (const int fd : {saved, pipeEnds[0], pipeEnds[1]})
            ::close(fd);
        QVERIFY(ours.startsWith(QLatin1String("pipe:")));
        QCOMPARE(theirs, asked ? ours : QStringLiteral("/dev/null"));
    }

    void brickEndingByItselfGivesTheRealPortsBack()
    {
        // As when the pupil closes the brick's window: the brick ends, VELT carries on.
        setComOne(std::nullopt);
        VirtualBrick brick;
        brick.setOn(true);
        QVERIFY(comOne().has_value());
        QCOMPARE(::kill(pid_t(brick.processId()), SIGTERM), 0);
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
        QVERIFY(details.startsWith(report.detailedText()));
        QCOMPARE(details.contains(QStringLiteral("Install > Virtual brick")), hint);
        QCOMPARE(details.contains(QStringLiteral("velt --virtual-brick")), hint);
    }

    void menuChoiceIsRememberedBetweenRuns()
    {
        QTemporaryDir folder;
        QSettings settings(folder.filePath(QStringLiteral("velt.ini")), QSettings::IniFormat);
        {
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
            QVERIFY(secondRun.isOn());
            QVERIFY(secondRun.action()->isChecked());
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
        QVERIFY(planted.remove());
        QVERIFY2(detail.contains(QStringLiteral("not a link to a pseudo-terminal")), qPrintable(detail));
        QVERIFY(!brick.isOn());
        QVERIFY(!brick.action()->isChecked());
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
        answerer.answerBox();
        brick.action()->trigger();
        QVERIFY(planted.remove());
        QCOMPARE(answerer.boxTexts(), QStringList{QStringLiteral("The virtual brick did not start.")});
        QVERIFY(!brick.action()->isChecked());
        QCOMPARE(settings.value(QStringLiteral("virtualBrick/on")).toBool(), false);
    }

private:
    QTemporaryDir runtime;
};

QTEST_MAIN(TstVirtualBrick)
#include "tst_virtual_brick.moc"
