// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "pixels.h"
#include "surface.h"

#include <QtTest>

using namespace velt;
using namespace pixels;

// The image control's size at start-up (main window 476 x 446).
static const QSize StartArea(228, 294);

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void startUpGrid();
    void startUpLabelAndMarker();
    void zoom_data();
    void zoom();
    void zoomRedrawsAtTheLimit();
    void gridItems_data();
    void gridItems();
    void smallestMarker();
    void toPixels_data();
    void toPixels();
    void clickMovesStart();
    void gridStaysWithinBitmap();
    void narrowAreaKeepsOnePixelCells();
    void startMarkerPicture();
    void widePenReachesInFromOutside_data();
    void widePenReachesInFromOutside();
};

void TestSurface::startUpGrid()
{
    Surface s;
    QCOMPARE(s.CellsAcross(), 10);
    QCOMPARE(s.GridUnit(), 1);
    s.paint(StartArea);
    QCOMPARE(s.GridStep(), 22);
    QCOMPARE(s.StartX(), 110);
    QCOMPARE(s.StartY(), 132);
    QCOMPARE(s.turtle().PosX, 110.0);
    QCOMPARE(s.turtle().PosY, 132.0);
    QCOMPARE(s.turtle().Heading, 0.0);
    QCOMPARE(s.PathPenWidth(), 3);

    const QImage &img = s.image();
    QCOMPARE(img.size(), QSize(400, 600));
    // One-pixel black frame on the outermost pixels, white inside it.
    for (QPoint p : {QPoint(0, 0), QPoint(399, 0), QPoint(0, 599), QPoint(399, 599), QPoint(300, 0),
                     QPoint(0, 450), QPoint(399, 450), QPoint(300, 599)})
        QCOMPARE(at(img, p.x(), p.y()), Black);
    QCOMPARE(at(img, 1, 1), White);
    QCOMPARE(at(img, 398, 598), White);

    // Ten vertical lines x = 22 ... 220 down to the image control's height, none beyond.
    for (int x = 22; x <= 220; x += 22) {
        QCOMPARE(at(img, x, 5), Silver);
        QCOMPARE(at(img, x, 290), Silver);
        QCOMPARE(at(img, x, 300), White);
        QCOMPARE(at(img, x + 1, 5), White);
    }
    QCOMPARE(at(img, 242, 5), White);
    // Thirteen horizontal lines y = 22 ... 286 across the control's width, none beyond.
    for (int y = 22; y <= 286; y += 22) {
        QCOMPARE(at(img, 5, y), Silver);
        QCOMPARE(at(img, 226, y), Silver);
        QCOMPARE(at(img, 235, y), White);
        QCOMPARE(at(img, 5, y + 1), White);
    }
    QCOMPARE(at(img, 5, 308), White);
}

void TestSurface::startUpLabelAndMarker()
{
    Surface s;
    s.paint(StartArea);
    const QImage &img = s.image();

    // "dm" in navy, its top-left corner at (23, 25), on white covering the grid.
    const QRect label = boundsOf(img, Navy);
    QVERIFY(!label.isEmpty());
    QVERIFY(label.left() >= 23 && label.left() <= 26);
    QVERIFY(label.top() >= 25 && label.top() <= 29);
    QVERIFY(label.right() < 44 && label.bottom() < 44);

    // The marker fills the square (99, 132) - (121, 154): black frame, lime field, red arrow
    // whose tip is at the start point and whose shaft runs down the middle.
    QCOMPARE(at(img, 99, 132), Black);
    QCOMPARE(at(img, 120, 153), Black);
    QCOMPARE(at(img, 99, 153), Black);
    QCOMPARE(at(img, 120, 132), Black);
    QCOMPARE(at(img, 101, 151), Lime);
    QCOMPARE(at(img, 110, 133), Red);
    QCOMPARE(at(img, 110, 150), Red);
    QCOMPARE(at(img, 103, 140), Red);   // the broad head
    QCOMPARE(at(img, 104, 150), Lime);  // beside the shaft
    // Just outside the square: the grid as it was.
    QCOMPARE(at(img, 98, 140), White);
    QCOMPARE(at(img, 121, 140), White);
    QCOMPARE(at(img, 105, 154), Silver);
    QCOMPARE(at(img, 105, 131), White);
}

void TestSurface::zoom_data()
{
    QTest::addColumn<QString>("presses");  // o = Zoom out, i = Zoom in
    QTest::addColumn<QList<int>>("cells");
    QTest::addColumn<QList<int>>("penWidths");
    QTest::newRow("Zoom out five times stops at 30")
        << "ooooo" << QList<int>{15, 20, 25, 30, 30} << QList<int>{2, 2, 1, 1, 1};
    QTest::newRow("Zoom in stops at 5") << "ii" << QList<int>{5, 5} << QList<int>{3, 3};
    QTest::newRow("out and back in") << "oi" << QList<int>{15, 10} << QList<int>{2, 3};
}

