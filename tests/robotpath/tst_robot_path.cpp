/*
 * Checks the prediction of how the two robot models really drive a program, against values worked
 * out by hand. Each program is checked, then run by the interpreter into a RobotPathSink, which
 * follows the program's exact path and the robot's path side by side. The tests then read the
 * distance between the two ends, the command held responsible, the single steps and the time. The
 * differences come from rounding down to whole units, from 16-bit overflow, from the calibration
 * and from motors that stop a little late.
 */
#include "robot_path_sink.h"

#include "checker.h"
#include "robot.h"

#include <QtTest>

#include <cmath>

// The robot path of whole programs, run by the interpreter into the sink: where the robot's end
// parts from the program's, which command the pupil is told about, and the robot's time.

using namespace velt;
using rcx::RobotModel;

namespace {

// The finished robot path of a program that passes Test.
std::unique_ptr<RobotPathSink> RunProgram(const QString &program, const RobotPathOptions &options)
{
    CommandList list;
    Checker checker(list);
    // A program that fails its check gives a null pointer, so callers must verify the result
    // before using it.
    if (TestProgram(checker, program) != TestResult::Passed)
        return nullptr;
    auto sink = std::make_unique<RobotPathSink>(list, options);
    TraceRobotPath(list, *sink)->finish();
    return sink;
}

// The calibration holds, in order, Tobo 1's hundredths of a second for 10 cm and for 90 degrees,
// then Tobo 2's impulses for the same two. The installed values are 50, 90, 32 and 25.
RobotPathOptions Options(RobotModel model, rcx::Calibration calibration = rcx::InstalledCalibration)
{
    RobotPathOptions options;
    options.model = model;
    options.calibration = calibration;
    return options;
}

} // namespace

// Lets the options travel through the data table as a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(RobotPathOptions)

class TestRobotPath : public QObject {
    Q_OBJECT
private slots:
    void geometryIsTheVirtualRobots();
    void whereThePathsPart_data();
    void whereThePathsPart();
    void stepsComeOnePerMovementCommand();
    void robotTime_data();
    void robotTime();
    void robotTimeText_data();
    void robotTimeText();
    void partingText();
};

// The prediction has its own copy of the virtual brick's speeds and impulse counts. If one is
// changed without the other, the predicted path no longer matches what the virtual robot drives.
void TestRobotPath::geometryIsTheVirtualRobots()
{
    const brick::RobotSettings virtualRobot;
    const RobotGeometry geometry;
    QCOMPARE(geometry.centimetresPerSecond, virtualRobot.centimetresPerSecond);
    QCOMPARE(geometry.degreesPerSecond, virtualRobot.degreesPerSecond);
    QCOMPARE(geometry.impulsesPerCentimetre, virtualRobot.impulsesPerCentimetre);
    QCOMPARE(geometry.impulsesPerDegree, virtualRobot.impulsesPerDegree);
}

