// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command_lists.h"
#include "path_fixture.h"
#include "path_runner.h"
#include "pixels.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

using namespace velt;
using namespace pixels;

namespace {

// Checks how compiled programs are drawn on a Surface, by pixels, turtle state and counts of
// moves. A text is compiled to a command list, and that list is drawn either in slices through
// DrawPath or in one go by the plain reference; many tests do both and expect the same outcome.
// Later tests stop a drawing midway, clear the picture under it, or hand it to PathRunner, which
// works from the event loop. Expected pixels rest on this area: the start point is (110, 132) and
// FORWARD 10 covers 22 pixels, one grid cell.
const QSize StartArea(228, 294);
const QColor Aqua(0, 255, 255);

// The pixels that the path turned navy: navy now and not navy on the bare grid.
QRect pathBounds(const Surface &drawn, QSize area, int zoomOuts)
{
    // The comparison grid needs the same area and zoom as the drawn surface, or its lines would
    // lie elsewhere and count as path. Path pixels over navy grid pixels are not counted, one
    // reason to compare the bounds with some tolerance.
    Surface bare;
    prepare(bare, area, zoomOuts);
    bare.DrawGrid();
    QRect bounds;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 400; ++x) {
            if (drawn.image().pixelColor(x, y) == Navy && bare.image().pixelColor(x, y) != Navy)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

bool close(double actual, double expected)
{
    // Positions come from sines and cosines in doubles, where cos of 90 degrees is about 6e-17 and
    // not 0. A closed square therefore returns to its start only nearly.
    return std::abs(actual - expected) < 1e-6;
}

QString describe(const Turtle &t)
{
    return QStringLiteral("turtle at (%1, %2) heading %3").arg(t.PosX).arg(t.PosY).arg(t.Heading);
}

}  // namespace

// Each test builds its own surface and command list, so none depends on what another has drawn.
class TestPath : public QObject {
    Q_OBJECT
private slots:
    void examples_data();
    void examples();
    void squareCorners();
    void lineEnds_data();
    void lineEnds();
    void penUp_data();
    void penUp();
    void aNewDrawingStartsWithThePenDown();
    void missions_data();
    void missions();
    void negativeCountIsReportedBeforeDrawing();
    void aRejectedTextIsNotWalked();
    void entriesWithoutANumberDoNothing();
    void slicedEqualsReference_data();
    void slicedEqualsReference();
    void proceduresDrawAsWrittenOut_data();
    void proceduresDrawAsWrittenOut();
    void stopEndsTheDrawing();
    void clearingThePictureStopsTheDrawing();
    void totalOfHugeProgramsSaturates();
    void runnerFinishesShortProgramAtOnce();
    void runnerDrawsFromTheEventLoopAndStops();
    void runnerStopsWhenThePictureIsCleared();
};

void TestPath::examples_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<QRect>("line");  // from the first to the last pixel the path passes; null: none
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<double>("heading");
    QTest::addColumn<qint64>("moves");
    QTest::addColumn<QList<int>>("errors");

