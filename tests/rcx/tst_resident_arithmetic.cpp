// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "resident_arithmetic.h"

#include <QtTest>

using namespace velt::rcx;

// The resident subroutines' arithmetic at the limits of the brick's 16-bit variables. Each row is
// a few calls ("F700" FORWARD, "L" LEFT, "R" RIGHT, "K" DIRECTION) and what the last one makes the
// motors do, by the resident programs' arithmetic: product, then quotient towards zero, then sign.

namespace {

// The first character picks the subroutine and the rest is its number: "L270" runs Left(270),
// "K-90" runs Direction(-90). Any letter other than F, L or R goes to Direction, and the string
// must not be empty because its first character is read unchecked.
MotorRun Call(ResidentArithmetic &brick, const QString &call)
{
    // toInt gives 0 for text that is not a number. The rows keep to -32768..32767, so this
    // narrowing loses nothing and the wrapping under test happens in the product.
    const auto argument = qint16(call.mid(1).toInt());
    switch (call.at(0).toLatin1()) {
    case 'F':
        return brick.Forward(argument);
    case 'L':
        return brick.Left(argument);
    case 'R':
        return brick.Right(argument);
    default:
        return brick.Direction(argument);
    }
}

}  // namespace

// QVariant carries these types from addColumn to QFETCH. The macro has to stand at global scope,
// outside the namespace above.
Q_DECLARE_METATYPE(RobotModel)
Q_DECLARE_METATYPE(Motion)
Q_DECLARE_METATYPE(Calibration)

class TestResidentArithmetic : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this with lastCall by the _data suffix and runs lastCall once per row.
    void lastCall_data();
    void lastCall();
    void startTaskResetsHeading();
};