void TestRobotPath::whereThePathsPart_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<RobotPathOptions>("options");
    // cm, worked out by hand: Tobo 1 drives its hundredths exactly, Tobo 2 its impulses and 1.8 ms
    // more (0.036 cm, 0.18 degrees)
    QTest::addColumn<double>("endDistance");
    QTest::addColumn<QString>("message");     // empty: no command is named

    const auto tobo1 = Options(RobotModel::Tobo1);
    const auto tobo2 = Options(RobotModel::Tobo2);
    QTest::newRow("Tobo 1 drives the square") << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << tobo1 << 0.0 << "";
    // 20 cm are 64 whole impulses and 90 degrees are 25, so only the late stops remain. They turn
    // each corner 0.18 degrees too far, which adds up to 0.18 cm and names no command.
    QTest::newRow("Tobo 2 drives the square") << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << tobo2 << 0.18 << "";
    // 10 x 25 / 90 is 2.8 impulses, cut down to 2, and 2 x 3.6 is 7.2 degrees.
    QTest::newRow("Tobo 2 circles in steps of 7.2 degrees")
        << "REPEAT 36 [ FORWARD 5 RIGHT 10 ] *" << tobo2 << 57.38
        << "RIGHT 10: Tobo 2 turns in steps of 3.6 degrees and turns 7.2";
    // 1 x 25 / 90 is cut down to 0 impulses, so the robot drives straight on while the program
    // circles. The 460.2 cm are what 500 passes of the loop give.
    QTest::newRow("Tobo 2 does not turn by 1 degree")
        << "REPEAT 0 [ FORWARD 1 RIGHT 1 ] *" << tobo2 << 460.2
        << "RIGHT 1: Tobo 2 turns in steps of 3.6 degrees and turns 0";
    // 700 x 50 = 35000 does not fit 16 bits and becomes -30536, or -3053 hundredths after the
    // division by 10. At 20 cm a second that is 610.6 cm backwards, so the ends lie 700 + 610.6 cm
    // apart.
    QTest::newRow("Tobo 1 overflows at FORWARD 700")
        << "FORWARD 700 *" << tobo1 << 1310.6
        << "FORWARD 700: too far for one move, Tobo 1 drives 610.6 cm backwards; split it into two moves";
    // 1100 x 32 = 35200 wraps to -30336, giving -3033 impulses of 0.3125 cm.
    QTest::newRow("Tobo 2 overflows at FORWARD 1100")
        << "FORWARD 1100 *" << tobo2 << 2047.85
        << "FORWARD 1100: too far for one move, Tobo 2 drives 947.8 cm backwards; split it into two moves";
    // 1400 x 50 = 70000 wraps past zero to 4464, so the robot goes forwards, but for 446
    // hundredths only. Two moves of 700 would overflow again, hence the advice to use three.
    QTest::newRow("Tobo 1 overflows more than twice at FORWARD 1400")
        << "FORWARD 1400 *" << tobo1 << 1310.8
        << "FORWARD 1400: too far for one move, Tobo 1 drives 89.2 cm; split it into three moves";
    // Both commands go wrong, and the one named is not the first but the one that accounts for
    // nearly all of the distance.
    QTest::newRow("a small turn before a big overflow: the overflow")
        << "FORWARD 10 RIGHT 10 FORWARD 1100 *" << tobo2 << 2047.3
        << "FORWARD 1100: too far for one move, Tobo 2 drives 947.8 cm backwards; split it into two moves";
    // The turn comes to 7.38 degrees with the late stop. The missing 2.62 degrees over 100 cm put
    // the end 4.57 cm off.
    QTest::newRow("a turn that matters before a move that is right")
        << "RIGHT 10 FORWARD 100 *" << tobo2 << 4.57 << "RIGHT 10: Tobo 2 turns in steps of 3.6 degrees and turns 7.2";
    // From heading 0 the shorter way to 350 is 10 degrees left, so the message gives the turn
    // needed and not the number in the command.
    QTest::newRow("DIRECTION says the turn it needs")
        << "DIRECTION 350 FORWARD 100 *" << tobo2 << 4.57
        << "DIRECTION 350: Tobo 2 turns in steps of 3.6 degrees and turns 7.2 of the 10 it needs";
    // 3.2 impulses are cut down to 3, or 0.94 cm, and the late stop adds 0.036 cm. A hundred moves
    // reach 97.35 cm.
    QTest::newRow("short moves of Tobo 2 add up")
        << "REPEAT 100 [ FORWARD 1 ] *" << tobo2 << 2.65 << "FORWARD 1: Tobo 2 drives in steps of 0.31 cm and drives 0.94";
    QTest::newRow("Tobo 1 calibrated for a slower robot drives further")
        << "FORWARD 50 *" << Options(RobotModel::Tobo1, {60, 90, 32, 25}) << 10.0
        << "FORWARD 50: with the calibration 60 for 10 cm, Tobo 1 drives 60 cm";
    QTest::newRow("Tobo 1 calibrated for a faster turn turns less")
        << "RIGHT 90 FORWARD 50 *" << Options(RobotModel::Tobo1, {50, 80, 32, 25}) << 8.72
        << "RIGHT 90: with the calibration 80 for 90 degrees, Tobo 1 turns 80 degrees";
    // 170 x 200 = 34000 wraps to -31536, and divided by 90 that is -350 hundredths, 350 degrees
    // left at 100 degrees a second.
    QTest::newRow("a turn the calibration makes overflow")
        << "RIGHT 170 FORWARD 20 *" << Options(RobotModel::Tobo1, {50, 200, 32, 25}) << 39.39
        << "RIGHT 170: too big a turn for this calibration, Tobo 1 turns 350 degrees left; split it into smaller turns";
    QTest::newRow("Tobo 2's turns of 90 are whole impulses") << "REPEAT 4 [ RIGHT 90 FORWARD 40 ] *" << tobo2 << 0.36 << "";
    QTest::newRow("MISSION moves nothing") << "FORWARD 10 MISSION GAMMA FORWARD 10 *" << tobo1 << 0.0 << "";
}