    const QList<int> none;
    auto box = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    // Up to (110, 22), right to (220, 22), down to (220, 132) and back: FORWARD 50 is five cells
    // of 22 pixels. The three turns add up to a heading of 270.
    QTest::newRow("square") << "FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 *"
                            << 228 << box(110, 22, 220, 132) << QPointF(110, 132) << 270.0 << qint64(4)
                            << none;
    QTest::newRow("one cell is 22 pixels up")
        << "FORWARD 10 *" << 228 << box(110, 110, 110, 132) << QPointF(110, 110) << 0.0 << qint64(1) << none;
    // Each move's length is rounded to whole pixels by itself. FORWARD 1 is 2.2 pixels, taken as
    // 2, so ten of them cover 20 where a single FORWARD 10 covers 22.
    QTest::newRow("ten moves of 2 pixels") << "REPEAT 10 [ FORWARD 1 ] *" << 228 << box(110, 112, 110, 132)
                                           << QPointF(110, 112) << 0.0 << qint64(10) << none;
    QTest::newRow("DIRECTION E draws to the right")
        << "DIRECTION E FORWARD 10 *" << 228 << box(110, 132, 132, 132) << QPointF(132, 132) << 90.0
        << qint64(1) << none;
    QTest::newRow("LEFT 90 draws to the left") << "LEFT 90 FORWARD 10 *" << 228 << box(88, 132, 110, 132)
                                               << QPointF(88, 132) << -90.0 << qint64(1) << none;
    QTest::newRow("FORWARD -10 draws downwards")
        << "FORWARD -10 *" << 228 << box(110, 132, 110, 154) << QPointF(110, 154) << 0.0 << qint64(1) << none;
    // At a width of 210 a cell is 21 pixels and the start point is (105, 147). FORWARD 5 comes to
    // 10.5 pixels; halves go to the even neighbour, here 10, while the 31.5 of the next row goes
    // up to 32.
    QTest::newRow("10.5 pixels draw 10")
        << "FORWARD 5 *" << 210 << box(105, 137, 105, 147) << QPointF(105, 137) << 0.0 << qint64(1) << none;
    QTest::newRow("31.5 pixels draw 32")
        << "FORWARD 15 *" << 210 << box(105, 115, 105, 147) << QPointF(105, 115) << 0.0 << qint64(1) << none;
    // The inner REPEAT climbs three cells, from 132 to 66; after the turn the second round goes 66
    // pixels right, from 110 to 176. Two turns leave the heading at 180.
    QTest::newRow("nested REPEATs") << "REPEAT 2 [ REPEAT 3 [ FORWARD 10 ] RIGHT 90 ] *" << 228
                                    << box(110, 66, 176, 132) << QPointF(176, 66) << 180.0 << qint64(6)
                                    << none;
    QTest::newRow("REPEATs side by side")
        << "REPEAT 2 [ FORWARD 10 ] REPEAT 3 [ RIGHT 30 ] FORWARD 10 *" << 228 << box(110, 88, 132, 132)
        << QPointF(132, 88) << 90.0 << qint64(3) << none;
    // A count of 0 stands for 500. The first loop turns 500 degrees; the second counts 500 moves,
    // which have no length and leave no pixel.
    QTest::newRow("REPEAT 0 runs 500 times") << "REPEAT 0 [ RIGHT 1 ] REPEAT 0 [ FORWARD 0 ] *" << 228
                                             << QRect() << QPointF(110, 132) << 500.0 << qint64(500) << none;
    QTest::newRow("heading is not brought back") << "RIGHT 300 RIGHT 300 LEFT 1000 *" << 228 << QRect()
                                                 << QPointF(110, 132) << -400.0 << qint64(0) << none;
    QTest::newRow("REPEAT -1 draws nothing after it")
        << "REPEAT -1 [ FORWARD 10 ] FORWARD 20 *" << 228 << QRect() << QPointF(110, 132) << 0.0 << qint64(0)
        << QList<int>{32};
    // A negative count ends the round of the REPEAT around it, so FORWARD 30 is never reached. The
    // program then goes on behind that REPEAT, and FORWARD 50 is the one move drawn. Both rounds
    // meet the negative count, yet error 32 is expected once.
    QTest::newRow("REPEAT -1 inside: the outer range goes on")
        << "REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] FORWARD 30 ] FORWARD 50 *" << 228 << box(110, 22, 110, 132)
        << QPointF(110, 22) << 0.0 << qint64(1) << QList<int>{32};
    // REPEAT 2 has no bracket of its own and takes everything up to the end as its body: 2 x 3
    // moves of 22 pixels climb from 132 to 0, the upper edge of the picture.
    QTest::newRow("REPEAT without its closing entry repeats to the end")
        << "REPEAT 2 REPEAT 3 [ FORWARD 10 ] *" << 228 << box(110, 0, 110, 132) << QPointF(110, 0) << 0.0
        << qint64(6) << none;
    QTest::newRow("a number in command position is passed over")
        << "10 20 FORWARD 10 *" << 228 << box(110, 110, 110, 132) << QPointF(110, 110) << 0.0 << qint64(1)
        << none;
    QTest::newRow("no entries") << "*" << 228 << QRect() << QPointF(110, 132) << 0.0 << qint64(0) << none;
}

void TestPath::examples()
{
    QFETCH(QString, program);
    QFETCH(int, areaWidth);
    QFETCH(QRect, line);
    QFETCH(QPointF, end);
    QFETCH(double, heading);
    QFETCH(qint64, moves);
    QFETCH(QList<int>, errors);
    const auto list = compiled(program);
    QVERIFY(list);
    const QSize area(areaWidth, 294);

    // Both ways of drawing are held to the same expected values, each on a fresh surface, so a
    // mistake they share would show here too.
    for (bool sliced : {true, false}) {
        Surface s;
        prepare(s, area, 0);
        Reports reports;
        if (sliced)
            QCOMPARE(drawInSlices(s, *list, reports, 3), moves);
        else
            drawWithReference(s, *list, reports);
        const char *which = sliced ? "sliced" : "reference";
        // The heading is a sum of whole degrees and is compared exactly; only the position needs
        // the tolerance of close().
        QVERIFY2(close(s.turtle().PosX, end.x()) && close(s.turtle().PosY, end.y())
                     && s.turtle().Heading == heading,
                 qPrintable(QStringLiteral("%1: ").arg(which) + describe(s.turtle())));
        QCOMPARE(reports.shown, errors);
        const QRect drawn = pathBounds(s, area, 0);
        // A null rectangle stands for a program that leaves no navy beyond the grid's own.
        // Otherwise the expected box is widened for the pen and then cut to the picture: a line up
        // to y = 0 would reach to -1 with its pen.
        if (line.isNull()) {
            QVERIFY2(drawn.isEmpty(), which);
        } else {
            // The width-3 pen covers a pixel on each side of the line.
            QVERIFY2(near(drawn, line.adjusted(-1, -1, 1, 1) & QRect(0, 0, 400, 600), 1),
                     qPrintable(QStringLiteral("%1: path in (%2, %3) - (%4, %5)")
                                    .arg(which)
                                    .arg(drawn.left())
                                    .arg(drawn.top())
                                    .arg(drawn.right())
                                    .arg(drawn.bottom())));
        }
        // The path is drawn on the bare grid: no start marker.
        QVERIFY(!contains(s.image(), Red));
    }
}

