// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"
#include "virtual_brick_process.h"

#include "checker.h"
#include "path_drawing.h"
#include "preview_overlay.h"

#include <QtTest>

#include <cmath>

// The whole way: a resident program installed with veltc into a slot of velt-brick, a pupil's
// program downloaded into the same slot, Run pressed on the brick, and the path the virtual robot
// drove held against the path that Test draws, in centimetres from the start point.

namespace {

// Whether b lies on the way from a straight on to c: no corner (the brick's trace keeps no point
// there, since the robot went on the same way).
bool StraightOn(QPointF a, QPointF b, QPointF c)
{
    const QPointF ab = b - a;
    const QPointF bc = c - b;
    const double cross = ab.x() * bc.y() - ab.y() * bc.x();
    return QPointF::dotProduct(ab, bc) > 0
        && std::abs(cross) <= 1e-3 * QLineF(a, b).length() * QLineF(b, c).length();
}

// The corners of a path: points closer than a tenth of a millimetre to the one before (a turn on
// the spot, a move of 0) are one point, and a stop on the way straight on is none.
QList<QPointF> Corners(const QList<QPointF> &points)
{
    QList<QPointF> corners;
    for (const QPointF &p : points) {
        if (!corners.isEmpty() && QLineF(corners.last(), p).length() <= 0.01)
            continue;
        if (corners.size() >= 2 && StraightOn(corners[corners.size() - 2], corners.last(), p))
            corners.removeLast();
        corners.append(p);
    }
    return corners;
}

// The path that the resident programs' integer arithmetic makes of a list, on each model's own
// robot at power 3 (Tobo 1's 20 cm/s and 100 degrees/s, Tobo 2's 3.2 impulses a cm and 25 a 90
// degrees) with the calibration an install sets. Every product and quotient is a 16-bit brick variable;
// division truncates towards zero. It is what the brick can drive at best: where it differs from the preview,
// the brick's arithmetic explains the difference.
class BrickArithmetic {
public:
    explicit BrickArithmetic(bool tobo1)
        : tobo1_(tobo1)
    {
    }

    QList<QPointF> corners(const velt::CommandList &list)
    {
        heading_ = 0;
        turned_ = 0;
        position_ = {0, 0};
        points_ = {position_};
        run(list, 1, list.CommandCount);
        return Corners(points_);
    }

private:
    static qint16 wrap(int value) { return qint16(value); }
    static int argument(const velt::CommandEntry &e) { return *velt::TextToInt(e.Argument); }

    // Brick loops: the body runs n times (no REPEAT 0 here).
    void run(const velt::CommandList &list, int first, int last)
    {
        for (int i = first; i <= last; ++i) {
            const velt::CommandEntry &e = list.entry(i);
            if (e.Code.startsWith(QLatin1Char('D'))) {
                int depth = 0;
                int end = i + 1;
                for (; end <= last; ++end) {
                    if (list.entry(end).Code.startsWith(QLatin1Char('D')))
                        ++depth;
                    else if (list.entry(end).Code.startsWith(QLatin1Char(']')) && depth-- == 0)
                        break;
                }
                for (int n = 0; n < argument(e); ++n)
                    run(list, i + 1, end - 1);
                i = end;
            } else if (e.Code == QLatin1String("F")) {
                forward(argument(e));
            } else if (e.Code == QLatin1String("L") || e.Code == QLatin1String("R")) {
                int angle = argument(e);
                while (angle > 180)
                    angle -= 360;
                while (angle < -180)
                    angle += 360;
                const int clockwise = e.Code == QLatin1String("L") ? -angle : angle;
                heading_ += clockwise;
                while (heading_ > 360)
                    heading_ -= 360;
                while (heading_ < 0)
                    heading_ += 360;
                turn(clockwise);
            } else if (e.Code == QLatin1String("K")) {
                int target = argument(e);
                while (target > 360)
                    target -= 360;
                while (target < 0)
                    target += 360;
                int change = target - heading_;
                heading_ = target;
                if (change > 180)
                    change -= 360;
                if (change < -180)
                    change += 360;
                turn(change);
            }
        }
    }

    // d cm: Tobo 1 waits d x 50 / 10 hundredths at 0.2 cm each, Tobo 2 counts d x 32 / 10 impulses.
    void forward(int d)
    {
        const int amount = wrap(wrap(d * (tobo1_ ? 50 : 32)) / 10);
        const double cm = tobo1_ ? amount * 0.2 : amount / 3.2;
        const double a = turned_ * M_PI / 180;
        position_ += QPointF(std::sin(a) * cm, std::cos(a) * cm);
        points_.append(position_);
    }

