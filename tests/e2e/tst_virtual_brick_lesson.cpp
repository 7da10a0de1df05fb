// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"
#include "virtual_brick_process.h"

#include <QFileInfo>
#include <QtTest>

#include <cmath>

// velt-brick as VELT's lesson uses it, with veltc doing what the window does: the memory kept
// while the brick is switched off and on (--memory), the robot that follows the main program
// installed, the course that follows the file VELT writes (--follow-course), and a Download that
// starts the program (veltc download --run).

namespace {

const QByteArray Square = "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *\r\n";

// A folder with the square, a brick of its own and veltc run against it.
struct Lesson {
    VeltcFolder folder;
    VirtualBrickProcess brick{folder.filePath(QStringLiteral("brick"))};

    bool start(const QStringList &options)
    {
        return folder.write({{QStringLiteral("square.vlt"), Square}})
            && brick.start(QStringList{"--speed", "0"} + options);
    }
    // veltc with these arguments against the brick; its output when it failed.
    QString veltc(const QStringList &args)
    {
        const VeltcRun run = folder.run(args, brick.veltcEnvironment());
        return run.exitCode == 0 ? QString() : args.join(u' ') + QStringLiteral(": ") + run.out + run.err;
    }
    // The status line that begins with the prefix.
    QString status(const QString &prefix)
    {
        for (const QString &line :
             brick.ask(QStringLiteral("status"), QStringLiteral("walls on the floor:"))) {
            if (line.startsWith(prefix))
                return line;
        }
        return {};
    }
};

}  // namespace

class TestVirtualBrickLesson : public QObject {
    Q_OBJECT
private slots:
    void memoryOutlivesASwitchOff();
    void memoryGoesWithTheProgramItServed();
    void robotFollowsTheMainProgram_data();
    void robotFollowsTheMainProgram();
    void courseFollowsItsFile();
    void downloadAndRun();
};

// Ended and started again with the same memory (VELT's window closed and opened), the brick holds
// the main program and the calibration it held.
void TestVirtualBrickLesson::memoryOutlivesASwitchOff()
{
    Lesson lesson;
    const QString memory = lesson.folder.filePath(QStringLiteral("memory"));
    QVERIFY(lesson.start({"--memory", memory}));
    QCOMPARE(lesson.veltc({"install", "tobo2", "--slot", "2"}), QString());
    QCOMPARE(lesson.veltc({"params", "--set", "50,90,30,24"}), QString());
    QVERIFY(lesson.brick.stop());
    QVERIFY(QFileInfo::exists(memory));

    VirtualBrickProcess again(lesson.folder.filePath(QStringLiteral("brick")));
    QVERIFY(again.start({"--speed", "0", "--memory", memory}));
    const QString listing = again.ask(QStringLiteral("list"), QStringLiteral("program memory:")).join(u'\n');
    QVERIFY2(listing.contains(QLatin1String("slot 2 (selected): task 0 (12 bytes)")), qPrintable(listing));
    QCOMPARE(again.variables().value(5), 24);
    QVERIFY(again.runToEnd(2, VirtualBrickProcess::FullSpeedRunMilliseconds));
}

// The memory and the course belong to one run of the program the brick serves (--while-pid): they
// go with it, also when it could not take them away itself (killed).
void TestVirtualBrickLesson::memoryGoesWithTheProgramItServed()
{
    QProcess served;
    served.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(served.waitForStarted());
    Lesson lesson;
    const QString memory = lesson.folder.filePath(QStringLiteral("memory"));
    const QString course = lesson.folder.filePath(QStringLiteral("course.VCOURSE"));
    QVERIFY(lesson.folder.write({{"course.VCOURSE", "floor 300 200\nstart 50 40 0\n"}}));
    QVERIFY(lesson.start(
        {"--memory", memory, "--follow-course", course, "--while-pid", QString::number(served.processId())}));
    QCOMPARE(lesson.veltc({"install", "tobo1"}), QString());
    served.kill();
    QVERIFY(served.waitForFinished());
    QVERIFY(lesson.brick.process().waitForFinished(VirtualBrickProcess::StartMilliseconds));
    QVERIFY(!QFileInfo::exists(memory));
    QVERIFY(!QFileInfo::exists(course));
}

void TestVirtualBrickLesson::robotFollowsTheMainProgram_data()
{
    QTest::addColumn<QStringList>("robot");  // velt-brick's options
    QTest::addColumn<QString>("model");      // installed
    QTest::addColumn<QString>("built");      // the status line after the install

    QTest::newRow("Tobo 1's robot, Tobo 2's program") << QStringList{"--robot", "tobo1"} << "tobo2"
                                                      << "robot built as Tobo 2's";
    QTest::newRow("Tobo 2's robot, Tobo 1's program") << QStringList{"--robot", "tobo2"} << "tobo1"
                                                      << "robot built as Tobo 1's";
    QTest::newRow("on a weak battery") << QStringList{"--robot", "tobo1", "--battery", "7500"} << "tobo2"
                                       << "robot built as Tobo 2's";
    // A robot a teacher built otherwise on purpose stays as it is.
    QTest::newRow("a robot of its own") << QStringList{"--robot", "tobo1", "--drive-time", "60"} << "tobo2"
                                        << "robot built by its own settings";
}

