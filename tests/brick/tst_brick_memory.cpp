// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_fixture.h"
#include "brick_memory.h"
#include "firmware_protocol.h"

#include <QtTest>

// The brick's memory kept beyond its process: what a brick switched off and on again still holds
// (its pieces, variables, selected slot, whether it has its firmware), and what a damaged memory
// file can and cannot put into it.

using namespace velt::brick;
using namespace velt::brick::test;

namespace {

// Stores a piece into the selected slot as a host would: begin the download, one last block.
bool store(Brick &brick, PieceKind kind, int number, const QByteArray &code)
{
    const int opcode =
        kind == PieceKind::Task ? velt::rcx::cmd::BeginTaskDownload : velt::rcx::cmd::BeginSubroutineDownload;
    const auto begun = brick.execute(bytes({opcode, 0, number, 0, int(code.size()), int(code.size()) >> 8}));
    const auto landed = brick.execute(velt::rcx::transferBlockPayload(0, code));
    return begun && begun->at(1) == 0 && landed && landed->at(1) == 0;
}

}  // namespace

class TestBrickMemory : public QObject {
    Q_OBJECT
private slots:
    void aBrickMadeAgainHoldsWhatItHeld();
    void aBrickWithoutFirmwareStaysWithout();
    void aDamagedMemoryPutsInOnlyWhatTheBrickTakes_data();
    void aDamagedMemoryPutsInOnlyWhatTheBrickTakes();
};

void TestBrickMemory::aBrickMadeAgainHoldsWhatItHeld()
{
    Brick before;
    QVERIFY(before.execute(bytes({velt::rcx::cmd::SelectProgram, 1})));
    QVERIFY(store(before, PieceKind::Task, 0, hex("1402020500")));
    QVERIFY(store(before, PieceKind::Subroutine, 4, hex("f6")));
    QVERIFY(before.execute(bytes({velt::rcx::cmd::SelectProgram, 4})));
    QVERIFY(store(before, PieceKind::Task, 9, QByteArray(300, char(0x95))));
    before.firmware().setVariable(2, 50);
    before.firmware().setVariable(31, -32768);
    QVERIFY(before.execute(bytes({velt::rcx::cmd::SelectProgram, 3})));

    Brick after;
    QVERIFY(RestoreMemory(after, MemoryText(before)) > 0);
    for (int slot = 0; slot < velt::rcx::ProgramSlots; ++slot) {
        for (const PieceKind kind : {PieceKind::Task, PieceKind::Subroutine}) {
            for (int n = 0; n < PieceCount(kind); ++n)
                QCOMPARE(after.firmware().piece(slot, kind, n), before.firmware().piece(slot, kind, n));
        }
    }
    QCOMPARE(after.firmware().variables(), before.firmware().variables());
    QCOMPARE(after.firmware().selectedSlot(), 3);
    QCOMPARE(after.firmware().memoryUsed(), 5 + 1 + 300);
    QVERIFY(after.hasFirmware());
}

void TestBrickMemory::aBrickWithoutFirmwareStaysWithout()
{
    BrickSettings romOnly;
    romOnly.firmwareLoaded = false;
    const Brick before(romOnly);
    Brick after;
    QVERIFY(after.hasFirmware());
    QCOMPARE(RestoreMemory(after, MemoryText(before)), 1);
    QVERIFY(!after.hasFirmware());
}

void TestBrickMemory::aDamagedMemoryPutsInOnlyWhatTheBrickTakes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("memoryUsed");  // bytes of program memory afterwards

    const QByteArray heading = "velt-brick memory 1\n";
    const QByteArray select = "9102\n";
    const QByteArray task = "250000000200\n" + velt::rcx::transferBlockPayload(0, hex("1402")).toHex() + '\n';
    QTest::newRow("whole") << heading + select + task << 3 << 2;
    QTest::newRow("no heading: no memory") << select + task << 0 << 0;
    QTest::newRow("another file") << QByteArray("floor 300 200\nstart 50 40 0\n") << 0 << 0;
    QTest::newRow("a line that is no hex") << heading + "91zz\n" + select << 1 << 0;
    QTest::newRow("a request cut short") << heading + "25000000\n" << 0 << 0;
    // A block whose sum does not match is answered with a refusal, and nothing is stored.
    QTest::newRow("a block damaged") << heading + select + "250000000300\n450000030014020000\n" << 3 << 0;
    // The brick's program memory holds 6144 bytes: a larger piece is refused.
    const QByteArray huge(velt::rcx::ProgramMemoryBytes + 1, char(0x95));
    QTest::newRow("past the program memory")
        << heading + select + "25000001" + QByteArray::number(huge.size() & 0xFF, 16).rightJustified(2, '0')
               + QByteArray::number(huge.size() >> 8, 16).rightJustified(2, '0') + '\n'
               + velt::rcx::transferBlockPayload(0, huge).toHex() + '\n'
        << 3 << 0;
}

void TestBrickMemory::aDamagedMemoryPutsInOnlyWhatTheBrickTakes()
{
    QFETCH(QByteArray, text);
    QFETCH(int, taken);
    QFETCH(int, memoryUsed);
    Brick brick;
    QCOMPARE(RestoreMemory(brick, text), taken);
    QCOMPARE(brick.firmware().memoryUsed(), memoryUsed);
}

QTEST_GUILESS_MAIN(TestBrickMemory)
#include "tst_brick_memory.moc"
