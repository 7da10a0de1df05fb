// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "operation_recorder.h"
#include "resident_programs.h"

#include <QtTest>

using namespace velt::rcx;

// Both installs written out in full, operation by operation, as the brick must receive them:
// direct settings, the slot, task 0, subroutines 0, 1, 2 and 4, task 1.
// SLOT stands for the slot index passed.

static const char *const Tobo1Listing = R"(SetVariable(2, 2, 50)
SetVariable(3, 2, 90)
SetVariable(7, 2, 0)
SelectProgram(SLOT)
OpenTask(0)
SetMotorPower("02", 2, 3)
LaunchTask(1)
CloseTask()
OpenSubroutine(0)
MultiplyVariable(0, 0, 2)
DivideVariable(0, 2, 10)
OpenIf(0, 0, 1, 2, 0)
SetDirectionOne("2")
SetDirectionTwo("0")
SetVariableAbsolute(0, 0, 0)
ElseBranch()
SetDirectionTwo("2")
SetDirectionOne("0")
CloseIf()
MotorsOn("02")
WaitTime(0, 0)
MotorsOff("02")
CloseSubroutine()
OpenSubroutine(1)
OpenWhile(0, 0, 0, 2, 180)
SubtractFromVariable(0, 2, 360)
CloseWhile()
OpenWhile(0, 0, 1, 2, -180)
AddToVariable(0, 2, 360)
CloseWhile()
SubtractFromVariable(7, 0, 0)
OpenWhile(0, 7, 0, 2, 360)
SubtractFromVariable(7, 2, 360)
CloseWhile()
OpenWhile(0, 7, 1, 2, 0)
AddToVariable(7, 2, 360)
CloseWhile()
MultiplyVariable(0, 0, 3)
DivideVariable(0, 2, 90)
OpenIf(0, 0, 1, 2, 0)
SetDirectionTwo("02")
SetVariableAbsolute(0, 0, 0)
ElseBranch()
SetDirectionOne("02")
CloseIf()
MotorsOn("02")
WaitTime(0, 0)
MotorsOff("02")
CloseSubroutine()
OpenSubroutine(2)
OpenWhile(0, 0, 0, 2, 180)
SubtractFromVariable(0, 2, 360)
CloseWhile()
OpenWhile(0, 0, 1, 2, -180)
AddToVariable(0, 2, 360)
CloseWhile()
AddToVariable(7, 0, 0)
OpenWhile(0, 7, 0, 2, 360)
SubtractFromVariable(7, 2, 360)
CloseWhile()
OpenWhile(0, 7, 1, 2, 0)
AddToVariable(7, 2, 360)
CloseWhile()
MultiplyVariable(0, 0, 3)
DivideVariable(0, 2, 90)
OpenIf(0, 0, 1, 2, 0)
SetDirectionOne("02")
SetVariableAbsolute(0, 0, 0)
ElseBranch()
SetDirectionTwo("02")
CloseIf()
MotorsOn("02")
WaitTime(0, 0)
MotorsOff("02")
CloseSubroutine()
OpenSubroutine(4)
OpenWhile(0, 0, 0, 2, 360)
SubtractFromVariable(0, 2, 360)
CloseWhile()
OpenWhile(0, 0, 1, 2, 0)
AddToVariable(0, 2, 360)
CloseWhile()
SetVariable(8, 0, 0)
SubtractFromVariable(8, 0, 7)
SetVariable(7, 0, 0)
OpenIf(0, 8, 0, 2, 180)
SubtractFromVariable(8, 2, 360)
CloseIf()
OpenIf(0, 8, 1, 2, -180)
AddToVariable(8, 2, 360)
CloseIf()
MultiplyVariable(8, 0, 3)
DivideVariable(8, 2, 90)
OpenIf(0, 8, 1, 2, 0)
SetDirectionOne("02")
SetVariableAbsolute(8, 0, 8)
ElseBranch()
SetDirectionTwo("02")
CloseIf()
MotorsOn("02")
WaitTime(0, 8)
MotorsOff("02")
CloseSubroutine()
OpenTask(1)
OpenLoop(2, 4)
SetVariable(0, 2, 40)
CallSubroutine(0)
SetVariable(0, 2, 90)
CallSubroutine(1)
CloseLoop()
OpenLoop(2, 4)
SetVariable(0, 2, 40)
CallSubroutine(0)
SetVariable(0, 2, 90)
CallSubroutine(2)
CloseLoop()
CloseTask())";