void TestPath::squareCorners()
{
    const auto list = compiled("FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 *");
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    Reports reports;
    drawInSlices(s, *list, reports, 1);
    // The four corners and the middle of each side. A side left out or a corner cut short would
    // miss at least one of them.
    for (QPoint p : {QPoint(110, 132), QPoint(110, 22), QPoint(220, 22), QPoint(220, 132), QPoint(110, 77),
                     QPoint(165, 22), QPoint(220, 77), QPoint(165, 132)})
        QVERIFY2(at(s.image(), p.x(), p.y()) == Navy,
                 qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    QCOMPARE(at(s.image(), 165, 77), White);
    // Four pixels left of the left side. The pen is 3 wide and covers 109 to 111 there, so this
    // pixel has to keep the background.
    QCOMPARE(at(s.image(), 106, 77), White);
}

void TestPath::lineEnds_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QPoint>("end");  // the pixel the one line from the start point ends on
    // sin and cos of the heading in radians, as doubles, which are not periodic: sin(-30 degrees)
    // is -0.49999999999999994, so 110 - 33 x 0.5 comes to 93.5 and goes to the even 94, where
    // sin(330 degrees), -0.5000000000000004, would give 93.
    QTest::newRow("LEFT 30: 93.5 goes to 94") << "LEFT 30 FORWARD 15 *" << QPoint(94, 103);
    QTest::newRow("RIGHT 30: 126.5 goes to 126") << "RIGHT 30 FORWARD 15 *" << QPoint(126, 103);
    // FORWARD 17 is 37.4 pixels, taken as 37. Half of that below the start is 132 + 18.5 = 150.5,
    // which goes to the even 150.
    QTest::newRow("LEFT 120: 150.5 goes to 150") << "LEFT 120 FORWARD 17 *" << QPoint(78, 150);
    // The same direction as RIGHT 30, yet one pixel further right: the sine here lies a trace
    // above 0.5, so the sum passes 126.5 and rounds to 127. Bringing headings into 0 to 360 before
    // taking the sine would break this row.
    QTest::newRow("LEFT 330: sin 0.5000000000000004 gives 127")
        << "LEFT 330 FORWARD 15 *" << QPoint(127, 103);
    QTest::newRow("DIRECTION -240: cos -0.5000000000000004 gives 151")
        << "DIRECTION -240 FORWARD 17 *" << QPoint(142, 151);
}

void TestPath::lineEnds()
{
    QFETCH(QString, program);
    QFETCH(QPoint, end);
    const auto list = compiled(program);
    QVERIFY(list);
    Surface expected;
    prepare(expected, StartArea, 0);
    expected.DrawGrid();
    // The expected picture is a single line drawn straight on the canvas to the given pixel. It
    // relies on DrawGrid leaving the canvas at the start point with the path pen set.
    expected.canvas().lineTo(QPointF(end));
    expected.canvas().end();
    for (bool sliced : {true, false}) {
        Surface s;
        prepare(s, StartArea, 0);
        Reports reports;
        if (sliced)
            QCOMPARE(drawInSlices(s, *list, reports, 1), 1);
        else
            drawWithReference(s, *list, reports);
        // The whole picture has to match, because the difference in question is one pixel, which
        // the tolerance of near() would let through.
        QVERIFY2(s.image() == expected.image(), sliced ? "sliced" : "reference");
    }
}

// The pixels along a straight line of the picture, from one end to the other.
QList<QColor> along(const QImage &image, QPoint from, QPoint to)
{
    QList<QColor> colours;
    // The longer of the two distances is the number of steps, so neighbouring samples are never
    // more than a pixel apart on either axis. From (110, 132) to (110, 22) that is 110 steps and
    // 111 colours.
    const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
    // Both ends are included. When they coincide there are no steps, and the divisor of at least 1
    // then avoids a division by zero and gives the one pixel.
    for (int i = 0; i <= steps; ++i)
        colours << image.pixelColor(from + (to - from) * i / std::max(steps, 1));
    return colours;
}

// The longest run of pixels of the colour, and of pixels of any other colour.
std::pair<int, int> longestRuns(const QList<QColor> &colours, QColor colour)
{
    int longestIn = 0, longestOut = 0, in = 0, out = 0;
    // Each pixel lengthens one of the two runs and resets the other. Four pixels of the colour
    // followed by two others give the pair 4 and 2; an empty list gives 0 and 0.
    for (const QColor &c : colours) {
        in = c == colour ? in + 1 : 0;
        out = c == colour ? 0 : out + 1;
        longestIn = std::max(longestIn, in);
        longestOut = std::max(longestOut, out);
    }
    return {longestIn, longestOut};
}