    // Clockwise degrees: Tobo 1 turns a x 90 / 90 hundredths of 1 degree, Tobo 2 a x 25 / 90
    // impulses of 3.6 degrees.
    void turn(int clockwise)
    {
        const int amount = wrap(wrap(clockwise * (tobo1_ ? 90 : 25)) / 90);
        turned_ += tobo1_ ? amount : amount * 3.6;
    }

    bool tobo1_;
    int heading_ = 0;    // the brick's variable 7, for DIRECTION
    double turned_ = 0;  // where the robot faces, degrees clockwise
    QPointF position_;
    QList<QPointF> points_;
};

QString Describe(const QList<QPointF> &points)
{
    QStringList parts;
    for (const QPointF &p : points)
        parts << QStringLiteral("(%1, %2)").arg(p.x(), 0, 'f', 1).arg(p.y(), 0, 'f', 1);
    return parts.join(QLatin1Char(' '));
}

// The path Test draws, in cm from the start point, north up.
QList<QPointF> PreviewCorners(const QString &program, velt::CommandList &list)
{
    velt::Checker checker(list);
    if (!checker.check(program))
        return {};
    return Corners(velt::TracePreviewPath(list).points);
}

bool Near(const QList<QPointF> &a, const QList<QPointF> &b, double tolerance)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (QLineF(a[i], b[i]).length() > tolerance)
            return false;
    }
    return true;
}

}  // namespace

class TestRobotPaths : public QObject {
    Q_OBJECT
private slots:
    void drivesThePreviewPath_data();
    void drivesThePreviewPath();
    void lowBatteries_data();
    void lowBatteries();
};

void TestRobotPaths::drivesThePreviewPath_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("program");
    // The brick's 16-bit product overflows: it cannot drive what the preview draws.
    QTest::addColumn<bool>("overflows");

    QTest::newRow("the square") << "tobo1"
                                << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << false;
    QTest::newRow("nested REPEATs") << "tobo1"
                                    << "REPEAT 2 [ REPEAT 3 [ FORWARD 10 LEFT 60 ] RIGHT 90 FORWARD 5 ] *"
                                    << false;
    QTest::newRow("DIRECTION 350 then 10 turns right by 20")
        << "tobo1"
        << "DIRECTION 350 FORWARD 10 DIRECTION 10 FORWARD 10 *" << false;
    QTest::newRow("DIRECTION from several headings")
        << "tobo1"
        << "DIRECTION E FORWARD 10 DIRECTION SW FORWARD 10 DIRECTION N FORWARD 10 DIRECTION 200 FORWARD 5 *"
        << false;
    QTest::newRow("LEFT 270 turns right by 90") << "tobo1"
                                                << "LEFT 270 FORWARD 10 RIGHT 45 FORWARD 5 *" << false;
    QTest::newRow("backwards") << "tobo1"
                               << "FORWARD -30 RIGHT 45 FORWARD -10 *" << false;
    QTest::newRow("MISSION does nothing on the brick") << "tobo1"
                                                       << "FORWARD 10 MISSION GAMMA FORWARD 10 *" << false;
    // 700 x 50 = 35000 does not fit in 16 bits: it wraps to -30536, divided by 10 -3053
    // hundredths, so Tobo 1 drives 30.53 s backwards, 610.6 cm.
    QTest::newRow("FORWARD 700 overflows Tobo 1's product") << "tobo1"
                                                            << "FORWARD 700 *" << true;
    QTest::newRow("Tobo 2: the square") << "tobo2"
                                        << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *" << false;
    // 10 and 20 degrees are 2 and 5 impulses (2.78 and 5.56 truncated): 7.2 and 18 degrees.
    QTest::newRow("Tobo 2: DIRECTION 350 then 10")
        << "tobo2"
        << "DIRECTION 350 FORWARD 10 DIRECTION 10 FORWARD 10 *" << false;
    QTest::newRow("procedures with parameters")
        << "tobo1"
        << "/ level 2\nLEARN SIDE LEN [ FORWARD LEN RIGHT 90 ]\n"
           "LEARN BOX LEN [ REPEAT 4 [ SIDE LEN ] ] BOX 20 LEFT 45 BOX 10 *"
        << false;
    QTest::newRow("Tobo 2: procedures with parameters")
        << "tobo2"
        << "/ level 2\nLEARN SIDE LEN [ FORWARD LEN RIGHT 90 ]\nLEARN BOX LEN [ REPEAT 4 [ SIDE LEN ] ] BOX 20 *"
        << false;
    // 700 x 32 = 22400 fits.
    QTest::newRow("Tobo 2: FORWARD 700 fits") << "tobo2"
                                              << "FORWARD 700 *" << false;
}