void TestSurface::zoom()
{
    QFETCH(QString, presses);
    QFETCH(QList<int>, cells);
    QFETCH(QList<int>, penWidths);
    Surface s;
    s.paint(StartArea);
    for (int k = 0; k < presses.size(); ++k) {
        if (presses[k] == u'o')
            s.zoomOut();
        else
            s.zoomIn();
        QCOMPARE(s.CellsAcross(), cells[k]);
        QCOMPARE(s.GridStep(), 228 / cells[k]);
        QCOMPARE(s.PathPenWidth(), penWidths[k]);
        // The start point stays where it was in pixels.
        QCOMPARE(s.StartX(), 110);
        QCOMPARE(s.StartY(), 132);
        QCOMPARE(at(s.image(), s.GridStep(), 5), Silver);
    }
}

void TestSurface::zoomRedrawsAtTheLimit()
{
    Surface s;
    s.paint(StartArea);
    for (int k = 0; k < 4; ++k)
        s.zoomOut();
    QCOMPARE(s.CellsAcross(), 30);
    const QImage grid = s.image().copy();
    s.canvas().setPenColor(Qt::red);
    s.canvas().moveTo(QPointF(300, 300));
    s.canvas().lineTo(QPointF(350, 300));
    s.canvas().end();
    QVERIFY(s.image() != grid);
    s.zoomOut();
    QCOMPARE(s.CellsAcross(), 30);
    QCOMPARE(s.image(), grid);
}

void TestSurface::gridItems_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("label");
    QTest::newRow("10 cm") << 0 << 1 << "dm";
    QTest::newRow("100 cm") << 1 << 10 << "m";
    QTest::newRow("10 m") << 2 << 100 << "dam";
    QTest::newRow("none selected keeps the unit") << -1 << 10 << "m";
}

void TestSurface::gridItems()
{
    QFETCH(int, item);
    QFETCH(int, unit);
    QFETCH(QString, label);
    Surface s;
    s.paint(StartArea);
    s.chooseGridItem(1);
    s.chooseGridItem(item);
    QCOMPARE(s.GridUnit(), unit);
    QCOMPARE(ScaleLabel(s.GridUnit()), label);

    // The label drawn is the one of the unit: compare with a label drawn alone.
    QImage expected(400, 600, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        Canvas c(expected);
        c.setPenColor(Navy);
        c.textOut(23, 25, label);
    }
    const QRect box(23, 25, 30, 15);
    QVERIFY(contains(expected, Navy, box));
    QCOMPARE(boundsOf(s.image(), Navy, box), boundsOf(expected, Navy, box));
}