// The pieces match Tobo 1's in number and order, and three things differ. The factors are in
// variables 4 and 5. Each movement resets sensor 0 and loops on variable 6 between motors on and
// off, where Tobo 1 has a WaitTime. Subroutine 4 picks the direction before it multiplies, so a
// wrapped product cannot change the sense there. The text starts right behind the opening
// parenthesis, because a leading newline would shift every line in the comparison.
static const char *const Tobo2Listing = R"(SetVariable(4, 2, 32)
SetVariable(5, 2, 25)
SetVariable(7, 2, 0)
SelectProgram(SLOT)
OpenTask(0)
SetSensorKind(0, 4)
SetMotorPower("02", 2, 3)
LaunchTask(1)
CloseTask()
OpenSubroutine(0)
MultiplyVariable(0, 0, 4)
DivideVariable(0, 2, 10)
OpenIf(0, 0, 1, 2, 0)
SetDirectionOne("2")
SetDirectionTwo("0")
SetVariableAbsolute(0, 0, 0)
ElseBranch()
SetDirectionTwo("2")
SetDirectionOne("0")
CloseIf()
ResetSensorValue(0)
SetVariable(6, 2, 0)
MotorsOn("02")
OpenWhile(0, 6, 1, 0, 0)
SetVariable(6, 9, 0)
SetVariableAbsolute(6, 0, 6)
CloseWhile()
MotorsOff("02")
CloseSubroutine()
OpenSubroutine(1)
OpenWhile(0, 0, 0, 2, 180)
SubtractFromVariable(0, 2, 360)
CloseWhile()
OpenWhile(0, 0, 1, 2, -180)
AddToVariable(0, 2, 360)
CloseWhile()
SubtractFromVariable(7, 0, 0)
OpenWhile(0, 7, 0, 2, 360)
SubtractFromVariable(7, 2, 360)
CloseWhile()
OpenWhile(0, 7, 1, 2, 0)
AddToVariable(7, 2, 360)
CloseWhile()
MultiplyVariable(0, 0, 5)
DivideVariable(0, 2, 90)
OpenIf(0, 0, 1, 2, 0)
SetDirectionTwo("02")
SetVariableAbsolute(0, 0, 0)
ElseBranch()
SetDirectionOne("02")
CloseIf()
ResetSensorValue(0)
SetVariable(6, 2, 0)
MotorsOn("02")
OpenWhile(0, 6, 1, 0, 0)
SetVariable(6, 9, 0)
SetVariableAbsolute(6, 0, 6)
CloseWhile()
MotorsOff("02")
CloseSubroutine()
OpenSubroutine(2)
OpenWhile(0, 0, 0, 2, 180)
SubtractFromVariable(0, 2, 360)
CloseWhile()
OpenWhile(0, 0, 1, 2, -180)
AddToVariable(0, 2, 360)
CloseWhile()
AddToVariable(7, 0, 0)
OpenWhile(0, 7, 0, 2, 360)
SubtractFromVariable(7, 2, 360)
CloseWhile()
OpenWhile(0, 7, 1, 2, 0)
AddToVariable(7, 2, 360)
CloseWhile()
MultiplyVariable(0, 0, 5)
DivideVariable(0, 2, 90)
OpenIf(0, 0, 1, 2, 0)
SetDirectionOne("02")
SetVariableAbsolute(0, 0, 0)
ElseBranch()
SetDirectionTwo("02")
CloseIf()
ResetSensorValue(0)
SetVariable(6, 2, 0)
MotorsOn("02")
OpenWhile(0, 6, 1, 0, 0)
SetVariable(6, 9, 0)
SetVariableAbsolute(6, 0, 6)
CloseWhile()
MotorsOff("02")
CloseSubroutine()
OpenSubroutine(4)
OpenWhile(0, 0, 0, 2, 360)
SubtractFromVariable(0, 2, 360)
CloseWhile()
OpenWhile(0, 0, 1, 2, 0)
AddToVariable(0, 2, 360)
CloseWhile()
SetVariable(8, 0, 0)
SubtractFromVariable(8, 0, 7)
SetVariable(7, 0, 0)
OpenIf(0, 8, 0, 2, 180)
SubtractFromVariable(8, 2, 360)
CloseIf()
OpenIf(0, 8, 1, 2, -180)
AddToVariable(8, 2, 360)
CloseIf()
OpenIf(0, 8, 1, 2, 0)
SetDirectionOne("02")
ElseBranch()
SetDirectionTwo("02")
CloseIf()
MultiplyVariable(8, 0, 5)
DivideVariable(8, 2, 90)
SetVariableAbsolute(8, 0, 8)
ResetSensorValue(0)
SetVariable(6, 2, 0)
MotorsOn("02")
OpenWhile(0, 6, 1, 0, 8)
SetVariable(6, 9, 0)
SetVariableAbsolute(6, 0, 6)
CloseWhile()
MotorsOff("02")
CloseSubroutine()
OpenTask(1)
OpenLoop(2, 4)
SetVariable(0, 2, 40)
CallSubroutine(0)
SetVariable(0, 2, 90)
CallSubroutine(1)
CloseLoop()
OpenLoop(2, 4)
SetVariable(0, 2, 40)
CallSubroutine(0)
SetVariable(0, 2, 90)
CallSubroutine(2)
CloseLoop()
CloseTask())";

