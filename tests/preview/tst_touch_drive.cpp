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

// The pixels of the vertical line x = column between the rows, navy and not.
std::pair<int, int> navyAlong(const QImage &image, int column, int fromRow, int toRow)
{
    int navy = 0;
    int other = 0;
    for (int y = fromRow; y <= toRow; ++y)
        (image.pixelColor(column, y) == Navy ? navy : other) += 1;
    return {navy, other};
}

}  // namespace

class TestTouchDrive : public QObject {
    Q_OBJECT
private slots:
    void toItsLimitWithoutAFloor_data();
    void toItsLimitWithoutAFloor();
    void dashedToItsLimit();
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
        const auto [navy, other] = navyAlong(surface.image(), 110, 24, 130);
        QVERIFY2(navy > 30, program);
        QVERIFY2(dashed ? other > 30 : other == 0, program);
    }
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
    const auto [navy, other] = navyAlong(surface.image(), 198, 2, 86);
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
