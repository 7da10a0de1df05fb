// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_fixture.h"
#include "step_runner.h"
#include "unrolled_run.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace velt;

namespace {

const QSize StartArea(228, 294);

// The first n unrolled commands as a program without REPEATs, drawn by the interpreter: the
// picture and the turtle that Test gives up to the n-th command.
void drawPrefix(Surface &surface, const CommandList &list, const QList<Unrolled> &unrolled, int n)
{
    CommandList flat;
    for (int k = 0; k < n; ++k)
        flat.entries[k] = list.entry(unrolled[k].entry);
    flat.CommandCount = n;
    surface.DrawGrid();
    if (n > 0)
        RunCommands(surface, flat, 1, n);
    surface.canvas().end();
}

QStringList passesOf(const StepRun &run)
{
    QStringList passes;
    for (const RepeatPass &r : run.repeats())
        passes << QStringLiteral("%1:%2/%3").arg(r.entry).arg(r.pass).arg(r.passes);
    return passes;
}

QString describe(const Turtle &t)
{
    return QStringLiteral("(%1, %2) heading %3")
        .arg(t.PosX, 0, 'g', 17)
        .arg(t.PosY, 0, 'g', 17)
        .arg(t.Heading);
}

}  // namespace

class TestStepRun : public QObject {
    Q_OBJECT

private slots:
    void eachStepIsTestUpToThatCommand_data();
    void eachStepIsTestUpToThatCommand();
    void emptyBodiesArePassedOver();
    void endsWhenThePictureIsCleared();
    void pauseStepContinueStop();
    void resumedAfterALongPauseKeepsThePace();
    void speedAsTheRobotWithinAFrame_data();
    void speedAsTheRobotWithinAFrame();
};

void TestStepRun::eachStepIsTestUpToThatCommand_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("zoomOuts");

    QTest::newRow("the square") << "FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 *"
                                << 0;
    QTest::newRow("the square as a REPEAT") << "REPEAT 4 [ FORWARD 50 RIGHT 90 ] *" << 0;
    QTest::newRow("nested REPEATs") << "REPEAT 2 [ REPEAT 3 [ FORWARD 10 LEFT 30 ] RIGHT 90 FORWARD 5 ] *"
                                    << 1;
    QTest::newRow("REPEATs side by side at one level")
        << "REPEAT 2 [ FORWARD 10 ] REPEAT 3 [ RIGHT 30 FORWARD 7 ] *" << 0;
    QTest::newRow("a REPEAT without its closing entry repeats to the end")
        << "REPEAT 2 REPEAT 3 [ FORWARD 10 RIGHT 45 ] FORWARD 20 *" << 0;
    QTest::newRow("REPEAT 0 runs 500 times") << "REPEAT 0 [ FORWARD 1 RIGHT 1 ] *" << 2;
    QTest::newRow("MISSION discs") << "MISSION ALPHA FORWARD 30 MISSION gamma RIGHT 90 FORWARD 20 MISSION 7 *"
                                   << 0;
    QTest::newRow("DIRECTION") << "DIRECTION E FORWARD 20 DIRECTION SSW FORWARD 20 DIRECTION -45 FORWARD 20 *"
                               << 0;
    QTest::newRow("numbers in command position do nothing") << "10 20 FORWARD 10 *" << 0;
    QTest::newRow("the pen up and down, a step each")
        << "/ level 2\nREPEAT 3 [ PENUP FORWARD 20 PENDOWN FORWARD 20 RIGHT 120 ] PENUP MISSION BETA *" << 0;
}

void TestStepRun::eachStepIsTestUpToThatCommand()
{
    QFETCH(QString, program);
    QFETCH(int, zoomOuts);
    const auto list = compiled(program);
    QVERIFY(list);
    const QList<Unrolled> unrolled = UnrolledRun(*list).commands();

    Surface stepped;
    prepare(stepped, StartArea, zoomOuts);
    Surface expected;
    prepare(expected, StartArea, zoomOuts);
    StepRun run(stepped, *list);
    QCOMPARE(run.entry(), 0);
    for (int n = 1; n <= unrolled.size(); ++n) {
        QVERIFY2(run.step(), qPrintable(QStringLiteral("step %1").arg(n)));
        QCOMPARE(run.steps(), qint64(n));
        QCOMPARE(run.entry(), unrolled[n - 1].entry);
        QCOMPARE(passesOf(run), unrolled[n - 1].passes);
        drawPrefix(expected, *list, unrolled, n);
        QCOMPARE(describe(stepped.turtle()), describe(expected.turtle()));
        QVERIFY2(stepped.image() == expected.image(),
                 qPrintable(QStringLiteral("picture after step %1").arg(n)));
    }
    QVERIFY(!run.step());
    QVERIFY(run.done());
    QVERIFY(!run.cleared());

    // At the end the picture is the one Test draws in its slices.
    Surface tested;
    prepare(tested, StartArea, zoomOuts);
    DrawPath(tested, *list)->finish();
    QVERIFY(stepped.image() == tested.image());
    QCOMPARE(describe(stepped.turtle()), describe(tested.turtle()));
}