void TestPath::penUp_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("zoomOuts");
    QTest::addColumn<QPoint>("upFrom");  // the stretch driven with the pen up, from one end to the other
    QTest::addColumn<QPoint>("upTo");
    QTest::addColumn<QRect>("navy");  // where the path pen drew, the pen down; null: nowhere

    QTest::newRow("a move with the pen up")
        << "/ level 2\nPENUP FORWARD 50 *" << 0 << QPoint(110, 132) << QPoint(110, 22) << QRect();
    QTest::newRow("up, then down again")
        << "/ level 2\nPENUP FORWARD 50 PENDOWN RIGHT 90 FORWARD 50 *" << 0 << QPoint(110, 132)
        << QPoint(110, 22) << QRect(QPoint(110, 22), QPoint(220, 22));
    // Fifty moves of 2 pixels: each would begin its dashes afresh and fill the line.
    QTest::newRow("short moves stay dashed") << "/ level 2\nPENUP REPEAT 50 [ FORWARD 1 ] *" << 0
                                             << QPoint(110, 132) << QPoint(110, 32) << QRect();
    // Four zoom steps give 30 cells across, at 7 pixels each. FORWARD 100 is ten cells, so the
    // stretch runs 70 pixels, from 132 up to 62.
    QTest::newRow("at 30 cells, where the path pen is as thin")
        << "/ level 2\nPENUP FORWARD 100 PENDOWN DIRECTION E FORWARD 100 *" << 4 << QPoint(110, 132)
        << QPoint(110, 62) << QRect(QPoint(110, 62), QPoint(180, 62));
    // The second PENDOWN must change nothing, and the last PENUP has no move after it. Navy is
    // therefore expected only on the climb, and teal only on the way to the right.
    QTest::newRow("PENDOWN twice, then PENUP at the end")
        << "/ level 2\nPENDOWN PENDOWN FORWARD 50 RIGHT 90 PENUP FORWARD 50 PENUP *" << 0 << QPoint(110, 22)
        << QPoint(220, 22) << QRect(QPoint(110, 22), QPoint(110, 132));
}

// The pen up, the turtle still moves, its line thin, dashed and teal; with the pen down again, the
// path pen's. The same sliced and all at once.
void TestPath::penUp()
{
    QFETCH(QString, program);
    QFETCH(int, zoomOuts);
    QFETCH(QPoint, upFrom);
    QFETCH(QPoint, upTo);
    QFETCH(QRect, navy);
    const auto list = compiled(program);
    QVERIFY(list);
    const QColor teal = Surface::PenUpColour();
    for (bool sliced : {true, false}) {
        Surface s;
        prepare(s, StartArea, zoomOuts);
        Reports reports;
        if (sliced)
            QVERIFY(drawInSlices(s, *list, reports, 1) > 0);
        else
            drawWithReference(s, *list, reports);
        const char *which = sliced ? "sliced" : "reference";

        // One pixel wide, within a pixel of the stretch, from its start to its end or the gap
        // before it.
        const QRect stretch = QRect(upFrom, upTo).normalized();
        const QRect tealBounds = boundsOf(s.image(), teal);
        QVERIFY2(stretch.adjusted(-1, -1, 1, 1).contains(tealBounds), which);
        // Every stretch in the table runs straight up or across, so the shorter side of the bounds
        // is the thickness of the line.
        QVERIFY2(std::min(tealBounds.width(), tealBounds.height()) <= 2, which);
        QVERIFY2(std::max(tealBounds.width(), tealBounds.height())
                     >= std::max(stretch.width(), stretch.height()) - 5,
                 which);
        // Dashed: dashes and gaps of about four pixels, none longer than six.
        const auto [dash, gap] = longestRuns(along(s.image(), upFrom, upTo), teal);
        QVERIFY2(dash >= 3 && dash <= 6, qPrintable(QStringLiteral("%1: dash %2").arg(which).arg(dash)));
        QVERIFY2(gap >= 3 && gap <= 6, qPrintable(QStringLiteral("%1: gap %2").arg(which).arg(gap)));

        const QRect navyBounds = pathBounds(s, StartArea, zoomOuts);
        if (navy.isNull())
            QVERIFY2(navyBounds.isEmpty(), which);
        else
            QVERIFY2(near(navyBounds, navy, 1), which);
    }
}

void TestPath::aNewDrawingStartsWithThePenDown()
{
    // PENUP comes last, so the first drawing leaves the turtle with its pen up on the surface that
    // the second drawing uses.
    const auto up = compiled("/ level 2\nFORWARD 10 PENUP *");
    const auto plain = compiled("RIGHT 90 FORWARD 50 *");
    QVERIFY(up && plain);
    Surface s;
    prepare(s, StartArea, 0);
    Reports reports;
    drawInSlices(s, *up, reports, 1);
    QVERIFY(!s.turtle().PenDown);
    drawInSlices(s, *plain, reports, 1);
    QVERIFY(s.turtle().PenDown);
    QVERIFY(!contains(s.image(), Surface::PenUpColour()));
    // The bounds also show that the first drawing is gone. Its line went up to y = 110 and would
    // stretch them well beyond the one pixel of tolerance.
    QVERIFY(near(pathBounds(s, StartArea, 0), QRect(QPoint(110, 132), QPoint(220, 132)), 1));
}

void TestPath::missions_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("zoomOuts");
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<int>("radius");
    QTest::newRow("ALPHA lime") << "MISSION ALPHA *" << 0 << Lime << 6;
    QTest::newRow("BETA fuchsia") << "MISSION BETA *" << 0 << QColor(255, 0, 255) << 6;
    QTest::newRow("GAMMA aqua") << "MISSION GAMMA *" << 0 << Aqua << 6;
    QTest::newRow("DELTA yellow") << "MISSION DELTA *" << 0 << QColor(255, 255, 0) << 6;
    QTest::newRow("EPSILON silver") << "MISSION EPSILON *" << 0 << Silver << 6;
    // A number without a Greek name still gets a disc, filled white.
    QTest::newRow("MISSION 7 white") << "MISSION 7 *" << 0 << White << 6;
    // A disc is the mission's mark, not the pen's.
    QTest::newRow("GAMMA with the pen up") << "/ level 2\nPENUP MISSION GAMMA *" << 0 << Aqua << 6;
    // A move of no length leaves nothing to see, but it is a move made with the pen up just before
    // the disc. The rim must be navy all the same.
    QTest::newRow("GAMMA after a move with the pen up")
        << "/ level 2\nPENUP FORWARD 0 MISSION GAMMA *" << 0 << Aqua << 6;
    // The disc shrinks as the cells do: radius 6 at the start-up zoom, 4 at 15 cells, 2 at 25 and
    // 30.
    QTest::newRow("GAMMA at 15 cells") << "MISSION GAMMA *" << 1 << Aqua << 4;
    QTest::newRow("GAMMA at 25 cells") << "MISSION GAMMA *" << 3 << Aqua << 2;
    QTest::newRow("GAMMA at 30 cells") << "MISSION GAMMA *" << 4 << Aqua << 2;
}

