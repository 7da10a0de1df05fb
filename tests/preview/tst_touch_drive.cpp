// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_fixture.h"
#include "pixels.h"

#include <QtTest>

#include <cmath>

using namespace velt;
using namespace pixels;

// FORWARD UNTIL TOUCH in the preview: to its limit, dashed, where no floor is known; to where the
// floor presses the bumper, solid, where one is.

namespace {

const QSize StartArea(228, 294);  // cells of 22 pixels, the start at (110, 132)

// A wall across the floor at x = wallEast cm: a drive facing east meets it (a bumper of no
// reach), any other drive meets nothing. Every question is kept.
class EastWall final : public TouchFloor {
public:
    explicit EastWall(double wallEast)
        : wallEast_(wallEast)
    {
    }
    std::optional<double> contact(double x, double y, double heading, double limit) const override
    {
        asked.push_back({x, y, heading, limit});
        if (std::fmod(heading, 360.0) != 90 || limit < 0 || wallEast_ - x > limit)
            return std::nullopt;
        return std::max(0.0, wallEast_ - x);
    }
    struct Question {
        double x, y, heading, limit;
    };
    mutable std::vector<Question> asked;

private:
    double wallEast_;
};

class KeptMoves final : public MoveSink {
public:
    void move(const Move &move) override { moves.push_back(move); }
    std::vector<Move> moves;
};

std::unique_ptr<CommandList> levelThree(const QString &program)
{
    return compiled(QStringLiteral("/ level 3\n") + program);
}

// The pixels of the straight line between two pixels (across or down), of the colour and not.
std::pair<int, int> colourAlong(const QImage &image, QPoint from, QPoint to, QColor colour = Navy)
{
    int same = 0;
    int other = 0;
    const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
    for (QPoint at = from;; at += step) {
        (image.pixelColor(at) == colour ? same : other) += 1;
        if (at == to)
            return {same, other};
    }
}

}  // namespace

class TestTouchDrive : public QObject {
    Q_OBJECT
private slots:
    void toItsLimitWithoutAFloor_data();
    void toItsLimitWithoutAFloor();
    void dashedToItsLimit();
    void withThePen();
    void theFloorEndsTheDrive();
    void slicedEqualsReference_data();
    void slicedEqualsReference();
};

void TestTouchDrive::toItsLimitWithoutAFloor_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QPointF>("end");
    QTest::addColumn<QList<bool>>("toLimit");  // of each forward move in turn

    QTest::newRow("the default limit, 300 cm")
        << "FORWARD UNTIL TOUCH *" << QPointF(110, 132 - 660) << QList<bool>{true};
    QTest::newRow("a limit of 50 cm") << "FORWARD 50 UNTIL TOUCH *" << QPointF(110, 22) << QList<bool>{true};
    QTest::newRow("backwards") << "FORWARD -50 UNTIL TOUCH *" << QPointF(110, 242) << QList<bool>{true};
    QTest::newRow("after a turn, a plain FORWARD beside it")
        << "RIGHT 90 FORWARD 20 UNTIL TOUCH FORWARD 10 *" << QPointF(176, 132) << QList<bool>{true, false};
}

void TestTouchDrive::toItsLimitWithoutAFloor()
{
    QFETCH(QString, program);
    QFETCH(QPointF, end);
    QFETCH(QList<bool>, toLimit);
    const auto list = levelThree(program);
    QVERIFY(list);

    Surface surface;
    prepare(surface, StartArea, 0);
    KeptMoves kept;
    TracePath(surface.geometry(), *list, kept)->finish();
    QList<bool> marked;
    for (const Move &move : kept.moves) {
        if (move.forward)
            marked << move.toLimit;
    }
    QCOMPARE(marked, toLimit);
    const Move &last = kept.moves.back();
    QCOMPARE(QPointF(last.to.PosX, last.to.PosY), end);

    Reports reports;
    drawWithReference(surface, *list, reports);
    QCOMPARE(QPointF(surface.turtle().PosX, surface.turtle().PosY), end);
}

// The line to the limit has gaps; a plain FORWARD's has none.
void TestTouchDrive::dashedToItsLimit()
{
    for (const auto &[program, dashed] :
         {std::pair{"FORWARD 50 UNTIL TOUCH *", true}, std::pair{"FORWARD 50 *", false}}) {
        const auto list = levelThree(QString::fromLatin1(program));
        QVERIFY(list);
        Surface surface;
        prepare(surface, StartArea, 0);
        Reports reports;
        QCOMPARE(drawInSlices(surface, *list, reports, 100), qint64(1));
        const auto [navy, other] = colourAlong(surface.image(), QPoint(110, 24), QPoint(110, 130));
        QVERIFY2(navy > 30, program);
        QVERIFY2(dashed ? other > 30 : other == 0, program);
    }
}

