// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_fixture.h"

#include <QGuiApplication>
#include <QSet>

using namespace velt;

// The preview on a screen scaled by 2: a bitmap of twice the pixels each way, the same picture in
// the bitmap's own coordinates, and drawn sharp (only the colours of the picture at scale 1, no
// blend of a pixel doubled and smoothed).
class TstScaledSurface : public QObject {
    Q_OBJECT
private slots:
    void samePictureFiner_data();
    void samePictureFiner();
};

void TstScaledSurface::samePictureFiner_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("zoomOuts");
    QTest::newRow("square, wide pen") << "REPEAT 4 [ FORWARD 50 RIGHT 90 ] *" << 0;
    QTest::newRow("star, diagonal lines") << "REPEAT 5 [ FORWARD 60 RIGHT 144 ] *" << 1;
    QTest::newRow("missions, thin pen")
        << "FORWARD 40 MISSION ALPHA RIGHT 90 FORWARD 40 MISSION DELTA *" << 4;
}

void TstScaledSurface::samePictureFiner()
{
    QFETCH(QString, program);
    QFETCH(int, zoomOuts);
    const auto list = compiled(program);
    QVERIFY(list);
    const QSize area(228, 294);
    Surface plain;
    Surface scaled;
    Reports reports;
    prepare(plain, area, zoomOuts);
    scaled.paint(area, 2);
    for (int k = 0; k < zoomOuts; ++k)
        scaled.zoomOut();
    drawWithReference(plain, *list, reports);
    drawWithReference(scaled, *list, reports);

    const QImage &fine = scaled.image();
    QCOMPARE(fine.size(), QSize(800, 1200));
    QCOMPARE(fine.devicePixelRatio(), 2.0);
    QCOMPARE(fine.deviceIndependentSize(), QSizeF(400, 600));
    QCOMPARE(scaled.StartX(), plain.StartX());
    QCOMPARE(scaled.StartY(), plain.StartY());

    QSet<QRgb> colours;
    for (int y = 0; y < plain.image().height(); ++y) {
        for (int x = 0; x < plain.image().width(); ++x)
            colours.insert(plain.image().pixel(x, y));
    }
    int differing = 0;
    int finerBlocks = 0;  // 2 x 2 blocks not of one colour: detail a doubled pixel cannot show
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 400; ++x) {
            const QRgb block[] = {fine.pixel(2 * x, 2 * y), fine.pixel(2 * x + 1, 2 * y),
                                  fine.pixel(2 * x, 2 * y + 1), fine.pixel(2 * x + 1, 2 * y + 1)};
            for (const QRgb pixel : block)
                QVERIFY2(colours.contains(pixel),
                         qPrintable(QStringLiteral("a blend at %1,%2").arg(x).arg(y)));
            if (std::count(std::begin(block), std::end(block), block[0]) != 4)
                ++finerBlocks;
            if (std::find(std::begin(block), std::end(block), plain.image().pixel(x, y)) == std::end(block))
                ++differing;
        }
    }
    // Lines land on the nearest finer pixel: at their edges a pixel of the plain picture may find
    // its colour only beside it.
    QVERIFY(finerBlocks > 0);
    QVERIFY2(differing < 400 * 600 / 200, qPrintable(QStringLiteral("%1 pixels differ").arg(differing)));
}

QTEST_MAIN(TstScaledSurface)
#include "tst_scaled_surface.moc"