void TestPath::missions()
{
    QFETCH(QString, program);
    QFETCH(int, zoomOuts);
    QFETCH(QColor, fill);
    QFETCH(int, radius);
    const auto list = compiled(program);
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, zoomOuts);
    Reports reports;
    drawInSlices(s, *list, reports, 1);
    const int cx = s.StartX();
    const int cy = s.StartY();
    // A mission marks the place and does not move the turtle, so it must still be at the start
    // point.
    QCOMPARE(s.turtle().PosX, double(cx));
    QCOMPARE(s.turtle().PosY, double(cy));
    QCOMPARE(at(s.image(), cx, cy), fill);
    // The navy rim passes radius pixels from the centre, the pen's width across.
    const int reach = radius + s.PathPenWidth() / 2;
    for (QPoint d : {QPoint(radius, 0), QPoint(-radius, 0), QPoint(0, radius), QPoint(0, -radius)})
        QCOMPARE(at(s.image(), cx + d.x(), cy + d.y()), Navy);
    // At radius 6 and pen width 3 the reach is 6 + 1 = 7, so the rim's bounds are 15 pixels each
    // way around the centre.
    const QRect rim = pathBounds(s, StartArea, zoomOuts);
    QVERIFY2(near(rim, QRect(cx - reach, cy - reach, 2 * reach + 1, 2 * reach + 1), 1),
             qPrintable(QStringLiteral("rim (%1, %2) - (%3, %4)")
                            .arg(rim.left())
                            .arg(rim.top())
                            .arg(rim.right())
                            .arg(rim.bottom())));
}

void TestPath::negativeCountIsReportedBeforeDrawing()
{
    const QString text = "FORWARD 10 REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] FORWARD 30 ] FORWARD 50 *";
    CommandList list;
    Checker checker(list);
    QList<int> shown;
    checker.setErrorSink([&shown](const CheckError &error) { shown << int(error.number); });
    // The text itself is well formed. The negative count is found by walking the compiled list,
    // and the result differs from the one for a rejected text.
    QCOMPARE(TestProgram(checker, text), TestResult::NegativeRepeat);
    // Download looks at CheckFailed as soon as Test's check returns, before anything is drawn.
    QVERIFY(checker.CheckFailed());
    QCOMPARE(checker.lastError().number, CheckErrorNumber::NegativeRepeat);
    QCOMPARE(checker.lastError().message, QStringLiteral("Number of REPEATs must be positive!"));
    QCOMPARE(shown, QList<int>{32});

    Surface s;
    prepare(s, StartArea, 0);
    auto drawing = DrawPath(s, list);
    QVERIFY(drawing->meetsNegativeRepeat());
    // The negative count is already known while no move has been drawn, so the caller can report
    // it before the first slice.
    QCOMPARE(drawing->movesDone(), 0);

    // What comes before and around the failed REPEAT is still drawn.
    drawing->finish();
    QVERIFY(drawing->finished());
    // The two moves are FORWARD 10 and FORWARD 50. Both rounds of REPEAT 2 end at the negative
    // count, before FORWARD 30.
    QCOMPARE(drawing->movesDone(), 2);
    QCOMPARE(s.turtle().PosY, 132.0 - 22 - 110);
    QCOMPARE(drawing->turtle().PosY, s.turtle().PosY);
    // Drawing to the end must not report the error a second time.
    QCOMPARE(shown.size(), 1);
}

void TestPath::aRejectedTextIsNotWalked()
{
    // The text's own error is the one reported; the negative count after it is never looked at.
    CommandList list;
    Checker checker(list);
    QList<int> shown;
    checker.setErrorSink([&shown](const CheckError &error) { shown << int(error.number); });
    QCOMPARE(TestProgram(checker, "REPEAT -1 [ LEFT 1 ] JUMP 3 *"), TestResult::TextRejected);
    QCOMPARE(shown, QList<int>{1});  // "Code error": JUMP is no word of the language
    // The same checker and list are used again: a text that passes has to clear the failure left
    // by the one before, without adding to the errors shown.
    QCOMPARE(TestProgram(checker, "REPEAT 2 [ LEFT 1 ] *"), TestResult::Passed);
    QVERIFY(!checker.CheckFailed());
    QCOMPARE(shown, QList<int>{1});
}

