// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// The virtual brick's firmware: instructions at the limits of their encoding and of 16-bit
// arithmetic, loops, tasks side by side, subroutines, waits and timers, program slots.

#include "brick_fixture.h"

#include <QTest>

using namespace velt::brick;
using namespace velt::brick::test;
using namespace velt::rcx;

namespace {
constexpr int Var = src::Variable;
constexpr int Const = src::Constant;

// A task 0 that ran to its end in slot 1; its variables 0..2 and 31 (the filler's).
QList<int> runTask(const QByteArray &code)
{
    Host host;
    if (downloadTask(host, 0, code) != status::Ok)
        return {};
    host.brick.run(0);
    if (!runUntilEnd(host.brick))
        return {};
    const Firmware &fw = host.brick.firmware();
    return {fw.variable(0), fw.variable(1), fw.variable(2), fw.variable(31)};
}

QByteArray countdownLoops(int outer, int inner)
{
    // v1 outer countdown, v2 inner countdown, v0 counts the inner body's runs.
    Assembler a;
    a.set(1, Const, outer);
    const int outerTest = a.here();
    const int outerExit = a.compareNear(rel::GreaterOrEqual, Const, 0, Var, 1);  // exit if 0 >= v1
    a.arith(op::SubVar, 1, Const, 1);
    a.set(2, Const, inner);
    const int innerTest = a.here();
    const int innerExit = a.compareNear(rel::GreaterOrEqual, Const, 0, Var, 2);
    a.arith(op::SubVar, 2, Const, 1);
    a.arith(op::AddVar, 0, Const, 1);
    a.jumpNear(innerTest);
    a.patchNear(innerExit, a.here());
    a.jumpNear(outerTest);
    a.patchNear(outerExit, a.here());
    return a.code;
}

// Hardware loop counters nested as deep as counts is long, outermost first; v0 counts the
// innermost body's runs. Levels alternate between the near and the far loop step.
void nestLoopCounters(Assembler &a, const QList<int> &counts, int level = 0)
{
    if (level == counts.size()) {
        a.arith(op::AddVar, 0, Const, 1);
        return;
    }
    const bool near = level % 2 == 0;
    a.byte(op::SetLoopCounter).byte(Const).byte(counts[level]);
    const int step = a.here();
    if (near)
        a.byte(op::DecLoopNear).byte(0);
    else
        a.byte(op::DecLoopFar).word(0);
    nestLoopCounters(a, counts, level + 1);
    a.jumpFar(step);
    if (near)
        a.patchNear(step + 1, a.here());
    else
        a.patchFar(step + 1, a.here());
}

QByteArray loopCounters(const QList<int> &counts)
{
    Assembler a;
    nestLoopCounters(a, counts);
    return a.code;
}
}  // namespace

class TestBrickFirmware : public QObject {
    Q_OBJECT
private slots:
    void instructionsAtLimits_data();
    void instructionsAtLimits();
    void tasksRunSideBySide();
    void eachTaskHasItsOwnReturn();
    void undefinedPiecesAndNestedCalls();
    void waitsAndTimers();
    void slotsAndStarting();
};