// The square drives as a square once the robot is the installed model's.
void TestVirtualBrickLesson::robotFollowsTheMainProgram()
{
    QFETCH(QStringList, robot);
    QFETCH(QString, model);
    QFETCH(QString, built);
    Lesson lesson;
    QVERIFY(lesson.start(robot));
    QCOMPARE(lesson.veltc({"install", model, "--slot", "3"}), QString());
    QCOMPARE(lesson.veltc({"download", "square.vlt", "--slot", "3"}), QString());
    QCOMPARE(lesson.status(QStringLiteral("robot built")), built);
    if (built.endsWith(QLatin1String("own settings")))
        return;
    QVERIFY(lesson.brick.runToEnd(3, VirtualBrickProcess::FullSpeedRunMilliseconds));
    const QList<VirtualBrickProcess::PathPoint> path = lesson.brick.path();
    QVERIFY(!path.isEmpty());
    // Back where it began, within what the battery's slower motors leave of a Tobo 2's impulses.
    QVERIFY2(
        path.last().position.manhattanLength() < 1.0,
        qPrintable(QStringLiteral("%1, %2").arg(path.last().position.x()).arg(path.last().position.y())));
}

// A wall on the floor from the moment VELT's course file holds it, gone when the file goes.
void TestVirtualBrickLesson::courseFollowsItsFile()
{
    Lesson lesson;
    const QString course = lesson.folder.filePath(QStringLiteral("course.VCOURSE"));
    QVERIFY(lesson.start({"--follow-course", course}));
    QCOMPARE(lesson.status(QStringLiteral("walls")), QStringLiteral("walls on the floor: 0"));
    QVERIFY(lesson.folder.write({{"forward.vlt", "FORWARD 100 *\r\n"}}));
    QCOMPARE(lesson.veltc({"install", "tobo1"}), QString());
    QCOMPARE(lesson.veltc({"download", "forward.vlt"}), QString());

    // A wall across the way, 50 cm north of the start.
    QVERIFY(lesson.folder.write({{"course.VCOURSE", "floor 300 200\nstart 50 40 0\nwall 0 90 300 90\n"}}));
    QTRY_COMPARE_WITH_TIMEOUT(lesson.status(QStringLiteral("walls")), QStringLiteral("walls on the floor: 1"),
                              10000);
    QVERIFY(lesson.brick.runToEnd(1, VirtualBrickProcess::FullSpeedRunMilliseconds));
    const QList<VirtualBrickProcess::PathPoint> stopped = lesson.brick.path();
    QVERIFY(!stopped.isEmpty());
    QVERIFY2(std::fabs(stopped.last().position.y() - 50) < 0.1,
             qPrintable(QString::number(stopped.last().position.y())));

    // A course that is no course leaves the floor as it was, and says why.
    const qsizetype before = lesson.brick.mark();
    QVERIFY(lesson.folder.write({{"course.VCOURSE", "floor 300\n"}}));
    QVERIFY(lesson.brick.waitForLine(QStringLiteral("course.VCOURSE:1:"), before, 10000));
    QCOMPARE(lesson.status(QStringLiteral("walls")), QStringLiteral("walls on the floor: 1"));

    QVERIFY(QFile::remove(course));
    QTRY_COMPARE_WITH_TIMEOUT(lesson.status(QStringLiteral("walls")), QStringLiteral("walls on the floor: 0"),
                              10000);
}

// The program starts once its transfer has landed, without a press on the brick's Run.
void TestVirtualBrickLesson::downloadAndRun()
{
    Lesson lesson;
    QVERIFY(lesson.start({}));
    QCOMPARE(lesson.veltc({"install", "tobo1", "--slot", "4"}), QString());
    const qsizetype before = lesson.brick.mark();
    QCOMPARE(lesson.veltc({"download", "square.vlt", "--slot", "4", "--run"}), QString());
    QVERIFY(lesson.brick.waitForLine(QStringLiteral("program  slot 4 started"), before,
                                     VirtualBrickProcess::StartMilliseconds));
    QVERIFY(lesson.brick.waitForLine(QStringLiteral("program  slot 4 ended"), before,
                                     VirtualBrickProcess::FullSpeedRunMilliseconds));
    // Without --run nothing starts.
    const qsizetype later = lesson.brick.mark();
    QCOMPARE(lesson.veltc({"download", "square.vlt", "--slot", "4"}), QString());
    QTest::qWait(500);
    QVERIFY(!lesson.brick.waitForLine(QStringLiteral("started"), later, 0));
}

QTEST_GUILESS_MAIN(TestVirtualBrickLesson)
#include "tst_virtual_brick_lesson.moc"