void TestPath::entriesWithoutANumberDoNothing()
{
    // D1 without a count acts on nothing, so its body runs once as plain entries;
    // the last FORWARD has lost its argument.
    CommandList list;
    // Built by hand, past the checker, so that entries without an argument reach the drawing at
    // all.
    const std::pair<const char *, const char *> entries[] = {{"D1", ""}, {"F", "10"}, {"]1", "0"}, {"F", ""}};
    for (const auto &[code, argument] : entries) {
        // Entries are numbered from 1, so the count is raised before it is used as the index and
        // then names the last entry filled.
        CommandEntry &e = list.entry(++list.CommandCount);
        e.setCode(code);
        e.setArgument(argument);
    }
    for (bool sliced : {true, false}) {
        Surface s;
        prepare(s, StartArea, 0);
        Reports reports;
        // One move only: F 10 runs once, from 132 to 110, and the F without an argument does not
        // count as a move.
        if (sliced)
            QCOMPARE(drawInSlices(s, list, reports, 2), 1);
        else
            drawWithReference(s, list, reports);
        QCOMPARE(s.turtle().PosY, 110.0);
        QVERIFY(reports.shown.isEmpty());
    }
}

void TestPath::slicedEqualsReference_data()
{
    // Test data is stored as copies, which the unique_ptr from compiled() does not allow. A
    // shared_ptr can be copied, and the rows of one program at several zooms share one list.
    QTest::addColumn<std::shared_ptr<CommandList>>("list");
    QTest::addColumn<int>("zoomOuts");
    QTest::addColumn<qint64>("budget");

    // The reference turns off the skipping of repeated lines, and drawInSlices leaves the canvas
    // setting alone. Programs that retrace themselves therefore matter: REPEAT 0 [ FORWARD 10
    // RIGHT 90 ] makes 500 moves, the same square 125 times over. Others leave the picture by far,
    // meet a negative count, or switch the pen within a loop.
    const QStringList programs = {
        "REPEAT 0 [ FORWARD 1 RIGHT 1 ] *",
        "REPEAT 360 [ REPEAT 10 [ FORWARD 1 RIGHT 1 ] ] *",
        "REPEAT 0 [ FORWARD 10 RIGHT 90 ] *",
        "REPEAT 8 [ FORWARD 30 MISSION GAMMA RIGHT 45 FORWARD 30 MISSION 2 LEFT 90 ] *",
        "REPEAT 36 [ REPEAT 4 [ FORWARD 40 RIGHT 90 ] RIGHT 10 MISSION BETA ] *",
        "REPEAT 3 [ FORWARD 500 RIGHT 179 ] FORWARD 32767 RIGHT 90 FORWARD 32767 *",
        "REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] FORWARD 30 ] FORWARD 50 *",
        "REPEAT 2 REPEAT 3 [ FORWARD 10 RIGHT 7 ] MISSION DELTA *",
        "REPEAT 3 [ FORWARD 20 MISSION ALPHA FORWARD -20 RIGHT 360 ] *",
        "REPEAT 0 [ REPEAT 100 [ FORWARD 32767 ] MISSION ALPHA ] RIGHT 180 REPEAT 0 [ REPEAT 100 [ FORWARD 32767 ] ] MISSION BETA *",
        "DIRECTION SSW REPEAT 20 [ FORWARD 13 LEFT 17 ] DIRECTION 45 FORWARD -40 *",
        "/ level 2\nREPEAT 4 [ PENUP FORWARD 20 PENDOWN FORWARD 20 MISSION GAMMA RIGHT 90 ] *",
        "/ level 2\nPENUP REPEAT 60 [ FORWARD 1 RIGHT 6 ] PENDOWN PENDOWN REPEAT 0 [ FORWARD 2 LEFT 3 ] *",
    };
    for (const QString &text : programs) {
        auto list = std::shared_ptr<CommandList>(compiled(text));
        if (!list)
            QFAIL(qPrintable("rejected: " + text));
        // The budget grows with the zoom: 1, 11 and 21 steps, so at the first zoom the drawing
        // pauses after every step.
        for (int zoomOuts : {0, 2, 4})
            QTest::addRow("%s at zoom %d", qPrintable(text), zoomOuts)
                << list << zoomOuts << qint64(zoomOuts * 5 + 1);
    }
    // The fixed seed gives the same programs on each run, so a failing row can be run again. The
    // lists further down draw from the same generator, and changing the number of programs changes
    // them too.
    QRandomGenerator random(20240611);
    for (int k = 0; k < 150; ++k) {
        const QString text = randomProgram(random);
        auto list = std::shared_ptr<CommandList>(compiled(text));
        if (!list)
            QFAIL(qPrintable("rejected: " + text));
        // Zooms repeat every 5 rows and budgets every 13. As these share no factor, 150 rows go
        // through all 65 combinations.
        QTest::addRow("random program %d: %s", k, qPrintable(text)) << list << k % 5 << qint64(1 + k % 13);
    }
    for (int k = 0; k < 150; ++k) {
        // These lists go to the drawing without passing the checker. The row's name spells out the
        // entries, as there is no program text to show.
        auto list = std::make_shared<CommandList>(randomList(random));
        QString listing;
        for (int i = 1; i <= list->CommandCount; ++i)
            listing += list->listingLine(i) + QStringLiteral("; ");
        QTest::addRow("random list %d: %s", k, qPrintable(listing)) << list << k % 5 << qint64(1 + k % 7);
    }
}