void TestStepRun::emptyBodiesArePassedOver()
{
    // 32767 x 32767 repetitions of nothing would freeze a walk that began every one.
    const auto list = compiled("FORWARD 10 REPEAT 32767 [ REPEAT 32767 [ ] 10 20 ] RIGHT 90 REPEAT 2 [ ] *");
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    StepRun run(s, *list);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(run.step());
    QCOMPARE(run.entry(), 1);
    QVERIFY(run.step());
    QCOMPARE(run.command().Code, QStringLiteral("R"));
    QVERIFY(run.repeats().empty());
    QVERIFY(!run.step());
    QVERIFY(clock.elapsed() < 1000);
}

void TestStepRun::endsWhenThePictureIsCleared()
{
    const auto list = compiled("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *");
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    StepRun run(s, *list);
    QVERIFY(run.step());
    s.zoomOut();
    QVERIFY(!run.step());
    QVERIFY(run.cleared());
    QVERIFY(run.done());
}

void TestStepRun::pauseStepContinueStop()
{
    const auto list = compiled("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *");
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    StepRunner runner;
    runner.setSpeed(StepSpeed::Screen);
    QSignalSpy stepped(&runner, &StepRunner::stepped);
    QSignalSpy finished(&runner, &StepRunner::finished);
    QSignalSpy stopped(&runner, &StepRunner::stopped);
    QSignalSpy paused(&runner, &StepRunner::paused);

    // Started paused, the first command is run at once and the run waits there.
    runner.start(std::make_unique<StepRun>(s, *list), {}, true);
    QVERIFY(runner.isOn());
    QVERIFY(runner.isPaused());
    QCOMPARE(stepped.count(), 1);
    QTest::qWait(100);
    QCOMPARE(stepped.count(), 1);
    runner.stepOnce();
    runner.stepOnce();
    QCOMPARE(stepped.count(), 3);
    QCOMPARE(runner.run()->entry(), 2);  // FORWARD of the second pass
    QCOMPARE(runner.run()->repeats().front().pass, qint64(2));

    // Continued, it goes on by itself; paused again, it stays.
    runner.resume();
    QTRY_VERIFY(stepped.count() >= 5);
    runner.pause();
    QCOMPARE(paused.count(), 1);
    const int at = stepped.count();
    QTest::qWait(100);
    QCOMPARE(stepped.count(), at);
    // A step while running pauses it there.
    runner.resume();
    runner.stepOnce();
    QCOMPARE(stepped.count(), at + 1);
    QVERIFY(runner.isPaused());
    QCOMPARE(paused.count(), 2);

    // Stopped, the picture stays as it is: Test's up to the current command.
    const QImage before = s.image();
    runner.stop();
    QVERIFY(!runner.isOn());
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(s.image() == before);
    runner.stepOnce();
    runner.resume();
    QCOMPARE(stepped.count(), at + 1);

    // Run to its end: finished once, after the last command's time.
    runner.start(std::make_unique<StepRun>(s, *list), {});
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(stepped.count(), at + 1 + 8);
    QVERIFY(!runner.isOn());

    // A cleared picture ends the run as stopped.
    runner.start(std::make_unique<StepRun>(s, *list), {}, true);
    s.moveStart(QPoint(40, 40));
    runner.stepOnce();
    QCOMPARE(stopped.count(), 2);
    QVERIFY(!runner.isOn());
}