// With the pen up a drive until touch is a pen-up line, as any drive is; after a dashed drive to
// its limit the next plain FORWARD is solid again.
void TestTouchDrive::withThePen()
{
    const auto list =
        levelThree(QStringLiteral("PENUP FORWARD 50 UNTIL TOUCH RIGHT 90 PENDOWN FORWARD 50 UNTIL "
                                  "TOUCH RIGHT 90 FORWARD 50 *"));
    QVERIFY(list);
    Surface surface;
    prepare(surface, StartArea, 0);
    Reports reports;
    drawWithReference(surface, *list, reports);
    const QImage &image = surface.image();
    // North from the start with the pen up: no path pen, the pen-up colour in dashes.
    const auto [upNavy, upOther] = colourAlong(image, QPoint(110, 30), QPoint(110, 124));
    QCOMPARE(upNavy, 0);
    const auto [teal, notTeal] =
        colourAlong(image, QPoint(110, 30), QPoint(110, 124), Surface::PenUpColour());
    QVERIFY(teal > 20 && notTeal > 20);
    // East with the pen down, to the limit: the path pen in dashes.
    const auto [dashNavy, gaps] = colourAlong(image, QPoint(118, 22), QPoint(212, 22));
    QVERIFY(dashNavy > 20 && gaps > 20);
    // South, a plain FORWARD: solid.
    const auto [solid, none] = colourAlong(image, QPoint(220, 30), QPoint(220, 124));
    QCOMPARE(none, 0);
    QVERIFY(solid > 90);
}

void TestTouchDrive::theFloorEndsTheDrive()
{
    const auto list = levelThree(
        QStringLiteral("FORWARD 20 RIGHT 90 FORWARD 100 UNTIL TOUCH LEFT 90 FORWARD 40 UNTIL TOUCH *"));
    QVERIFY(list);
    const auto wall = std::make_shared<EastWall>(40.0);
    Surface surface;
    prepare(surface, StartArea, 0);
    surface.setTouchFloor(wall);
    KeptMoves kept;
    TracePath(surface.geometry(), *list, kept)->finish();

    // Asked where the turtle stands, in cm from the start, as it faces, with the drive's limit.
    QCOMPARE(wall->asked.size(), std::size_t(2));
    QCOMPARE(wall->asked[0].x, 0.0);
    QCOMPARE(wall->asked[0].y, 20.0);
    QCOMPARE(wall->asked[0].heading, 90.0);
    QCOMPARE(wall->asked[0].limit, 100.0);
    QCOMPARE(wall->asked[1].x, 40.0);
    QCOMPARE(wall->asked[1].heading, 0.0);
    QCOMPARE(wall->asked[1].limit, 40.0);
    // The first drive ends at the wall, 88 pixels on; the second meets nothing and runs its 40 cm.
    // Neither is marked: the floor is known.
    QCOMPARE(kept.moves.size(), std::size_t(5));
    QCOMPARE(kept.moves[2].to.PosX, 110.0 + 88);
    QCOMPARE(kept.moves[4].to.PosY, 132.0 - 44 - 88);
    for (const Move &move : kept.moves)
        QVERIFY(!move.toLimit);

    Reports reports;
    drawWithReference(surface, *list, reports);
    QCOMPARE(surface.turtle().PosX, 198.0);
    QCOMPARE(surface.turtle().PosY, 0.0);
    const auto [navy, other] = colourAlong(surface.image(), QPoint(198, 2), QPoint(198, 86));
    QVERIFY(navy > 80 && other == 0);
}

void TestTouchDrive::slicedEqualsReference_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("floor");

    for (const bool floor : {false, true}) {
        QTest::addRow("a square of drives, floor %d", floor)
            << "REPEAT 4 [ FORWARD 60 UNTIL TOUCH RIGHT 90 ] *" << floor;
        QTest::addRow("a spiral, floor %d", floor)
            << "REPEAT 20 [ FORWARD 10 UNTIL TOUCH RIGHT 97 FORWARD 3 ] MISSION ALPHA *" << floor;
        QTest::addRow("backwards and east, floor %d", floor)
            << "DIRECTION E FORWARD -30 UNTIL TOUCH FORWARD UNTIL TOUCH MISSION BETA FORWARD -5 *" << floor;
    }
}

void TestTouchDrive::slicedEqualsReference()
{
    QFETCH(QString, program);
    QFETCH(bool, floor);
    const auto list = levelThree(program);
    QVERIFY(list);
    const auto wall = floor ? std::make_shared<EastWall>(70.0) : nullptr;

    Surface reference;
    prepare(reference, StartArea, 1);
    reference.setTouchFloor(wall);
    Reports referenceReports;
    drawWithReference(reference, *list, referenceReports);

    Surface sliced;
    prepare(sliced, StartArea, 1);
    sliced.setTouchFloor(wall);
    Reports slicedReports;
    QVERIFY(drawInSlices(sliced, *list, slicedReports, 2) > 0);
    QCOMPARE(sliced.turtle().PosX, reference.turtle().PosX);
    QCOMPARE(sliced.turtle().PosY, reference.turtle().PosY);
    QVERIFY(sliced.image() == reference.image());
}

QTEST_MAIN(TestTouchDrive)
#include "tst_touch_drive.moc"