// Every test here lets RecordInstall talk to an OperationRecorder in place of a brick, then looks
// at the recorded lines, the returned bool or both. The recorder keeps each operation as text, so
// spacing and quotes in the expected strings count.
class TestResidentPrograms : public QObject {
    Q_OBJECT
private slots:
    void install_data();
    void install();
    void everyPieceDespiteRefusals();
    void calibrationConfirmed_data();
    void calibrationConfirmed();
};

void TestResidentPrograms::install_data()
{
    // The slot column holds the index passed on, which is one less than the slot number in the row
    // names: slot 5 is 4.
    QTest::addColumn<RobotModel>("model");
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("listing");

    // Two rows share Tobo1Listing, which shows that nothing but the SelectProgram line depends on
    // the slot.
    QTest::newRow("Tobo 1 into slot 1") << RobotModel::Tobo1 << 0 << Tobo1Listing;
    QTest::newRow("Tobo 1 into slot 5") << RobotModel::Tobo1 << 4 << Tobo1Listing;
    QTest::newRow("Tobo 2 into slot 3") << RobotModel::Tobo2 << 2 << Tobo2Listing;
}

void TestResidentPrograms::install()
{
    QFETCH(RobotModel, model);
    QFETCH(int, slot);
    QFETCH(QString, listing);

    OperationRecorder brick;
    // The result is left aside here, since this test is about the operations sent and their order.
    RecordInstall(brick, model, qint16(slot));
    // The replacement changes the fetched copy, so the shared listing keeps its placeholder for
    // the next row. With slot 4 the line becomes "SelectProgram(4)".
    const QStringList expected = listing.replace(QLatin1String("SLOT"), QString::number(slot)).split(u'\n');
    // Line by line first, so that a difference names its place.
    for (int i = 0; i < std::min(expected.size(), brick.lines().size()); ++i)
        QVERIFY2(
            brick.lines()[i] == expected[i],
            qPrintable(
                QStringLiteral("line %1: %2, expected %3").arg(i + 1).arg(brick.lines()[i], expected[i])));
    // The loop cannot see lines missing from or added to the end; comparing the sizes catches
    // both.
    QCOMPARE(brick.lines().size(), expected.size());
}