void TestRobotPaths::drivesThePreviewPath()
{
    QFETCH(QString, model);
    QFETCH(QString, program);
    QFETCH(bool, overflows);

    velt::CommandList list;
    const QList<QPointF> preview = PreviewCorners(program, list);
    QVERIFY(!preview.isEmpty());
    const bool tobo1 = model == QLatin1String("tobo1");
    const QList<QPointF> arithmetic = BrickArithmetic(tobo1).corners(list);

    VeltcFolder folder;
    QVERIFY(folder.write({{QStringLiteral("program.vlt"), program.toLatin1() + "\r\n"}}));

    VirtualBrickProcess brick(folder.filePath(QStringLiteral("brick")));
    // The robot on the brick is the model's own.
    QVERIFY(brick.start({QStringLiteral("--speed"), QStringLiteral("0"), QStringLiteral("--robot"), model}));
    const QProcessEnvironment env = brick.veltcEnvironment();
    const VeltcRun install = folder.run({"install", model, "--slot", "3"}, env);
    QVERIFY2(install.exitCode == 0, qPrintable(install.out + install.err));
    const VeltcRun download = folder.run({"download", "program.vlt", "--slot", "3"}, env);
    QVERIFY2(download.exitCode == 0, qPrintable(download.out + download.err));
    QVERIFY2(brick.runToEnd(3, VirtualBrickProcess::FullSpeedRunMilliseconds),
             qPrintable(brick.lines().join(QLatin1Char('\n'))));

    QList<QPointF> driven;
    for (const auto &point : brick.path())
        driven.append(point.position);
    driven = Corners(driven);

    const QString paths = QStringLiteral("\ndriven     %1\narithmetic %2\npreview    %3")
                              .arg(Describe(driven), Describe(arithmetic), Describe(preview));
    // The path prints in tenths of a centimetre; Tobo 2 stops at the first sensor sample at or past
    // its count, a fraction of an impulse late.
    QVERIFY2(Near(driven, arithmetic, tobo1 ? 0.15 : 0.4), qPrintable(paths));
    if (overflows) {
        QVERIFY2(QLineF(arithmetic.last(), preview.last()).length() > 100, qPrintable(paths));
    } else {
        // What the integer arithmetic changes: nothing for Tobo 1 with these numbers; for Tobo 2
        // less than an impulse of each move (0.31 cm) and of each turn (3.6 degrees).
        QVERIFY2(Near(arithmetic, preview, tobo1 ? 0.001 : 1.0), qPrintable(paths));
    }
}

void TestRobotPaths::lowBatteries_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<double>("driven");  // cm of FORWARD 20 at 6.5 V
    // Tobo 1 drives by time, so its motors' lower speed makes its way shorter: 20 x 6500 / 8900.
    QTest::newRow("Tobo 1 drives shorter") << "tobo1" << 20.0 * 6500 / 8900;
    // Tobo 2 counts the rotation sensor's impulses: slower, but as far (within an impulse).
    QTest::newRow("Tobo 2 drives as far") << "tobo2" << 20.0;
}

void TestRobotPaths::lowBatteries()
{
    QFETCH(QString, model);
    QFETCH(double, driven);
    VeltcFolder folder;
    QVERIFY(folder.write({{QStringLiteral("program.vlt"), "FORWARD 20 *\r\n"}}));
    VirtualBrickProcess brick(folder.filePath(QStringLiteral("brick")));
    QVERIFY(brick.start({QStringLiteral("--speed"), QStringLiteral("0"), QStringLiteral("--battery"),
                         QStringLiteral("6500"), QStringLiteral("--robot"), model}));
    const QProcessEnvironment env = brick.veltcEnvironment();
    QCOMPARE(folder.run({"install", model}, env).exitCode, 0);
    QCOMPARE(folder.run({"download", "program.vlt"}, env).exitCode, 0);
    QVERIFY2(brick.runToEnd(1, VirtualBrickProcess::FullSpeedRunMilliseconds),
             qPrintable(brick.lines().join(QLatin1Char('\n'))));
    const QList<VirtualBrickProcess::PathPoint> path = brick.path();
    QVERIFY(!path.isEmpty());
    QVERIFY2(std::abs(path.constLast().position.y() - driven) < 0.4,
             qPrintable(QString::number(path.constLast().position.y())));
}

QTEST_MAIN(TestRobotPaths)
#include "tst_robot_paths.moc"
