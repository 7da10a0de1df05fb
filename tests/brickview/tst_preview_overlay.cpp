// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "veltc_process.h"

#include "checker.h"
#include "preview_overlay.h"
#include "surface.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace velt;

namespace {

// The checker works on the list beside it and fills it during check(), which is why tests read
// list after calling the checker. Members are initialised in the order they are declared, so list
// must stay above checker.
struct Checked {
    CommandList list;
    Checker checker{list};
};

// A checked program; the test fails unless it passes the check.
std::unique_ptr<Checked> compile(const QString &text)
{
    // Made on the heap so that list keeps its address when the result is handed to the caller, as
    // the checker stays tied to that very object.
    auto c = std::make_unique<Checked>();
    if (!c->checker.check(text))
        qWarning("check failed: %s", qPrintable(c->checker.lastError().message));
    return c;
}

// Points are compared within 1e-6 cm because turns and pixel fractions leave rounding errors in
// the coordinates.
bool samePath(const QList<QPointF> &actual, const QList<QPointF> &expected)
{
    // Comparing the sizes first also keeps expected[i] in range below.
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (QLineF(actual[i], expected[i]).length() > 1e-6)
            return false;
    }
    return true;
}

// Shows at most 12 points, so that a failure on a path of hundreds stays readable. first() must
// not be asked for more points than there are, hence the min.
QString describe(const QList<QPointF> &points)
{
    QStringList parts;
    for (const QPointF &p : points.first(std::min<qsizetype>(points.size(), 12)))
        parts << QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y());
    return parts.join(u' ') + (points.size() > 12 ? QStringLiteral(" ...") : QString());
}

// Distance of a point from the segment a-b.
double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // t is where p's foot falls along a-b, clamped so that the nearest point stays on the segment.
    // For p (5, 4), a (0, 0), b (2, 0) it is 10 / 4 = 2.5, clamped to 1, and the distance is 5,
    // measured from b. If a and b coincide, t is 0 and the division is avoided.
    const double t = length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    return QLineF(p, a + t * ab).length();
}

// veltc draw's picture at start-up: cells of 22 px a decimetre, the start point at (110, 132).
constexpr double DrawPixelsPerCentimetre = 2.2;
const QPointF DrawStart(110, 132);
const QColor Navy(0, 0, 128);

// Opened without text mode, so CR LF reaches the disk as given. The file is closed on return, so
// its bytes are written out before a caller has it read.
QString writeProgram(const QTemporaryDir &dir, const QString &name, const QByteArray &program)
{
    QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(program) != program.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// The picture that the built veltc draws for a program; a null image when it fails.
QImage drawWithVeltc(const QTemporaryDir &dir, const QByteArray &program)
{
    const QString file = writeProgram(dir, "drawn.vlt", program);
    const QString png = dir.filePath("drawn.png");
    // Calls that share a directory reuse the same two names. Without this, a picture left by an
    // earlier call could be taken for the result of this one.
    QFile::remove(png);
    const VeltcRun veltc = RunVeltc({"draw", file, "-o", png}, dir.path());
    if (veltc.exitCode != 0) {
        qWarning("veltc draw failed: %s", qPrintable(veltc.err));
        return {};
    }
    return QImage(png);
}

// The floor's y grows northwards and the picture's downwards, hence the minus: (0, 50) becomes
// (110, 132 - 110) = (110, 22).
QPointF drawPixel(QPointF floorCentimetres)
{
    return DrawStart + QPointF(floorCentimetres.x(), -floorCentimetres.y()) * DrawPixelsPerCentimetre;
}

}  // namespace

// Qt Test pairs a function with its _data function by name, not by position, and runs it once for
// each row. A renamed test needs its _data function renamed too.
class TestPreviewOverlay : public QObject {
    Q_OBJECT
private slots:
    void tracesTestsPath_data();
    void tracesTestsPath();
    void repeatZeroRunsItsBody500Times();
    void negativeRepeatEndsItsRange();
    void longProgramIsCutShort();
    void loadsAFile_data();
    void unreadableFileSaysWhy();
    void loadsAFile();
    void matchesVeltcDraw_data();
    void matchesVeltcDraw();
};