void TestBrickFirmware::instructionsAtLimits_data()
{
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<QList<int>>("variables");  // v0, v1, v2, v31 after the run

    auto row = [](const char *name, const Assembler &a, const QList<int> &vars) {
        QTest::newRow(name) << a.code << vars;
    };

    row("32767 + 1 wraps to -32768", Assembler().set(0, Const, 32767).arith(op::AddVar, 0, Const, 1),
        {-32768, 0, 0, 0});
    row("-32768 - 1 wraps to 32767", Assembler().set(0, Const, -32768).arith(op::SubVar, 0, Const, 1),
        {32767, 0, 0, 0});
    row("350 * 100 wraps to -30536", Assembler().set(0, Const, 350).arith(op::MulVar, 0, Const, 100),
        {-30536, 0, 0, 0});
    row("division by zero leaves the variable",
        Assembler()
            .set(0, Const, 7)
            .arith(op::DivVar, 0, Const, 0)
            .set(1, Const, -9)
            .arith(op::DivVar, 1, Var, 2),
        {7, -9, 0, 0});
    row("-7 / 2 truncates towards zero", Assembler().set(0, Const, -7).arith(op::DivVar, 0, Const, 2),
        {-3, 0, 0, 0});
    row("-32768 / -1 wraps to -32768", Assembler().set(0, Const, -32768).arith(op::DivVar, 0, Const, -1),
        {-32768, 0, 0, 0});
    row("abs(-32768) is 32767, abs(-5) is 5",
        Assembler().set(2, Const, -32768).arith(op::AbsVar, 0, Var, 2).arith(op::AbsVar, 1, Const, -5),
        {32767, 5, -32768, 0});
    row("sign of -300, 0 and 9",
        Assembler()
            .arith(op::SgnVar, 0, Const, -300)
            .arith(op::SgnVar, 1, Const, 0)
            .arith(op::SgnVar, 2, Const, 9),
        {-1, 0, 1, 0});

    {
        Assembler a;  // field at 1, target 1 + 127
        a.jumpNear(128).filler(126).set(0, Const, 1);
        row("near jump 127 forward", a, {1, 0, 0, 0});
    }
    {
        Assembler a;  // the near jump at 129 goes back 127 from its field at 130 to 3
        a.jumpFar(129);
        a.set(0, Const, 1).jumpFar(131).filler(118);
        a.jumpNear(3);
        row("near jump 127 backward", a, {1, 0, 0, 0});
    }
    {
        Assembler a;
        a.jumpFar(129).filler(126).set(0, Const, 1);
        row("far jump 128 forward", a, {1, 0, 0, 0});
    }
    {
        Assembler a;  // the far jump at 130 goes back 128 from its field at 131 to 3
        a.jumpFar(130).set(0, Const, 1).jumpFar(133).filler(119).jumpFar(3);
        row("far jump 128 backward", a, {1, 0, 0, 0});
    }
    {
        Assembler a;
        const int field = a.compareNear(rel::Equal, Const, 0, Var, 3);  // 0 == v3: taken
        a.filler(254);
        a.patchNear(field, a.here());
        a.set(0, Const, 1);
        row("compare near branches 255 forward", a, {1, 0, 0, 0});
    }
    {
        Assembler a;  // do { v0 += 1 } while (v0 < 300): branch back while 299 >= v0
        a.arith(op::AddVar, 0, Const, 1);
        const int field = a.compareFar(rel::GreaterOrEqual, Const, 299, Var, 0);
        a.patchFar(field, 0);
        row("compare far branches backward", a, {300, 0, 0, 0});
    }
    {
        Assembler a;  // the four relations, each setting its variable when not taken
        for (int relation : {rel::LessOrEqual, rel::NotEqual}) {
            const int skip = a.compareNear(relation, Const, 5, Var, 3);  // 5 <= 0? 5 != 0!
            a.set(relation == rel::LessOrEqual ? 0 : 1, Const, 1);
            a.patchNear(skip, a.here());
        }
        const int skip = a.compareNear(rel::Equal, Var, 3, src::SensorType, 0);  // 0 == 0
        a.set(2, Const, 1);
        a.patchNear(skip, a.here());
        row("relations <=, != and == between sources", a, {1, 0, 0, 0});
    }
    row("nested countdown loops 3 x 4", Assembler().raw(countdownLoops(3, 4)), {12, 0, 0, 0});
    row("countdown of 0 runs no times", Assembler().raw(countdownLoops(0, 4)), {0, 0, 0, 0});
    row("nested loop counters 3 x 4", Assembler().raw(loopCounters({3, 4})), {12, 0, 0, 0});
    row("loop counter of 0 runs no times", Assembler().raw(loopCounters({0, 4})), {0, 0, 0, 0});
    row("loop counter of 255", Assembler().raw(loopCounters({1, 255})), {255, 0, 0, 0});
    row("four nested loop counters 3 x 2 x 2 x 2", Assembler().raw(loopCounters({3, 2, 2, 2})),
        {24, 0, 0, 0});
    // With only four counters the fifth loop sets the fourth's, and each step after an inner
    // loop has ended counts down the counter below it: 24 runs, not 48.
    row("a fifth nested loop counter reuses the fourth", Assembler().raw(loopCounters({3, 2, 2, 2, 2})),
        {24, 0, 0, 0});
    row("and, or",
        Assembler()
            .set(0, Const, 0x0F0F)
            .arith(op::AndVar, 0, Const, 0x00FF)
            .set(1, Const, 0x0F00)
            .arith(op::OrVar, 1, Const, 0x00F0),
        {0x000F, 0x0FF0, 0, 0});
}

void TestBrickFirmware::instructionsAtLimits()
{
    QFETCH(QByteArray, code);
    QFETCH(QList<int>, variables);
    QCOMPARE(runTask(code), variables);
}

void TestBrickFirmware::tasksRunSideBySide()
{
    Host host;
    // Task 0 starts tasks 1 and 2, each adding 1 to its variable every 1/10 s, ten times.
    auto counter = [](int var) {
        Assembler a;
        a.byte(op::SetLoopCounter).byte(Const).byte(10);
        const int step = a.here();
        a.byte(op::DecLoopNear).byte(0);
        a.wait(10).arith(op::AddVar, var, Const, 1).jumpNear(step);
        a.patchNear(step + 1, a.here());
        return a.code;
    };
    QCOMPARE(downloadTask(host, 1, counter(1)), status::Ok);
    QCOMPARE(downloadTask(host, 2, counter(2)), status::Ok);
    QCOMPARE(downloadTask(host, 0, hex("7101 7102")), status::Ok);
    host.brick.run(0);
    host.brick.advance(550);
    const Firmware &fw = host.brick.firmware();
    QCOMPARE(fw.variable(1), 5);
    QCOMPARE(fw.variable(2), 5);
    QVERIFY(fw.isTaskRunning(1) && fw.isTaskRunning(2) && !fw.isTaskRunning(0));

    host.send(hex("8101"));  // stop task 1: task 2 goes on alone
    QVERIFY(runUntilEnd(host.brick));
    QCOMPARE(fw.variable(1), 5);
    QCOMPARE(fw.variable(2), 10);
    QCOMPARE(host.brick.trace().events(TraceEvent::Kind::Program).last().text,
             QStringLiteral("slot 1 ended"));
    QVERIFY(host.brick.now() >= 1000 && host.brick.now() < 1100);
}

