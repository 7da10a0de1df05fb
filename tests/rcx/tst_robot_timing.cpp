/*
 * Checks how long RobotClock says the robot takes for a command, and that the driving and turning
 * speeds agree with the virtual robot's settings. A row lists commands as code and argument;
 * timePerCommand feeds them as CommandEntry objects to one clock, which keeps the heading between
 * them, so a time can depend on the commands before it.
 */
#include "robot.h"
#include "robot_timing.h"

#include <QTest>

using namespace velt;
using namespace velt::rcx;

Q_DECLARE_METATYPE(velt::rcx::RobotModel)
Q_DECLARE_METATYPE(velt::rcx::Calibration)

class TestRobotTiming : public QObject {
    Q_OBJECT

private slots:
    void timePerCommand_data();
    void timePerCommand();
    void speedsAreTheVirtualRobots();
};

void TestRobotTiming::timePerCommand_data()
{
    QTest::addColumn<RobotModel>("model");
    QTest::addColumn<Calibration>("calibration");
    QTest::addColumn<QStringList>("commands");      // "code argument"
    QTest::addColumn<QList<double>>("milliseconds");
    QTest::addColumn<int>("heading");               // variable 7 at the end

    const Calibration defaults = DefaultCalibration;
    // 10 x 50 / 10 = 50 hundredths of a second, which is 500 ms.
    QTest::newRow("Tobo 1: 10 cm in half a second, backwards alike")
        << RobotModel::Tobo1 << defaults << QStringList{"F 10", "F -30", "F 0"} << QList<double>{500, 1500, 0} << 0;
    QTest::newRow("Tobo 1: FORWARD 700 overflows 16 bits and waits 30.53 s")
        << RobotModel::Tobo1 << defaults << QStringList{"F 700"} << QList<double>{30530} << 0;
    // LEFT 270 becomes a right turn of 90, heading 90; RIGHT 180 makes it 270 and LEFT 45 makes it
    // 225.
    QTest::newRow("Tobo 1: turns brought into -180..180 first")
        << RobotModel::Tobo1 << defaults << QStringList{"L 270", "R 180", "L 45"}
        << QList<double>{900, 1800, 450} << 225;
    // RIGHT 350 is left by 10, 100 ms, heading 350. The first K 10 gives -340, corrected to 20;
    // the second is no turn, and 190 - 10 = 180 takes 1800 ms.
    QTest::newRow("Tobo 1: DIRECTION turns the short way from the brick's heading")
        << RobotModel::Tobo1 << defaults << QStringList{"R 350", "K 10", "K 10", "K 190"}
        << QList<double>{100, 200, 0, 1800} << 190;
    QTest::newRow("Tobo 1: DIRECTION 360 from north does not turn")
        << RobotModel::Tobo1 << defaults << QStringList{"K 360"} << QList<double>{0} << 360;
    QTest::newRow("Tobo 1: its own calibration")
        << RobotModel::Tobo1 << Calibration{100, 45, 32, 25} << QStringList{"F 10", "R 90"}
        << QList<double>{1000, 450} << 90;
    // R 90 is 90 x 25 / 90 = 25 impulses in 900 ms, 36 ms each. R 10 is cut to 2 impulses, 72 ms,
    // while the heading still gains the full 10.
    QTest::newRow("Tobo 2: whole impulses")
        << RobotModel::Tobo2 << defaults << QStringList{"F 10", "R 90", "R 10", "F 0"}
        << QList<double>{500, 900, 72, 0} << 100;
    QTest::newRow("nothing for MISSION, REPEAT and closing entries")
        << RobotModel::Tobo2 << defaults << QStringList{"P 2", "D1 4", "]1 0", "10 20"}
        << QList<double>{0, 0, 0, 0} << 0;
}

void TestRobotTiming::timePerCommand()
{
    QFETCH(RobotModel, model);
    QFETCH(Calibration, calibration);
    QFETCH(QStringList, commands);
    QFETCH(QList<double>, milliseconds);
    QFETCH(int, heading);

    RobotClock clock(model, calibration);
    for (int k = 0; k < commands.size(); ++k) {
        const QStringList parts = commands[k].split(u' ');
        CommandEntry entry;
        entry.setCode(parts[0]);
        entry.setArgument(parts[1]);
        // The tolerance takes up rounding in the doubles. A row needs as many times as commands,
        // since k indexes both lists.
        QVERIFY2(qAbs(clock.milliseconds(entry) - milliseconds[k]) < 1e-6, qPrintable(commands[k]));
    }
    QCOMPARE(int(clock.heading()), heading);
}

void TestRobotTiming::speedsAreTheVirtualRobots()
{
    const brick::RobotSettings robot;
    // Both speeds are compared with a default RobotSettings, so changing a speed or an impulse
    // count on one side alone fails here.
    QCOMPARE(DrivingImpulsesPerSecond, robot.centimetresPerSecond * robot.impulsesPerCentimetre);
    QCOMPARE(TurningImpulsesPerSecond, robot.degreesPerSecond * robot.impulsesPerDegree);
}

QTEST_GUILESS_MAIN(TestRobotTiming)
#include "tst_robot_timing.moc"