void TestRobotPath::whereThePathsPart()
{
    QFETCH(QString, program);
    QFETCH(RobotPathOptions, options);
    QFETCH(double, endDistance);
    QFETCH(QString, message);

    const auto sink = RunProgram(program, options);
    QVERIFY(sink);
    const Parting parting = sink->path().parting();
    // The expected distances are rounded by hand, so half a millimetre of difference is allowed.
    QVERIFY2(std::fabs(parting.endDistance - endDistance) < 0.05, qPrintable(QString::number(parting.endDistance)));
    QCOMPARE(parting.responsible ? parting.responsible->message : QString(), message);
}

// One step after every movement command the run makes: the start is not a step, a MISSION makes
// none; the robot's and the program's points side by side.
void TestRobotPath::stepsComeOnePerMovementCommand()
{
    CommandList list;
    Checker checker(list);
    QCOMPARE(TestProgram(checker, "REPEAT 2 [ FORWARD 10 MISSION ALPHA LEFT 90 ] DIRECTION E *"), TestResult::Passed);
    RobotPathSink sink(list, Options(RobotModel::Tobo1));
    TraceRobotPath(list, sink)->finish();
    const std::vector<RobotPathStep> steps = sink.takeSteps();
    QCOMPARE(steps.size(), std::size_t(5));
    // Entries number the commands with REPEAT as 1. The MISSION (3) and the closing bracket (5)
    // take numbers but make no step, and the loop body's entries come back in each pass.
    const QList<int> entries{2, 4, 2, 4, 6};
    for (std::size_t i = 0; i < steps.size(); ++i)
        QCOMPARE(steps[i].entry, entries[int(i)]);
    QCOMPARE(steps[1].robot.heading, -90.0);
    QCOMPARE(steps[1].exact.heading, -90.0);
    // After LEFT 90 the second FORWARD 10 drives towards negative x.
    QCOMPARE(steps[2].robot.x, -10.0);
    // DIRECTION sets the program's heading outright, whereas the robot's heading is the sum of its
    // turns: -180 - 90 = -270, the same direction.
    QCOMPARE(steps[4].exact.heading, 90.0);
    // The brick turns from its commanded heading 180 the shorter way, to the left: -270.
    QCOMPARE(steps[4].robot.heading, -270.0);
    // Taking the steps empties the sink, so each step is handed out once.
    QVERIFY(sink.takeSteps().empty());
}