// The install goes on whatever the brick answers: all six pieces are closed.
void TestResidentPrograms::everyPieceDespiteRefusals()
{
    OperationRecorder brick;
    // Every operation is refused, so an install that gave up at the first failure would record too
    // few closings below.
    brick.setAnswer([](const QString &) { return false; });
    // Going on after a refusal must not hide it: the result has to be false even though all pieces
    // were sent.
    QVERIFY(!RecordInstall(brick, RobotModel::Tobo2, 1));
    // The pattern leaves out CloseIf, CloseWhile and CloseLoop, which end blocks inside a piece
    // and not a piece itself.
    const QStringList closings =
        brick.lines().filter(QRegularExpression(QStringLiteral("^Close(Task|Subroutine)")));
    // The order is task 0, subroutines 0, 1, 2 and 4, then task 1.
    QCOMPARE(closings, (QStringList{"CloseTask()", "CloseSubroutine()", "CloseSubroutine()",
                                    "CloseSubroutine()", "CloseSubroutine()", "CloseTask()"}));
    // TransferReport's tests count an install's reports by this same constant, so it must equal
    // the number of pieces really closed: 1 + 4 + 1 = 6.
    QCOMPARE(closings.size(), InstalledPieceCount);
}

// A brick that drops just the calibration's requests must not leave an install reported as done.
void TestResidentPrograms::calibrationConfirmed_data()
{
    // The rows refuse at most one operation each, so a false result can be laid to that one
    // setting.
    QTest::addColumn<RobotModel>("model");
    QTest::addColumn<QString>("refused");  // the operation the brick does not confirm; "": none
    // This is the value RecordInstall must return.
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("Tobo 1, all confirmed") << RobotModel::Tobo1 << "" << true;
    // The text must equal the recorded line exactly. With a slip in it nothing would be refused,
    // the install would be confirmed and the row would fail.
    QTest::newRow("Tobo 1, drive time lost") << RobotModel::Tobo1 << "SetVariable(2, 2, 50)" << false;
    QTest::newRow("Tobo 1, turn time lost") << RobotModel::Tobo1 << "SetVariable(3, 2, 90)" << false;
    // Tobo 2 has its factors in variables 4 and 5, so its refusals name other lines than Tobo 1's.
    QTest::newRow("Tobo 2, impulses per turn lost") << RobotModel::Tobo2 << "SetVariable(5, 2, 25)" << false;
    // Variable 7 holds the heading for both models and is sent as the third setting, after the two
    // factors.
    QTest::newRow("Tobo 2, heading lost") << RobotModel::Tobo2 << "SetVariable(7, 2, 0)" << false;
}

void TestResidentPrograms::calibrationConfirmed()
{
    // The fetched copy of refused is declared before the recorder, so it outlives the lambda that
    // refers to it.
    QFETCH(RobotModel, model);
    QFETCH(QString, refused);
    QFETCH(bool, confirmed);

    OperationRecorder brick;
    // All lines but the refused one are confirmed, which leaves the pieces themselves without a
    // failure.
    brick.setAnswer([&refused](const QString &line) { return line != refused; });
    // The settings are sent ahead of any piece, so their answers have to be carried through the
    // whole install into this result.
    QCOMPARE(RecordInstall(brick, model, 0), confirmed);
    // All three settings are sent, and every piece after them, as with any failed transfer.
    const QStringList settings =
        model == RobotModel::Tobo1
            ? QStringList{"SetVariable(2, 2, 50)", "SetVariable(3, 2, 90)", "SetVariable(7, 2, 0)"}
            : QStringList{"SetVariable(4, 2, 32)", "SetVariable(5, 2, 25)", "SetVariable(7, 2, 0)"};
    // The first three lines must be the settings, in this order, even when one of them was
    // refused: a lost setting does not stop the next.
    QCOMPARE(brick.lines().mid(0, 3), settings);
    // All six pieces still follow the settings, in the confirmed row as in the refused ones.
    QCOMPARE(brick.lines().filter(QRegularExpression(QStringLiteral("^Close(Task|Subroutine)"))).size(), 6);
}

// A QCoreApplication is enough, as no window is involved.
QTEST_GUILESS_MAIN(TestResidentPrograms)
#include "tst_resident_programs.moc"