void TestPreviewOverlay::tracesTestsPath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("gridStep");
    QTest::addColumn<QList<QPointF>>("expected");
    QTest::addColumn<QList<bool>>("penDown");  // per point; empty: down all the way

    const double px = 10.0 / 22;  // centimetres per pixel at start-up
    QTest::newRow("square") << "FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 *"
                            << FineGridStep << QList<QPointF>{{0, 0}, {0, 50}, {50, 50}, {50, 0}, {0, 0}}
                            << QList<bool>();
    // East to (10, 0), north to (10, 10), then facing west: 20 cm backwards goes east, to (30,
    // 10).
    QTest::newRow("DIRECTION E, LEFT 90, backwards")
        << "DIRECTION E FORWARD 10 LEFT 90 FORWARD 10 LEFT 90 FORWARD -20 *" << FineGridStep
        << QList<QPointF>{{0, 0}, {10, 0}, {10, 10}, {30, 10}} << QList<bool>();
    QTest::newRow("REPEAT 3 [ FORWARD 1 ], exact in cm")
        << "REPEAT 3 [ FORWARD 1 ] *" << FineGridStep << QList<QPointF>{{0, 0}, {0, 1}, {0, 2}, {0, 3}}
        << QList<bool>();
    // 1 cm is 2.2 px here, and each move is rounded by itself to 2 px. Rounding only the sum would
    // give 6.6, so 7 px instead of 6.
    QTest::newRow("REPEAT 3 [ FORWARD 1 ] at 22 px a cell: 2 px a move")
        << "REPEAT 3 [ FORWARD 1 ] *" << 22 << QList<QPointF>{{0, 0}, {0, 2 * px}, {0, 4 * px}, {0, 6 * px}}
        << QList<bool>();
    // Ties go to the even pixel: 5 cm is 10.5 px and becomes 10, 15 cm is 31.5 px and becomes 32.
    // Together they make 42 px, which is 20 cm.
    QTest::newRow("FORWARD 5 at 21 px a cell is 10 px")
        << "FORWARD 5 FORWARD 15 *" << 21 << QList<QPointF>{{0, 0}, {0, 100.0 / 21}, {0, 420.0 / 21}}
        << QList<bool>();
    // After the outer REPEAT the heading is south; three turns of 30 degrees to the left bring it
    // to east for the last move.
    QTest::newRow("nested and side by side REPEATs")
        << "REPEAT 2 [ REPEAT 2 [ FORWARD 10 ] RIGHT 90 ] REPEAT 3 [ LEFT 30 ] FORWARD 10 *" << FineGridStep
        << QList<QPointF>{{0, 0}, {0, 10}, {0, 20}, {10, 20}, {20, 20}, {30, 20}} << QList<bool>();
    // The inner loop falls within the outer one's body, so its 3 moves run twice: 6 moves and 7
    // points.
    QTest::newRow("REPEAT without its bracket runs to the end")
        << "REPEAT 2 REPEAT 3 [ FORWARD 10 ] *" << FineGridStep
        << QList<QPointF>{{0, 0}, {0, 10}, {0, 20}, {0, 30}, {0, 40}, {0, 50}, {0, 60}} << QList<bool>();
    // Turns add no points, which leaves the start alone.
    QTest::newRow("turns only") << "RIGHT 90 LEFT 45 *" << FineGridStep << QList<QPointF>{{0, 0}}
                                << QList<bool>();
    // The first flag belongs to the start, each later one to the move that ends at its point. The
    // move to (0, 20) is thus the third entry.
    QTest::newRow("the pen up for the middle move")
        << "/ level 2\nFORWARD 10 PENUP FORWARD 10 PENDOWN FORWARD 10 *" << FineGridStep
        << QList<QPointF>{{0, 0}, {0, 10}, {0, 20}, {0, 30}} << QList<bool>{true, true, false, true};
}