void TestResidentArithmetic::lastCall_data()
{
    // Each row must stream its values in the order of these columns, while QFETCH finds them by
    // name and type.
    QTest::addColumn<RobotModel>("model");
    QTest::addColumn<Calibration>("calibration");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<Motion>("motion");
    // The amount is a magnitude, as the sense is in motion. It is compared after scaling: a time
    // for Tobo 1, impulses for Tobo 2.
    QTest::addColumn<int>("amount");
    QTest::addColumn<bool>("wrapped");
    // The heading is the commanded one after the last call, within 0..360 with both ends possible.
    QTest::addColumn<int>("heading");

    const Calibration installed = InstalledCalibration;
    const auto T1 = RobotModel::Tobo1;
    const auto T2 = RobotModel::Tobo2;
    // 10 x 50 = 500, / 10 is 50. The -30 below gives -1500, then -150, whose sign becomes the
    // motion.
    QTest::newRow("Tobo 1 FORWARD 10 waits 50")
        << T1 << installed << "F10" << Motion::Ahead << 50 << false << 0;
    QTest::newRow("Tobo 1 FORWARD -30 waits 150 backwards")
        << T1 << installed << "F-30" << Motion::Backwards << 150 << false << 0;
    // 655 x 50 = 32750 still fits below 32767; 656 would make 32800 and wrap.
    QTest::newRow("Tobo 1 FORWARD 655 is the longest that fits")
        << T1 << installed << "F655" << Motion::Ahead << 3275 << false << 0;
    // 35000 wraps to -30536; / 10 is -3053.
    QTest::newRow("Tobo 1 FORWARD 700 wraps backwards")
        << T1 << installed << "F700" << Motion::Backwards << 3053 << true << 0;
    // 55000 wraps to -10536.
    QTest::newRow("Tobo 1 FORWARD 1100 wraps backwards")
        << T1 << installed << "F1100" << Motion::Backwards << 1053 << true << 0;
    // -1638400 is 25 x 65536 below 0: it wraps to exactly 0.
    QTest::newRow("Tobo 1 FORWARD -32768 wraps to nothing")
        << T1 << installed << "F-32768" << Motion::Ahead << 0 << true << 0;
    // The factor is 32 here, so 700 makes 22400 and stays in range, where Tobo 1's 50 wraps.
    QTest::newRow("Tobo 2 FORWARD 700 fits")
        << T2 << installed << "F700" << Motion::Ahead << 2240 << false << 0;
    // 35200 wraps to -30336.
    QTest::newRow("Tobo 2 FORWARD 1100 wraps backwards")
        << T2 << installed << "F1100" << Motion::Backwards << 3033 << true << 0;
    // 1 x 32 = 32, / 10 is 3; the remainder is dropped.
    QTest::newRow("Tobo 2 FORWARD 1 counts 3 impulses")
        << T2 << installed << "F1" << Motion::Ahead << 3 << false << 0;
    // -32 / 10 is -3. Rounding down would give -4 and a count of 4.
    QTest::newRow("Tobo 2 FORWARD -1 truncates towards zero")
        << T2 << installed << "F-1" << Motion::Backwards << 3 << false << 0;
    QTest::newRow("FORWARD 0 does not move") << T2 << installed << "F0" << Motion::Ahead << 0 << false << 0;
    // 10 x -50 = -500, / 10 is -50. The sense comes from the scaled value, so a positive argument
    // can drive backwards.
    QTest::newRow("a negative calibration drives backwards")
        << T1 << Calibration{-50, 90, 32, 25} << "F10" << Motion::Backwards << 50 << false << 0;

    // 10 x 25 = 250, / 90 is 2. The heading still moves by the full 10, whatever the division
    // drops.
    QTest::newRow("Tobo 2 RIGHT 10 is 2 impulses")
        << T2 << installed << "R10" << Motion::RightTurn << 2 << false << 10;
    // LEFT subtracts from the heading: 0 - 10 = -10, and one added 360 makes it 350.
    QTest::newRow("Tobo 2 LEFT 10 from north")
        << T2 << installed << "L10" << Motion::LeftTurn << 2 << false << 350;
    // 25 / 90 is 0, yet the heading counts the degree that was asked for.
    QTest::newRow("Tobo 2 RIGHT 1 is no impulse")
        << T2 << installed << "R1" << Motion::RightTurn << 0 << false << 1;
    // 270 is above 180, so 360 comes off: a left turn of -90 is a right turn of 90, and the
    // heading becomes 0 + 90.
    QTest::newRow("LEFT 270 turns right by 90")
        << T1 << installed << "L270" << Motion::RightTurn << 90 << false << 90;
    // The reduction runs only above 180 or below -180, so exactly 180 keeps the sense it was
    // called with.
    QTest::newRow("LEFT 180 stays left")
        << T1 << installed << "L180" << Motion::LeftTurn << 180 << false << 180;
    QTest::newRow("RIGHT -180 stays left")
        << T1 << installed << "R-180" << Motion::LeftTurn << 180 << false << 180;
    // 360 comes down to 0, and a zero turn takes the subroutine's own sense, here right.
    QTest::newRow("RIGHT 360 is no turn")
        << T1 << installed << "R360" << Motion::RightTurn << 0 << false << 0;
    // The heading is reduced only while above 360, so 180 + 180 remains 360 and is not turned into
    // 0.
    QTest::newRow("a heading of exactly 360 stays")
        << T1 << installed << "R180 R180" << Motion::RightTurn << 180 << false << 360;
    // 91 x 360 = 32760 comes off 32767, which leaves 7.
    QTest::newRow("RIGHT 32767 comes round to 7")
        << T1 << installed << "R32767" << Motion::RightTurn << 7 << false << 7;
    // -32768 + 32760 = -8, and a left turn of -8 is a right turn of 8.
    QTest::newRow("LEFT -32768 comes round to a right turn of 8")
        << T1 << installed << "L-32768" << Motion::RightTurn << 8 << false << 8;
    // 170 x 200 = 34000 wraps to -31536; / 90 is -350.
    QTest::newRow("Tobo 1 RIGHT 170 wraps at a turn calibration of 200")
        << T1 << Calibration{50, 200, 32, 25} << "R170" << Motion::LeftTurn << 350 << true << 170;

    // The target 360 is kept as the heading, while the turn of 360 - 0 is corrected to 0.
    QTest::newRow("DIRECTION 360 from north is no turn")
        << T1 << installed << "K360" << Motion::RightTurn << 0 << false << 360;
    QTest::newRow("DIRECTION 90 to the current heading")
        << T1 << installed << "K90 K90" << Motion::RightTurn << 0 << false << 90;
    // -90 becomes the target 270; 270 - 0 is above 180, so the turn is -90, to the left.
    QTest::newRow("DIRECTION -90 is west")
        << T1 << installed << "K-90" << Motion::LeftTurn << 90 << false << 270;
    // 720 - 360 = 360 ends the reduction, which does not go on to 0.
    QTest::newRow("DIRECTION 720 comes down to 360")
        << T1 << installed << "K720" << Motion::RightTurn << 0 << false << 360;
    // -10 x 25 = -250, / 90 is -2.
    QTest::newRow("Tobo 2 DIRECTION 350 turns left by 2 impulses")
        << T2 << installed << "K350" << Motion::LeftTurn << 2 << false << 350;
    // From the commanded 350: -340, once corrected to +20; 500 / 90 is 5.
    QTest::newRow("Tobo 2 DIRECTION 350 then 10 turns right by 5")
        << T2 << installed << "K350 K10" << Motion::RightTurn << 5 << false << 10;
    // The two turns leave the heading at 20, so the turn is -20: -500 / 90 is -5.
    QTest::newRow("DIRECTION after turns starts from the commanded heading")
        << T2 << installed << "R10 R10 K0" << Motion::LeftTurn << 5 << false << 0;
    // The sense: Tobo 1 from the wrapped product, Tobo 2 from the turn before scaling.
    QTest::newRow("Tobo 1 DIRECTION 170 wraps to a left turn")
        << T1 << Calibration{50, 200, 32, 25} << "K170" << Motion::LeftTurn << 350 << true << 170;
    // 170 x 200 wraps to -31536 as in the row above, but the turn of 170 was positive before
    // scaling, so the sense remains right.
    QTest::newRow("Tobo 2 DIRECTION 170 wraps but turns right")
        << T2 << Calibration{50, 90, 32, 200} << "K170" << Motion::RightTurn << 350 << true << 170;
}

