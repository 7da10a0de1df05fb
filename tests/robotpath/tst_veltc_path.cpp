// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"

#include "robot_path_picture.h"

#include <QImage>
#include <QtTest>

// veltc path and veltc draw --robot as a teacher runs them: what they print, their exit status,
// and the robot's line in the picture.

class TestVeltcPath : public QObject {
    Q_OBJECT
private slots:
    void path_data();
    void path();
    void drawWithTheRobot();

private:
    // One folder serves the whole test object, so a file written for one row is still there for
    // the next. Each row overwrites program.vlt before it runs veltc.
    VeltcFolder dir;
};

void TestVeltcPath::path_data()
{
    // Every row must stream its values in this column order and with these types. QFETCH finds
    // them again by name. A plain literal becomes a QString, so the program column needs its
    // explicit QByteArray.
    QTest::addColumn<QByteArray>("program");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");  // what stdout begins with
    QTest::addColumn<QString>("err");  // what stderr contains

    // The columns are x, y and heading. Heading 0 points along y and 90 along x, so FORWARD -5
    // after RIGHT 90 goes from x 0 to x -5. MISSION adds no line.
    QTest::newRow("the program's own path, a point after each movement command")
        << QByteArray("FORWARD 10 MISSION ALPHA RIGHT 90 FORWARD -5 *") << QStringList() << 0
        << "0.00 0.00 0.00\n0.00 10.00 0.00\n0.00 10.00 90.00\n-5.00 10.00 90.00\n"
        << "";
    // PENUP and PENDOWN add no line of their own. The mark tells how the pen was during the
    // movement that led to the point, so RIGHT 90 after PENDOWN has none although its place is the
    // same as the line before.
    QTest::newRow("up after a point reached with the pen up, the program's and the robot's")
        << QByteArray("/ level 2\r\nPENUP FORWARD 10 PENDOWN RIGHT 90 FORWARD 10 PENUP LEFT 90 *")
        << QStringList() << 0
        << "0.00 0.00 0.00\n0.00 10.00 0.00 up\n0.00 10.00 90.00\n10.00 10.00 90.00\n10.00 10.00 0.00 up\n"
        << "";
    QTest::newRow("the robot's pen")
        << QByteArray("/ level 2\r\nPENUP FORWARD 10 PENDOWN RIGHT 90 FORWARD 10 PENUP LEFT 90 *")
        << QStringList{"--robot", "tobo2"} << 0
        << "0.00 0.00 0.00\n0.00 10.02 0.00 up\n0.00 10.02 90.10\n10.02 10.00 90.10\n10.02 10.00 0.00 up\n"
        << "";
    // LEFT subtracts from the heading, 0 - 400 = -400, while DIRECTION sets it outright, so 370
    // replaces -400 and is not added to it.
    QTest::newRow("headings are not brought into 0..360")
        << QByteArray("LEFT 400 DIRECTION 370 *") << QStringList() << 0
        << "0.00 0.00 0.00\n0.00 0.00 -400.00\n0.00 0.00 370.00\n"
        << "";
    // 700 x 50 = 35000 wraps to -30536: 3053 hundredths backwards.
    QTest::newRow("Tobo 1 FORWARD 700 drives 610.6 cm backwards")
        << QByteArray("FORWARD 700 *") << QStringList{"--robot", "tobo1"} << 0
        << "0.00 0.00 0.00\n0.00 -610.60 0.00\n"
        << "";
    // 2 impulses of 3.6 degrees, and the 3 ms the motors run on till the loop sees the count, at
    // 100 degrees a second.
    QTest::newRow("Tobo 2 RIGHT 10 turns 7.30") << QByteArray("RIGHT 10 *") << QStringList{"--robot", "tobo2"}
                                                << 0 << "0.00 0.00 0.00\n0.00 0.00 7.30\n"
                                                << "";
    // 40 impulses at 3.2 a cm, and 2 ms at 8.7 cm a second.
    QTest::newRow("Tobo 2 with 40 impulses for 10 cm")
        << QByteArray("FORWARD 10 *") << QStringList{"--robot", "tobo2", "--calibration", "50,90,40,$19"} << 0
        << "0.00 0.00 0.00\n0.00 12.52 0.00\n"
        << "";
    // The program spans two lines so that positions can be told apart. FORWARD stands after the
    // eleven characters of "REPEAT 4 [ ", which gives the 1:12 in the summary below.
    const QByteArray square("REPEAT 4 [ FORWARD 50\r\n  RIGHT 90 ] *");
    // A weak battery shortens the way but not the time: 13.63 s is also what the next row expects
    // without --battery. Each side lacks about 50 - 39.3 = 10.7 cm, and the 42.7 cm for four runs
    // is added up before rounding.
    QTest::newRow("the summary: the time, where the paths part, the sentence")
        << square << QStringList{"--robot", "tobo1", "--summary", "--battery", "7000"} << 0
        << "time 13.63\nparts 1:12 FORWARD 50\nFORWARD 50 (4 runs, 42.7 cm off in all): on a battery of 7.0 V the "
           "motors run slower, Tobo 1 drives 39.3 cm a time. Tobo 1 ends 42.2 cm from the preview's end, facing "
           "76.9 degrees further left, about 14 s on the robot.\n"
        << "";
    // "parts none" does not mean equal to the last digit: an end 0.02 cm away still counts as
    // keeping to the path.
    QTest::newRow("the summary of paths that never part")
        << square << QStringList{"--robot", "tobo1", "--summary"} << 0
        << "time 13.63\nparts none\nTobo 1 keeps to the preview's path all the way and ends 0.02 cm from its end, "
           "about 14 s on the robot.\n"
        << "";
    // The parameter is shown with its value, RIGHT 10 and not RIGHT A. Each turn lacks 10 - 7.4 =
    // 2.6 degrees, and 20 runs make the 52. The 70.82 s are rounded to 71, shown as 1 min 11 s.
    QTest::newRow("the summary names a procedure's command with the call that led to it")
        << QByteArray("/ level 2\r\nLEARN TURN A [\r\n  RIGHT A\r\n]\r\nREPEAT 20 [ FORWARD 30 TURN 10 ] *")
        << QStringList{"--robot", "tobo2", "--summary"} << 0
        << "time 70.82\nparts 3:3 RIGHT 10, called at 5:24 TURN 10\nRIGHT 10 (3:3, called at 5:24 TURN 10; 20 runs, "
           "52 degrees off in all): Tobo 2 turns in steps of 3.6 degrees and turns 7.4 a time. Tobo 2 ends 198.5 cm "
           "from the preview's end, facing 52 degrees further left, about 1 min 11 s on the robot.\n"
        << "";
    QTest::newRow("the points of a procedure's calls")
        << QByteArray("/ level 2\r\nLEARN GO A [ FORWARD A ]\r\nGO 10 GO -5 *") << QStringList() << 0
        << "0.00 0.00 0.00\n0.00 10.00 0.00\n0.00 5.00 0.00\n"
        << "";
    QTest::newRow("a summary without a robot") << square << QStringList{"--summary"} << 2 << ""
                                               << "--summary needs --robot";
    // The two battery rows hold the ends of the range: 0 is refused as wrong usage with exit
    // status 2, and 65535 is still taken.
    QTest::newRow("a battery of nothing")
        << square << QStringList{"--robot", "tobo1", "--battery", "0"} << 2 << ""
        << "--battery takes millivolts from 1 to 65535";
    QTest::newRow("a battery of 65535 mV")
        << square << QStringList{"--robot", "tobo1", "--battery", "65535", "--summary"} << 0 << "time "
        << "";
    QTest::newRow("a battery without a robot") << square << QStringList{"--battery", "8000"} << 2 << ""
                                               << "--battery needs --robot";
    // This error shows only while the program runs, so the points reached before it are already on
    // stdout and the exit status is 1, not the 2 of a wrong option.
    QTest::newRow("a negative count: the program's path up to it, then the error")
        << QByteArray("FORWARD 10 REPEAT -1 [ LEFT 5 ] *") << QStringList() << 1
        << "0.00 0.00 0.00\n0.00 10.00 0.00\n"
        << "program.vlt:1:1: Error : Number of REPEATs must be positive!";
    // With --robot the same program must leave stdout empty: no part of a path is printed for a
    // program that fails.
    QTest::newRow("a negative count: the robot gets nothing")
        << QByteArray("FORWARD 10 REPEAT -1 [ LEFT 5 ] *") << QStringList{"--robot", "tobo1"} << 1 << ""
        << "program.vlt:1:1: Error : Number of REPEATs must be positive!";
    // JUMP is the word at column 12, after the eleven characters of "FORWARD 10 ". Errors in the
    // program give 1, whatever the options.
    QTest::newRow("a check error") << QByteArray("FORWARD 10 JUMP 5 *") << QStringList{"--robot", "tobo1"}
                                   << 1 << ""
                                   << "program.vlt:1:12: Error : Code error";
    QTest::newRow("an unknown robot")
        << QByteArray("FORWARD 10 *") << QStringList{"--robot", "tobo3"} << 2 << ""
        << "veltc path: --robot takes tobo1 or tobo2";
    QTest::newRow("three calibration values")
        << QByteArray("FORWARD 10 *") << QStringList{"--robot", "tobo2", "--calibration", "1,2,3"} << 2 << ""
        << "--calibration takes four whole numbers";
    // The count of values is right here, but 40000 is above 32767, the largest signed 16-bit
    // number. The message is the same as for a wrong count.
    QTest::newRow("a calibration value the brick cannot hold")
        << QByteArray("FORWARD 10 *") << QStringList{"--robot", "tobo2", "--calibration", "1,2,40000,4"} << 2
        << ""
        << "--calibration takes four whole numbers";
    QTest::newRow("a calibration without a robot")
        << QByteArray("FORWARD 10 *") << QStringList{"--calibration", "1,2,3,4"} << 2 << ""
        << "--calibration needs --robot";
}

