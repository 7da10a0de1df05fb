// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "slot_contents.h"

#include <QTest>

using namespace velt::rcx;

Q_DECLARE_METATYPE(velt::rcx::SlotProgram)
Q_DECLARE_METATYPE(velt::rcx::SlotPieces)

namespace {

// A slot as an install of the model leaves it, with the sample task 1.
SlotPieces Installed(int task0, std::array<int, 4> mainSubroutines)
{
    SlotPieces pieces;
    pieces.tasks[0] = task0;
    // The size of task 1 plays no part in recognising the program: the pupil's row replaces it
    // with 700 and still expects Tobo 1.
    pieces.tasks[1] = 66;
    pieces.subroutines[0] = mainSubroutines[0];
    pieces.subroutines[1] = mainSubroutines[1];
    pieces.subroutines[2] = mainSubroutines[2];
    // The fourth number belongs to subroutine 4; subroutine 3 is not part of an install and keeps
    // its default.
    pieces.subroutines[4] = mainSubroutines[3];
    return pieces;
}

}  // namespace

class TestSlotContents : public QObject {
    Q_OBJECT

private slots:
    void mainProgram_data();
    void mainProgram();
};

void TestSlotContents::mainProgram_data()
{
    QTest::addColumn<SlotPieces>("pieces");
    QTest::addColumn<SlotProgram>("program");
    QTest::addColumn<QString>("warning");  // for slot 3

    const QString none =
        "Slot 3 holds no main program: the robot would not move. Install Mainprogram Tobo 1 or "
        "Tobo 2 into it first.";
    const QString unknown =
        "Slot 3 holds neither Mainprogram Tobo 1 nor Tobo 2: the robot may not move. Install "
        "one of them into it first.";
    QTest::newRow("Tobo 1") << Installed(6, {40, 97, 97, 103}) << SlotProgram::Tobo1 << "";
    QTest::newRow("Tobo 2") << Installed(12, {62, 119, 119, 125}) << SlotProgram::Tobo2 << "";
    SlotPieces downloaded = Installed(6, {40, 97, 97, 103});
    downloaded.tasks[1] = 700;
    QTest::newRow("Tobo 1 with a pupil's task 1") << downloaded << SlotProgram::Tobo1 << "";
    QTest::newRow("empty") << SlotPieces() << SlotProgram::None << none;
    // With no piece of a main program the result is None and not Unknown, even though the slot is
    // not empty.
    SlotPieces taskOnly;
    taskOnly.tasks[1] = 70;
    QTest::newRow("only a downloaded task 1") << taskOnly << SlotProgram::None << none;
    // 0 stands for a piece that is not there. Task 0 and the other three subroutines match Tobo 1,
    // but a partial match is not accepted.
    QTest::newRow("an install cut short, subroutine 4 missing")
        << Installed(6, {40, 97, 97, 0}) << SlotProgram::Unknown << unknown;
    // Task 0 fits Tobo 1 (6) and the subroutines fit Tobo 2 (62, 119, 119, 125): the pieces have
    // to come from one model.
    QTest::newRow("Tobo 1's task with Tobo 2's subroutines")
        << Installed(6, {62, 119, 119, 125}) << SlotProgram::Unknown << unknown;
    // 98 where Tobo 1 has 97: sizes are compared exactly, with no margin.
    QTest::newRow("a piece one byte off")
        << Installed(6, {40, 97, 98, 103}) << SlotProgram::Unknown << unknown;
}

void TestSlotContents::mainProgram()
{
    QFETCH(SlotPieces, pieces);
    QFETCH(SlotProgram, program);
    QFETCH(QString, warning);
    QCOMPARE(MainProgramOf(pieces), program);
    // Index 2 is called slot 3 in the warning, and a recognised program gives an empty one.
    QCOMPARE(SlotWarning(MainProgramOf(pieces), 2), warning);
}

QTEST_APPLESS_MAIN(TestSlotContents)
#include "tst_slot_contents.moc"