void TestBrickFirmware::eachTaskHasItsOwnReturn()
{
    Host host;
    // Subroutine 0 waits and counts in v3; tasks 1 and 2 call it at the same time and mark
    // their own variable after the return.
    QCOMPARE(downloadSubroutine(host, 0,
                                Assembler().wait(30).arith(op::AddVar, 3, Const, 1).byte(op::Return).code),
             status::Ok);
    QCOMPARE(downloadTask(host, 1, Assembler().byte(op::CallSubroutine).byte(0).set(1, Const, 11).code),
             status::Ok);
    QCOMPARE(
        downloadTask(host, 2, Assembler().wait(10).byte(op::CallSubroutine).byte(0).set(2, Const, 22).code),
        status::Ok);
    QCOMPARE(downloadTask(host, 0, hex("7101 7102")), status::Ok);
    host.brick.run(0);
    QVERIFY(runUntilEnd(host.brick));
    const Firmware &fw = host.brick.firmware();
    QCOMPARE(fw.variable(1), 11);
    QCOMPARE(fw.variable(2), 22);
    QCOMPARE(fw.variable(3), 2);
}

void TestBrickFirmware::undefinedPiecesAndNestedCalls()
{
    Host host;
    // Subroutine 1 calls subroutine 0, which a task's one return address cannot hold: the inner
    // return comes back into subroutine 1, whose own return then stops every task.
    QCOMPARE(downloadSubroutine(host, 0, Assembler().set(5, Const, 5).code), status::Ok);
    QCOMPARE(downloadSubroutine(host, 1, Assembler().byte(op::CallSubroutine).byte(0).set(1, Const, 1).code),
             status::Ok);
    // Task 0 calls an undefined subroutine and starts an undefined task (nothing happens),
    // sets v2, calls subroutine 1, and would set v0 after it.
    QCOMPARE(downloadTask(host, 0,
                          Assembler()
                              .byte(op::CallSubroutine)
                              .byte(7)
                              .byte(op::StartTask)
                              .byte(9)
                              .set(2, Const, 2)
                              .byte(op::CallSubroutine)
                              .byte(1)
                              .set(0, Const, 1)
                              .code),
             status::Ok);
    host.brick.run(0);
    QVERIFY(runUntilEnd(host.brick));
    const Firmware &fw = host.brick.firmware();
    QCOMPARE(fw.variable(2), 2);
    QCOMPARE(fw.variable(5), 5);
    QCOMPARE(fw.variable(1), 1);
    QCOMPARE(fw.variable(0), 0);
    QCOMPARE(host.brick.trace().events(TraceEvent::Kind::Fault).size(), 2);
}

void TestBrickFirmware::waitsAndTimers()
{
    Host host;
    // Wait 1 s, read timer 0 (1/10 s) into v0; wait for v1 = 50 hundredths, read the timer again.
    QCOMPARE(downloadTask(host, 0,
                          Assembler()
                              .wait(100)
                              .set(0, src::Timer, 0)
                              .set(1, Const, 50)
                              .byte(op::Wait)
                              .byte(Var)
                              .word(1)
                              .set(2, src::Timer, 0)
                              .code),
             status::Ok);
    host.brick.run(0);
    const qint64 start = host.brick.now();
    QVERIFY(runUntilEnd(host.brick));
    QCOMPARE(host.brick.firmware().variable(0), 10);
    QCOMPARE(host.brick.firmware().variable(2), 15);
    QVERIFY(host.brick.now() - start >= 1500 && host.brick.now() - start < 1510);
}

void TestBrickFirmware::slotsAndStarting()
{
    Host host;
    const QByteArray endless = Assembler().arith(op::AddVar, 0, Const, 1).wait(1).jumpNear(0).code;
    QCOMPARE(downloadTask(host, 0, endless), status::Ok);
    host.send(hex("9101"));  // slot 2: its own pieces
    QCOMPARE(downloadTask(host, 0, Assembler().set(1, Const, 2).code), status::Ok);
    QVERIFY(!host.brick.firmware().piece(1, PieceKind::Task, 1));

    host.send(hex("9100"));
    host.send(hex("7100"));  // start task 0 of slot 1
    host.brick.advance(100);
    QVERIFY(host.brick.firmware().isRunning());
    QVERIFY(host.brick.firmware().variable(0) > 5);
    host.send(hex("9101"));  // selecting a program stops the running one
    QVERIFY(!host.brick.firmware().isRunning());
    host.brick.pressRun();  // Run starts task 0 of the selected slot 2
    QVERIFY(runUntilEnd(host.brick));
    QCOMPARE(host.brick.firmware().variable(1), 2);
    QCOMPARE(host.send(hex("120800")).value_or(QByteArray()), hex("ed0100"));  // program source: slot index 1
}

QTEST_GUILESS_MAIN(TestBrickFirmware)
#include "tst_brick_firmware.moc"