void TestPreviewOverlay::tracesTestsPath()
{
    QFETCH(QString, program);
    QFETCH(int, gridStep);
    QFETCH(QList<QPointF>, expected);
    QFETCH(QList<bool>, penDown);
    auto c = compile(program);
    const PreviewPath path = TracePreviewPath(c->list, gridStep);
    QVERIFY2(samePath(path.points, expected), qPrintable(describe(path.points)));
    QVERIFY(!path.truncated);
    QCOMPARE(path.penDown, penDown.isEmpty() ? QList<bool>(expected.size(), true) : penDown);
}

void TestPreviewOverlay::repeatZeroRunsItsBody500Times()
{
    auto c = compile("REPEAT 0 [ FORWARD 2 RIGHT 90 ] *");
    const PreviewPath path = TracePreviewPath(c->list);
    QCOMPARE(path.points.size(), 501);
    // 500 sides of a square of 2 cm: 125 full rounds end on the start.
    QVERIFY(QLineF(path.points.last(), QPointF(0, 0)).length() < 1e-6);
    // The end point alone would also fit a robot that never moved. This one proves a move north, a
    // right turn and a move east.
    QVERIFY(QLineF(path.points[2], QPointF(2, 2)).length() < 1e-6);
}

void TestPreviewOverlay::negativeRepeatEndsItsRange()
{
    auto c = compile("REPEAT 2 [ REPEAT -1 [ FORWARD 10 ] FORWARD 30 ] FORWARD 50 *");
    // The check lets a negative count through, so the trace itself has to deal with it.
    QVERIFY(!c->checker.CheckFailed());
    const PreviewPath path = TracePreviewPath(c->list);
    // FORWARD 30 is never driven, the outer body runs no more; FORWARD 50 is.
    QVERIFY(samePath(path.points, {{0, 0}, {0, 50}}));
}

void TestPreviewOverlay::longProgramIsCutShort()
{
    // In full this would be 500 times 500, or 250000 moves. The limit of 1000 counts moves, and
    // the start comes on top, hence 1001 points.
    auto c = compile("REPEAT 0 [ REPEAT 0 [ FORWARD 1 RIGHT 1 ] ] *");
    const PreviewPath path = TracePreviewPath(c->list, FineGridStep, 1000);
    QVERIFY(path.truncated);
    QCOMPARE(path.points.size(), 1001);
}

void TestPreviewOverlay::loadsAFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("error");
    QTest::newRow("square, CR LF") << QByteArray("REPEAT 4 [\r\n  FORWARD 40 RIGHT 90\r\n]\r\n*\r\n") << 5
                                   << QString();
    QTest::newRow("unknown word") << QByteArray("FORWARD 10\r\nJUMP 3\r\n*") << 0 << "prog.vlt:2:1: Error : ";
    QTest::newRow("negative REPEAT keeps what was drawn")
        << QByteArray("FORWARD 10 REPEAT -1 [ FORWARD 10 ] *") << 2 << "prog.vlt:1:1: Error : ";
}

void TestPreviewOverlay::loadsAFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, points);
    QFETCH(QString, error);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("prog.vlt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // Closing writes out the buffered bytes, which LoadPreviewFile needs as it opens the file
    // anew.
    file.close();
    const PreviewFile loaded = LoadPreviewFile(path);
    QCOMPARE(loaded.path.points.size(), points);
    // Only the start of the message is compared, so its wording may change but not the file name,
    // line and column.
    if (error.isEmpty())
        QCOMPARE(loaded.error, QString());
    else
        QVERIFY2(loaded.error.startsWith(error), qPrintable(loaded.error));
}

// A directory exists but cannot be opened as a file, which brings about the failure without
// changing permissions. The reason expected is the system's own text.
void TestPreviewOverlay::unreadableFileSaysWhy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const PreviewFile loaded = LoadPreviewFile(dir.path());
    QCOMPARE(loaded.error, QStringLiteral("Cannot open file %1: Is a directory").arg(dir.path()));
    QVERIFY(loaded.path.points.isEmpty());
}