void TestSurface::smallestMarker()
{
    Surface s;
    s.paint(StartArea);
    s.chooseGridItem(1);  // cells of 1 m: half a decimetre is 1.1 pixels, which gives 1
    QCOMPARE(s.ToPixels(0.5), 1);
    const QImage &img = s.image();
    // a is raised to 2: a 4 x 4 marker from (108, 132) to (112, 136).
    for (int y = 132; y < 136; ++y) {
        for (int x = 108; x < 112; ++x)
            QVERIFY2(at(img, x, y) != White, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
    QCOMPARE(at(img, 107, 133), White);
    QCOMPARE(at(img, 112, 133), White);
    QCOMPARE(at(img, 109, 136), White);
}

void TestSurface::toPixels_data()
{
    QTest::addColumn<int>("areaWidth");
    QTest::addColumn<int>("unitItem");
    QTest::addColumn<int>("centimetres");
    QTest::addColumn<int>("pixels");
    QTest::newRow("one cell at 22") << 228 << 0 << 10 << 22;
    QTest::newRow("2.2 gives 2") << 228 << 0 << 1 << 2;
    QTest::newRow("10.5 gives 10") << 210 << 0 << 5 << 10;
    QTest::newRow("31.5 gives 32") << 210 << 0 << 15 << 32;
    QTest::newRow("-10.5 gives -10") << 210 << 0 << -5 << -10;
    QTest::newRow("cells of 10 m") << 228 << 2 << 1000 << 22;
    QTest::newRow("largest argument") << 228 << 0 << 32767 << 72087;
}

void TestSurface::toPixels()
{
    QFETCH(int, areaWidth);
    QFETCH(int, unitItem);
    QFETCH(int, centimetres);
    QFETCH(int, pixels);
    Surface s;
    s.paint(QSize(areaWidth, 294));
    s.chooseGridItem(unitItem);
    QCOMPARE(s.ToPixels(centimetres * 0.1), pixels);
}

void TestSurface::clickMovesStart()
{
    Surface s;
    s.paint(StartArea);
    s.moveStart(QPoint(50, 60));
    QCOMPARE(s.StartX(), 50);
    QCOMPARE(s.StartY(), 60);
    QCOMPARE(s.turtle().PosX, 50.0);
    QCOMPARE(s.turtle().PosY, 60.0);
    QCOMPARE(at(s.image(), 50, 61), Red);
    QCOMPARE(at(s.image(), 112, 140), White);  // the old marker is gone

    // A click outside the bitmap is a start point too; its marker is not seen.
    s.moveStart(QPoint(500, 700));
    QCOMPARE(s.StartX(), 500);
    QCOMPARE(s.StartY(), 700);
    QVERIFY(!contains(s.image(), Red));

    // The next paint step puts the start point back.
    s.paint(StartArea);
    QCOMPARE(s.StartX(), 110);
    QCOMPARE(s.StartY(), 132);
}

void TestSurface::gridStaysWithinBitmap()
{
    Surface s;
    s.paint(QSize(700, 800));
    QCOMPARE(s.GridStep(), 70);
    QCOMPARE(at(s.image(), 350, 5), Silver);
    QCOMPARE(at(s.image(), 5, 560), Silver);
    QCOMPARE(at(s.image(), 399, 5), Black);
}

void TestSurface::narrowAreaKeepsOnePixelCells()
{
    Surface s;
    s.paint(QSize(3, 0));
    QCOMPARE(s.GridStep(), 1);
    QCOMPARE(s.StartX(), 5);
    QCOMPARE(s.StartY(), 0);
    s.zoomOut();
    QCOMPARE(s.GridStep(), 1);
}

void TestSurface::startMarkerPicture()
{
    const QImage &picture = StartMarkerPicture();
    QCOMPARE(picture.size(), QSize(32, 32));
    QCOMPARE(picture.pixelColor(0, 0), Black);
    QCOMPARE(picture.pixelColor(31, 31), Black);
    QCOMPARE(picture.pixelColor(1, 30), Lime);
    // Tip at the middle of the top edge, just inside the frame; shaft to the bottom.
    QCOMPARE(picture.pixelColor(15, 1), Red);
    QCOMPARE(picture.pixelColor(16, 1), Red);
    QCOMPARE(picture.pixelColor(14, 1), Lime);
    QCOMPARE(picture.pixelColor(15, 30), Red);
    QCOMPARE(picture.pixelColor(12, 30), Lime);
}

void TestSurface::widePenReachesInFromOutside_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<QRect>("painted");  // the pixels of the bitmap the pen covers
    // A line one pixel outside the bitmap, along its border: half the pen lies on the outermost
    // row or column.
    QTest::newRow("above the top row")
        << QLineF(20, -1, 120, -1) << 3 << QRect(QPoint(20, 0), QPoint(120, 0));
    QTest::newRow("below the bottom row")
        << QLineF(20, 600, 120, 600) << 3 << QRect(QPoint(20, 599), QPoint(120, 599));
    QTest::newRow("left of the left column")
        << QLineF(-1, 30, -1, 300) << 3 << QRect(QPoint(0, 30), QPoint(0, 300));
    QTest::newRow("right of the right column")
        << QLineF(400, 30, 400, 300) << 3 << QRect(QPoint(399, 30), QPoint(399, 300));
    QTest::newRow("two pixels above, width 5")
        << QLineF(20, -2, 120, -2) << 5 << QRect(QPoint(20, 0), QPoint(120, 0));
    QTest::newRow("two pixels above, width 3: nothing") << QLineF(20, -2, 120, -2) << 3 << QRect();
}

void TestSurface::widePenReachesInFromOutside()
{
    QFETCH(QLineF, line);
    QFETCH(int, penWidth);
    QFETCH(QRect, painted);
    QImage image(400, 600, QImage::Format_RGB32);
    image.fill(White);
    Canvas canvas(image);
    canvas.setPenColor(Navy);
    canvas.setPenWidth(penWidth);
    canvas.moveTo(line.p1());
    canvas.lineTo(line.p2());
    canvas.end();
    const QRect bounds = boundsOf(image, Navy);
    if (painted.isEmpty()) {
        QVERIFY(bounds.isEmpty());
        return;
    }
    QVERIFY2(near(bounds, painted, 1), qPrintable(QStringLiteral("painted (%1, %2) - (%3, %4)")
                                                      .arg(bounds.left())
                                                      .arg(bounds.top())
                                                      .arg(bounds.right())
                                                      .arg(bounds.bottom())));
    // The outermost row or column itself is covered, not only a pixel near it.
    QCOMPARE(at(image, painted.center().x(), painted.center().y()), Navy);
}

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