void TestPath::slicedEqualsReference()
{
    QFETCH(std::shared_ptr<CommandList>, list);
    QFETCH(int, zoomOuts);
    QFETCH(qint64, budget);
    Surface reference;
    prepare(reference, StartArea, zoomOuts);
    Reports referenceReports;
    drawWithReference(reference, *list, referenceReports);

    Surface sliced;
    prepare(sliced, StartArea, zoomOuts);
    Reports slicedReports;
    // Zero is accepted because a random program may have no moves; only the -1 for an unfinished
    // or miscounted drawing fails.
    QVERIFY(drawInSlices(sliced, *list, slicedReports, budget) >= 0);

    QCOMPARE(slicedReports.shown, referenceReports.shown);
    QCOMPARE(sliced.turtle().PosX, reference.turtle().PosX);
    QCOMPARE(sliced.turtle().PosY, reference.turtle().PosY);
    QCOMPARE(sliced.turtle().Heading, reference.turtle().Heading);
    QVERIFY(sliced.image() == reference.image());
}

// A program of level 2 draws the picture of its calls written out as level 1's commands.
void TestPath::proceduresDrawAsWrittenOut_data()
{
    QTest::addColumn<QString>("procedures");
    QTest::addColumn<QString>("writtenOut");

    // HOUSE passes its own argument on to WALL and ROOF. The turtle's state carries over between
    // calls: WALL turns a full 360 and ROOF 30 + 120 + 30 = 180, so the second house starts where
    // the first ended and stands upside down.
    QTest::newRow("a house")
        << "/ level 2\nLEARN WALL SIZE [ REPEAT 4 [ FORWARD SIZE RIGHT 90 ] ]\n"
           "LEARN ROOF SIZE [ RIGHT 30 FORWARD SIZE RIGHT 120 FORWARD SIZE RIGHT 30 ]\n"
           "LEARN HOUSE SIZE [ WALL SIZE FORWARD SIZE ROOF SIZE ] HOUSE 40 HOUSE 20 *"
        << "REPEAT 4 [ FORWARD 40 RIGHT 90 ] FORWARD 40 RIGHT 30 FORWARD 40 RIGHT 120 FORWARD 40 RIGHT 30 "
           "REPEAT 4 [ FORWARD 20 RIGHT 90 ] FORWARD 20 RIGHT 30 FORWARD 20 RIGHT 120 FORWARD 20 RIGHT 30 *";
    // Named arguments must arrive as their numbers: GAMMA as 2, since missions count from 0, NE as
    // 45 and SSW as 203.
    QTest::newRow("calls inside REPEATs, missions and headings for arguments")
        << "/ level 2\nLEARN FLAG M H [ DIRECTION H FORWARD 30 MISSION M FORWARD -30 ]\n"
           "REPEAT 3 [ FLAG GAMMA NE RIGHT 120 FLAG 1 SSW ] *"
        << "REPEAT 3 [ DIRECTION 45 FORWARD 30 MISSION 2 FORWARD -30 RIGHT 120 DIRECTION 203 FORWARD 30 "
           "MISSION 1 FORWARD -30 ] *";
    // A 0 passed as an argument must mean 500 rounds, just as a 0 written in the REPEAT does.
    QTest::newRow("a REPEAT 0 in a procedure")
        << "/ level 2\nLEARN SPIN N1 [ REPEAT N1 [ FORWARD 1 RIGHT 1 ] ] SPIN 0 *"
        << "REPEAT 0 [ FORWARD 1 RIGHT 1 ] *";
}

void TestPath::proceduresDrawAsWrittenOut()
{
    QFETCH(QString, procedures);
    QFETCH(QString, writtenOut);
    const std::unique_ptr<CommandList> called = compiled(procedures);
    const std::unique_ptr<CommandList> plain = compiled(writtenOut);
    QVERIFY(called && plain);
    Surface withCalls;
    prepare(withCalls, StartArea, 0);
    Reports reports;
    QVERIFY(drawInSlices(withCalls, *called, reports, 7) > 0);
    Surface without;
    prepare(without, StartArea, 0);
    QVERIFY(drawInSlices(without, *plain, reports, 7) > 0);
    QVERIFY(reports.shown.isEmpty());
    QCOMPARE(withCalls.turtle().PosX, without.turtle().PosX);
    QCOMPARE(withCalls.turtle().PosY, without.turtle().PosY);
    QVERIFY(withCalls.image() == without.image());
}

// Three nested counts of 500 make 125,000,000 moves, far more than a test lets run, so a drawing
// of it is still under way whenever it is stopped.
static const char *const HeavyProgram = "REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ FORWARD 1 RIGHT 1 ] ] ] *";

