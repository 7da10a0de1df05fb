// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "checker.h"
#include "path_drawing.h"
#include "picture_fit.h"

#include <QTest>

using namespace velt;

namespace {

// The start-up size of the image control.
const QSize Area(228, 294);

// Where the turtle goes when the list is traced at a view: the extent in pixels.
QRectF TracedExtent(const CommandList &list, const PictureView &view, QSize area)
{
    struct Extent final : MoveSink {
        QRectF box;
        void move(const Move &move) override
        {
            box |= QRectF(QPointF(move.to.PosX, move.to.PosY), QSizeF(0.001, 0.001));
        }
    } extent;
    extent.box = QRectF(view.start, QSizeF(0.001, 0.001));
    const PathGeometry geometry{double(view.start.x()), double(view.start.y()),
                                std::max(1, area.width() / view.cellsAcross), view.gridUnit};
    TracePath(geometry, list, extent)->finish();
    return extent.box;
}

}  // namespace

class TestPictureFit : public QObject {
    Q_OBJECT

private slots:
    void largestScaleThatShowsAll_data();
    void largestScaleThatShowsAll();
    void tooLongToTrace();
};

void TestPictureFit::largestScaleThatShowsAll_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QList<QPointF>>("robot");  // cm east and north of the start
    QTest::addColumn<int>("gridUnit");
    QTest::addColumn<int>("cells");
    QTest::addColumn<bool>("whole");

    // 228 px across: 5 cells of 45 px, 10 of 22, ... 30 of 7; then the same for metres and 10 m.
    QTest::newRow("a short line: the largest scale") << "FORWARD 10 *" << QList<QPointF>{} << 1 << 5 << true;
    // 294 px high: a line of 51 cm (230 px) and the start marker (44 px) leave 9 px above and
    // below at 5 cells; 52 cm (234 px) would not.
    QTest::newRow("9 px to spare at the largest scale")
        << "FORWARD 51 *" << QList<QPointF>{} << 1 << 5 << true;
    QTest::newRow("less than 9 px to spare: the next scale")
        << "FORWARD 52 *" << QList<QPointF>{} << 1 << 10 << true;
    QTest::newRow("the square of 50 cm")
        << "REPEAT 4 [ FORWARD 50 RIGHT 90 ] *" << QList<QPointF>{} << 1 << 10 << true;
    QTest::newRow("the 36-step circle, left of the default start")
        << "REPEAT 36 [ FORWARD 10 LEFT 10 ] *" << QList<QPointF>{} << 1 << 15 << true;
    QTest::newRow("west and south") << "DIRECTION SW FORWARD 200 *" << QList<QPointF>{} << 1 << 20 << true;
    QTest::newRow("30 m north, just at 25 cells of 1 m")
        << "FORWARD 3000 *" << QList<QPointF>{} << 10 << 25 << true;
    QTest::newRow("the robot's path reaches further")
        << "FORWARD 10 *" << QList<QPointF>{{0, 10}, {0, 500}} << 10 << 5 << true;
    QTest::newRow("beyond the smallest scale: only the middle")
        << "REPEAT 20 [ FORWARD 32767 ] *" << QList<QPointF>{} << 100 << 30 << false;
}

void TestPictureFit::largestScaleThatShowsAll()
{
    QFETCH(QString, program);
    QFETCH(QList<QPointF>, robot);
    QFETCH(int, gridUnit);
    QFETCH(int, cells);
    QFETCH(bool, whole);

    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check(program));
    const std::optional<PictureView> view =
        FitPicture(list, std::vector<QPointF>(robot.begin(), robot.end()), Area);
    QVERIFY(view);
    QCOMPARE(view->gridUnit, gridUnit);
    QCOMPARE(view->cellsAcross, cells);
    QCOMPARE(view->whole, whole);
    if (!whole)
        return;
    // Drawn at that view, the path and the robot's points stay off the picture's edges.
    const QRectF inside = QRectF(QPointF(0, 0), QSizeF(Area)).adjusted(9, 9, -9, -9);
    QVERIFY2(inside.contains(TracedExtent(list, *view, Area)), qPrintable(program));
    const int gridStep = Area.width() / cells;  // whole pixels, as the surface's
    const double pixelsPerCentimetre = gridStep / (10.0 * gridUnit);
    for (const QPointF &point : robot)
        QVERIFY(inside.contains(QPointF(view->start) + QPointF(point.x(), -point.y()) * pixelsPerCentimetre));
}

void TestPictureFit::tooLongToTrace()
{
    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check("REPEAT 2001 [ REPEAT 1000 [ FORWARD 1 ] ] *"));
    QVERIFY(!FitPicture(list, {}, Area));
    QVERIFY(checker.check("REPEAT 2000 [ REPEAT 1000 [ FORWARD 1 ] ] *"));  // at the limit
    QVERIFY(FitPicture(list, {}, Area));
}

QTEST_APPLESS_MAIN(TestPictureFit)
#include "tst_picture_fit.moc"