// Continued after a pause longer than several commands' time, the run gives the current command
// its whole time again from then on instead of catching up on the pause.
void TestStepRun::resumedAfterALongPauseKeepsThePace()
{
    const auto list = compiled("REPEAT 10 [ FORWARD 10 ] *");
    QVERIFY(list);
    constexpr double CommandMilliseconds = 100;
    constexpr int Early = 10;  // ms a timer may wake before its time, at the most
    Surface s;
    prepare(s, StartArea, 0);
    StepRunner runner;
    runner.setSpeed(StepSpeed::Robot);
    QElapsedTimer sinceResumed;
    QList<qint64> at;
    connect(&runner, &StepRunner::stepped, [&] {
        if (sinceResumed.isValid())
            at << sinceResumed.elapsed();
    });
    runner.start(std::make_unique<StepRun>(s, *list), [](const StepRun &) { return CommandMilliseconds; });
    runner.pause();
    QTest::qWait(int(6 * CommandMilliseconds));
    sinceResumed.start();
    runner.resume();
    QTRY_VERIFY_WITH_TIMEOUT(at.size() >= 3, 5000);
    for (int k = 0; k < 3; ++k)
        QVERIFY2(at[k] >= (k + 1) * CommandMilliseconds - Early,
                 qPrintable(
                     QStringLiteral("command %1 after the pause came %2 ms after it").arg(k + 1).arg(at[k])));
}

void TestStepRun::speedAsTheRobotWithinAFrame_data()
{
    QTest::addColumn<int>("speed");
    QTest::addColumn<double>("factor");
    QTest::newRow("as fast as the robot") << int(StepSpeed::Robot) << 1.0;
    QTest::newRow("2 times") << int(StepSpeed::Twice) << 2.0;
    QTest::newRow("10 times") << int(StepSpeed::TenTimes) << 10.0;
}

void TestStepRun::speedAsTheRobotWithinAFrame()
{
    QFETCH(int, speed);
    QFETCH(double, factor);
    const auto list = compiled("FORWARD 10 RIGHT 90 FORWARD 30 LEFT 45 FORWARD 0 *");
    QVERIFY(list);
    // The robot's time of each command: 10 ms per cm, 4 ms per degree.
    const auto robotTime = [](const StepRun &run) {
        const CommandEntry &e = run.command();
        const double argument = std::abs(e.Argument.toDouble());
        return e.Code == u"F" ? 10 * argument : 4 * argument;
    };
    const QList<double> robot{100, 360, 300, 180, 0};
    constexpr double Frame = 16;

    // A loaded machine may wake a timer late now and then; a runner off its pace is off every
    // time, so the run is measured up to three times.
    QString late;
    for (int attempt = 0; attempt < 3; ++attempt) {
        Surface s;
        prepare(s, StartArea, 0);
        StepRunner runner;
        runner.setSpeed(StepSpeed(speed));
        runner.setFrameMilliseconds(Frame);
        QElapsedTimer clock;
        QList<qint64> at;
        QList<double> planned;
        connect(&runner, &StepRunner::stepped, [&] {
            at << clock.elapsed();
            planned << runner.currentMilliseconds();
        });
        qint64 end = -1;
        connect(&runner, &StepRunner::finished, [&] { end = clock.elapsed(); });
        clock.start();
        runner.start(std::make_unique<StepRun>(s, *list), robotTime);
        QTRY_VERIFY_WITH_TIMEOUT(end >= 0, 5000);

        // Each command stays current for the robot's time at that speed, and at least a frame.
        QCOMPARE(at.size(), robot.size());
        for (int k = 0; k < robot.size(); ++k)
            QCOMPARE(planned[k], std::max(Frame, robot[k] / factor));
        // The pace holds over the whole run: every command begins within a frame of its time,
        // and the run ends within a frame of the sum.
        late.clear();
        double due = 0;
        for (int k = 0; k <= at.size(); ++k) {
            const qint64 when = k < at.size() ? at[k] : end;
            if (std::abs(when - due) > Frame)
                late = QStringLiteral("%1 at %2 ms, due at %3")
                           .arg(k < at.size() ? QStringLiteral("command %1").arg(k + 1)
                                              : QStringLiteral("the end"))
                           .arg(when)
                           .arg(due);
            if (k < at.size())
                due += planned[k];
        }
        if (late.isEmpty())
            break;
    }
    QVERIFY2(late.isEmpty(), qPrintable(late));
}

QTEST_MAIN(TestStepRun)
#include "tst_step_run.moc"