void TestPath::stopEndsTheDrawing()
{
    const auto list = compiled(HeavyProgram);
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    auto drawing = DrawPath(s, *list);
    QCOMPARE(drawing->totalMoves(), qint64(125'000'000));
    // step() returns true as long as there is more to draw.
    QVERIFY(drawing->step(10'000));
    const qint64 done = drawing->movesDone();
    QVERIFY(done > 0 && done < drawing->totalMoves());
    // A deep copy, so that anything painted later into the surface's image cannot change the
    // picture it is compared with.
    const QImage before = s.image().copy();
    const Turtle turtle = s.turtle();

    drawing->stop();
    // After stop() a step draws nothing and returns false, as it also does at the end. Callers
    // need stopped() and finished() to tell the two apart.
    QVERIFY(!drawing->step(1'000'000));
    QVERIFY(drawing->stopped());
    QVERIFY(!drawing->finished());
    QCOMPARE(drawing->movesDone(), done);
    QCOMPARE(s.turtle().Heading, turtle.Heading);
    QVERIFY(s.image() == before);
}

void TestPath::clearingThePictureStopsTheDrawing()
{
    const auto list = compiled(HeavyProgram);
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    auto drawing = DrawPath(s, *list);
    QVERIFY(drawing->step(1'000));
    // Zooming redraws the grid under the running drawing. Nobody calls stop() here: the next step
    // has to notice the change itself and end before it paints on the new grid.
    s.zoomIn();
    const QImage grid = s.image().copy();
    QVERIFY(!drawing->step(1'000'000));
    QVERIFY(drawing->stopped());
    QVERIFY(s.image() == grid);
    QCOMPARE(s.turtle().PosX, double(s.StartX()));
}

void TestPath::totalOfHugeProgramsSaturates()
{
    // Eight nested counts of 500 are about 3.9e21 moves, beyond the 9.2e18 a qint64 holds. The
    // total must stay at the maximum instead of wrapping round, and the drawing must still start.
    const auto list = compiled("REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ REPEAT 0 "
                               "[ REPEAT 0 [ FORWARD 1 ] ] ] ] ] ] ] ] *");
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    auto drawing = DrawPath(s, *list);
    QCOMPARE(drawing->totalMoves(), std::numeric_limits<qint64>::max());
    QVERIFY(drawing->step(100));
}

void TestPath::runnerFinishesShortProgramAtOnce()
{
    const auto list = compiled("FORWARD 10 *");
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    PathRunner runner;
    QSignalSpy finished(&runner, &PathRunner::finished);
    QSignalSpy changed(&runner, &PathRunner::changed);
    QSignalSpy progress(&runner, &PathRunner::progress);
    // No event loop runs in this test, so whatever the spies see was sent before start() returned:
    // the first slice is drawn at once and is enough for one move.
    runner.start(DrawPath(s, *list));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!runner.isRunning());
    QCOMPARE(progress.count(), 1);
    QCOMPARE(progress.at(0).at(0).toLongLong(), 1);
    QCOMPARE(progress.at(0).at(1).toLongLong(), 1);
    QCOMPARE(changed.count(), 1);
    // The line covers x 109 to 111 with its pen and y 110 to 132, which is 3 by 23 pixels. The
    // changed area may be larger but has to hold all of it.
    QVERIFY(changed.at(0).at(0).toRect().contains(QRect(109, 110, 3, 23)));
}

void TestPath::runnerDrawsFromTheEventLoopAndStops()
{
    const auto list = compiled(HeavyProgram);
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    // Declared after the list and the surface, so it and any drawing it still holds are destroyed
    // before them.
    PathRunner runner;
    QSignalSpy progress(&runner, &PathRunner::progress);
    QSignalSpy stopped(&runner, &PathRunner::stopped);
    QSignalSpy finished(&runner, &PathRunner::finished);
    runner.start(DrawPath(s, *list));
    QVERIFY(runner.isRunning());
    // A single-shot timer due now fires between slices: the event loop is not held up.
    bool timerFired = false;
    QTimer::singleShot(0, this, [&timerFired] { timerFired = true; });
    // Runs the event loop until the condition holds or the wait times out. Three reports show that
    // the runner goes on by itself after the first slice.
    QTRY_VERIFY(timerFired && progress.count() >= 3);
    QVERIFY(progress.last().at(0).toLongLong() > progress.first().at(0).toLongLong());
    QCOMPARE(progress.last().at(1).toLongLong(), qint64(125'000'000));

    runner.stop();
    QVERIFY(!runner.isRunning());
    QCOMPARE(stopped.count(), 1);
    const int slices = int(progress.count());
    const QImage picture = s.image().copy();
    // Gives a slice still waiting in the event loop the time to run. Neither the count of reports
    // nor the picture may change any more.
    QTest::qWait(50);
    QCOMPARE(progress.count(), slices);
    QCOMPARE(finished.count(), 0);
    QVERIFY(s.image() == picture);

    // A new start while one runs stops the old drawing first.
    runner.start(DrawPath(s, *list));
    runner.start(DrawPath(s, *list));
    QCOMPARE(stopped.count(), 2);
    runner.stop();
    QCOMPARE(stopped.count(), 3);
}

void TestPath::runnerStopsWhenThePictureIsCleared()
{
    const auto list = compiled(HeavyProgram);
    QVERIFY(list);
    Surface s;
    prepare(s, StartArea, 0);
    PathRunner runner;
    QSignalSpy stopped(&runner, &PathRunner::stopped);
    runner.start(DrawPath(s, *list));
    // Moves the start point between two slices, which clears the picture. The runner learns of it
    // only with its next slice, so the test has to wait for the signal.
    s.moveStart(QPoint(40, 40));
    QTRY_COMPARE(stopped.count(), 1);
    QVERIFY(!runner.isRunning());
    // The red marker at the new start is still there, so the old drawing did not paint over it.
    QCOMPARE(at(s.image(), 40, 41), Red);
}

// Creates the application object whose event loop drives the runner's slices.
QTEST_MAIN(TestPath)
#include "tst_path.moc"