void TestVeltcPath::path()
{
    QFETCH(QByteArray, program);
    QFETCH(QStringList, options);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // The line end is added here, so the rows can leave it out.
    QVERIFY(dir.write({{QStringLiteral("program.vlt"), program + "\r\n"}}));
    const VeltcRun run = dir.run(QStringList{"path", "program.vlt"} + options);
    QCOMPARE(run.exitCode, exitCode);
    // An empty expectation means that nothing at all may be printed. Otherwise only the beginning
    // is compared, which lets the 65535 mV row ask for no more than "time ".
    QVERIFY2(out.isEmpty() ? run.out.isEmpty() : run.out.startsWith(out), qPrintable(run.out));
    // Contained, not begun with: the rows quote just the part of the message they are about.
    QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.contains(err), qPrintable(run.err));
    QVERIFY(run.out.isEmpty() || run.out.endsWith(u'\n'));
}

// The robot's line in its own colour over the preview's, only with --robot.
void TestVeltcPath::drawWithTheRobot()
{
    // 36 turns of 10 degrees make 360, so the path closes into a circle.
    QVERIFY(dir.write({{QStringLiteral("circle.vlt"), "REPEAT 36 [ FORWARD 5 RIGHT 10 ] *\r\n"}}));
    const auto robotPixels = [this](const QStringList &options) {
        const VeltcRun run = dir.run(QStringList{"draw", "circle.vlt", "-o", "circle.png"} + options);
        // -1 fits neither the comparison with 0 nor the ones with more than 100, so a failed draw
        // fails the test in both cases.
        if (run.exitCode != 0)
            return -1;
        const QImage image(dir.filePath(QStringLiteral("circle.png")));
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == velt::RobotPathColour;
        }
        return count;
    };
    // This also shows that the preview itself never uses the robot's colour in this picture, so
    // the counts below belong to the robot's line.
    QCOMPARE(robotPixels({}), 0);
    QVERIFY(robotPixels({"--robot", "tobo2"}) > 100);
    QVERIFY(robotPixels({"--robot", "tobo1", "--calibration", "50,90,32,25"}) > 100);
    QCOMPARE(dir.run({"draw", "circle.vlt", "-o", "circle.png", "--robot", "x"}).exitCode, 2);

    // With the pen up for half the circle, half as much of the robot's line: it is dashed there.
    const int whole = robotPixels({"--robot", "tobo1"});
    // The lambda draws circle.vlt by name, so the whole circle has to be counted before this
    // overwrites the file.
    QVERIFY(dir.write(
        {{QStringLiteral("circle.vlt"),
          "/ level 2\r\nREPEAT 18 [ FORWARD 5 RIGHT 10 ] PENUP REPEAT 18 [ FORWARD 5 RIGHT 10 ] *\r\n"}}));
    const int halfDashed = robotPixels({"--robot", "tobo1"});
    // The solid half gives 0.5 of the pixels. Dashes that cover half of the other half add 0.25,
    // so about 0.75 is expected. A wholly solid line would give about 1 and a missing half about
    // 0.5, both outside the limits.
    QVERIFY2(halfDashed > whole * 0.6 && halfDashed < whole * 0.9,
             qPrintable(QStringLiteral("%1 of %2").arg(halfDashed).arg(whole)));
}

// Only a QCoreApplication is made, so the test needs no display. Reading pixels from a QImage
// works without one.
QTEST_GUILESS_MAIN(TestVeltcPath)
#include "tst_veltc_path.moc"