void TestResidentArithmetic::lastCall()
{
    QFETCH(RobotModel, model);
    QFETCH(Calibration, calibration);
    QFETCH(QString, calls);
    QFETCH(Motion, motion);
    QFETCH(int, amount);
    QFETCH(bool, wrapped);
    QFETCH(int, heading);

    // A new object per row starts at heading 0, so the rows do not depend on each other.
    ResidentArithmetic brick(model, calibration);
    MotorRun run;
    // Each call overwrites run. Earlier calls count through the heading they leave, as in "K350
    // K10", and their own motions are not compared.
    for (const QString &call : calls.split(u' '))
        run = Call(brick, call);
    QCOMPARE(run.motion, motion);
    QCOMPARE(run.amount, amount);
    QCOMPARE(run.wrapped, wrapped);
    QCOMPARE(brick.heading(), heading);
}

void TestResidentArithmetic::startTaskResetsHeading()
{
    ResidentArithmetic brick(RobotModel::Tobo1, InstalledCalibration);
    brick.Right(45);
    brick.startTask();
    QCOMPARE(brick.heading(), 0);
    // From heading 0 the turn is 90. Had the 45 survived startTask, the amount would be 45.
    QCOMPARE(brick.Direction(90).amount, 90);
}

// The arithmetic needs no application object or event loop.
QTEST_APPLESS_MAIN(TestResidentArithmetic)
#include "tst_resident_arithmetic.moc"