// A square is four moves, four turns and eight calls. Tobo 1 needs 4 x (0.50 + 0.90) + 8 x 0.004 =
// 5.632 s. Tobo 2 adds 6.8 ms a call instead of 4, which gives 5.6544 s.
void TestRobotPath::robotTime_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<RobotPathOptions>("options");
    QTest::addColumn<double>("seconds");

    // 0.50 s for 10 cm, 0.90 s for 90 degrees, and each call's own 4 ms.
    QTest::newRow("Tobo 1 square") << "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *" << Options(RobotModel::Tobo1) << 5.632;
    // 32 impulses at 64 a second, 25 at 27.8 a second, each 1.8 ms late; 5 ms a call.
    QTest::newRow("Tobo 2 square") << "REPEAT 4 [ FORWARD 10 RIGHT 90 ] *" << Options(RobotModel::Tobo2) << 5.6544;
    // The calibration value is the driving time itself: 100 hundredths for 10 cm, and 4 ms for the
    // call.
    QTest::newRow("Tobo 1 times its moves by the calibration")
        << "FORWARD 10 *" << Options(RobotModel::Tobo1, {100, 90, 32, 25}) << 1.004;
    QTest::newRow("nothing to do") << "MISSION ALPHA *" << Options(RobotModel::Tobo2) << 0.0;
}

void TestRobotPath::robotTime()
{
    QFETCH(QString, program);
    QFETCH(RobotPathOptions, options);
    QFETCH(double, seconds);
    const auto sink = RunProgram(program, options);
    QVERIFY(sink);
    QVERIFY2(std::fabs(sink->path().seconds() - seconds) < 1e-9, qPrintable(QString::number(sink->path().seconds(), 'g', 12)));
}

void TestRobotPath::robotTimeText_data()
{
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("under a minute") << 42.4 << "about 42 s on the robot";
    QTest::newRow("a fraction") << 0.4 << "about 0 s on the robot";
    QTest::newRow("just under a minute") << 59.4 << "about 59 s on the robot";
    // Seconds are rounded before they are split into minutes. The other way round, 59.5 would read
    // "60 s".
    QTest::newRow("rounded up to a minute") << 59.5 << "about 1 min 0 s on the robot";
    QTest::newRow("a minute") << 60.0 << "about 1 min 0 s on the robot";
    QTest::newRow("a minute and a second") << 61.0 << "about 1 min 1 s on the robot";
    QTest::newRow("minutes") << 200.4 << "about 3 min 20 s on the robot";
    // 3725 s are 1 h 2 min 5 s; from an hour on the seconds are dropped.
    QTest::newRow("hours") << 3725.0 << "about 1 h 2 min on the robot";
}

void TestRobotPath::robotTimeText()
{
    QFETCH(double, seconds);
    QFETCH(QString, text);
    QCOMPARE(RobotTimeText(seconds), text);
}

// The responsible command's message comes first if there is one, then the distance and the time.
// The square has none, so its text is the last sentence alone.
void TestRobotPath::partingText()
{
    const auto circle = RunProgram("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *", Options(RobotModel::Tobo2));
    QVERIFY(circle);
    // 36 moves of 16 impulses (5 cm, 0.25 s) and 36 turns of 2 impulses (7.2 degrees, 0.072 s),
    // each 1.8 ms late and 5 ms for its call: 12.1 s.
    QCOMPARE(PartingText(circle->path()),
             "RIGHT 10: Tobo 2 turns in steps of 3.6 degrees and turns 7.2. "
             "Tobo 2 ends 57.4 cm from the preview's end, about 12 s on the robot.");
    // 4 x (1.00 s for 20 cm + 0.90 s for 90 degrees) and 8 calls of 4 ms: 7.63 s.
    const auto square = RunProgram("REPEAT 4 [ FORWARD 20 RIGHT 90 ] *", Options(RobotModel::Tobo1));
    QVERIFY(square);
    QCOMPARE(PartingText(square->path()), "Tobo 1 ends 0 cm from the preview's end, about 8 s on the robot.");
}

QTEST_GUILESS_MAIN(TestRobotPath)
#include "tst_robot_path.moc"