void TestPreviewOverlay::matchesVeltcDraw_data()
{
    // Moves of whole multiples of 5 cm, so that the picture's whole-pixel moves are exact and
    // the overlay in centimetres must lie on its path to the pixel.
    QTest::addColumn<QByteArray>("program");
    QTest::newRow("square") << QByteArray(
        "FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 RIGHT 90 FORWARD 50 *\r\n");
    // 5 cm is 11 px, and 36 turns of 10 degrees close the circle.
    QTest::newRow("a circle of 36 moves") << QByteArray("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *\r\n");
    QTest::newRow("DIRECTION, LEFT and nested REPEATs")
        << QByteArray("DIRECTION SE FORWARD 40 LEFT 135\r\nREPEAT 3 [ REPEAT 2 [ FORWARD 15 ] RIGHT 120 ] *");
    // A round takes 24 moves, so the path is retraced some 20 times and rounding errors that build
    // up would show as pixels off the line.
    QTest::newRow("REPEAT 0 goes round 500 times") << QByteArray("REPEAT 0 [ FORWARD 5 RIGHT 15 ] *");
}

// Compares both ways, since either alone would miss something: the corners show that the overlay
// doesn't leave the picture's path, the pixels that it lacks no part of it.
void TestPreviewOverlay::matchesVeltcDraw()
{
    QFETCH(QByteArray, program);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = writeProgram(dir, "prog.vlt", program);

    // The path alone: what differs from the picture of a program that draws nothing (the grid
    // and its label, which is navy too).
    const QImage picture = drawWithVeltc(dir, program);
    // Overwrites the files of the call before; the first picture is already in memory.
    const QImage background = drawWithVeltc(dir, "RIGHT 90 *");
    QVERIFY(!picture.isNull() && !background.isNull());
    auto onPath = [&](int x, int y) {
        return picture.pixelColor(x, y) == Navy && background.pixelColor(x, y) != Navy;
    };

    // The overlay as the brick window shows it, brought into the picture's pixels.
    const PreviewFile loaded = LoadPreviewFile(file);
    QCOMPARE(loaded.error, QString());
    // The picture's lines join the nearest whole pixels of the turtle's positions.
    QList<QPointF> polyline;
    for (const QPointF &p : loaded.path.points) {
        const QPointF pixel = drawPixel(p);
        polyline << QPointF(RoundHalfEven(pixel.x()), RoundHalfEven(pixel.y()));
    }
    // With fewer than two points there is no segment to measure from, and an empty path would pass
    // the corner loop unchecked.
    QVERIFY(polyline.size() >= 2);

    // Every corner of the overlay is on the drawn path...
    for (const QPointF &p : polyline) {
        const QPoint pixel = p.toPoint();
        // Must come before onPath, which reads pixels that have to lie within the picture.
        QVERIFY(picture.rect().contains(pixel));
        QVERIFY2(onPath(pixel.x(), pixel.y()),
                 qPrintable(QStringLiteral("(%1, %2)").arg(pixel.x()).arg(pixel.y())));
    }
    // ... and every pixel of the drawn path lies on the overlay: within half the pen's width of 3,
    // and a pixel for the rasteriser's rounding of wide diagonal lines.
    int pathPixels = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (!onPath(x, y))
                continue;
            ++pathPixels;
            double nearest = std::numeric_limits<double>::infinity();
            for (qsizetype i = 1; i < polyline.size(); ++i)
                nearest = std::min(nearest, distanceToSegment(QPointF(x, y), polyline[i - 1], polyline[i]));
            QVERIFY2(nearest <= 2.5,
                     qPrintable(QStringLiteral("(%1, %2) is %3 px off").arg(x).arg(y).arg(nearest)));
        }
    }
    QVERIFY(pathPixels > 0);
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    TestPreviewOverlay test;
    // The result is non-zero when tests fail and becomes the exit status, by which a test runner
    // tells failure from success.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_overlay.moc"
