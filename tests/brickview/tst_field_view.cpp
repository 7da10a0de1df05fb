// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "field_view.h"

#include "course_file.h"

#include <QApplication>
#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

using namespace velt;

namespace {

bool near(QPointF a, QPointF b, double tolerance = 1e-6)
{
    return QLineF(a, b).length() <= tolerance;
}

// Colour distance, for pixels drawn with antialiasing.
int colourDistance(QColor a, QColor b)
{
    // Runs from 0 for equal colours to 765 for black against white; alpha is not counted.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

}  // namespace

class TestFieldView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wheelZoomsAboutThePointer_data();
    void wheelZoomsAboutThePointer();
    void dragPans();
    void doubleClickFitsTheDrive_data();
    void doubleClickFitsTheDrive();
    void keepInViewFollowsTheRobot();
    void drawsRobotAndPaths();
    void drawsWhereThePenWasDown();
    void drawsTheCourseUnderThePaths();
    void droppedProgramFile_data();
    void droppedProgramFile();
    void dropAnnouncesAProgram();

private:
    // Owned by the test object; null except between init and cleanup.
    FieldView *field = nullptr;
};

void TestFieldView::init()
{
    field = new FieldView;
    field->resize(600, 400);
    field->show();
    QVERIFY(QTest::qWaitForWindowExposed(field));
    // 228 cm by 152 cm about the start fill the 600 by 400 pixels within their margins at 2 px per cm.
    field->showFloorRect(QRectF(-114, -76, 228, 152));
    QCOMPARE(field->scale(), 2.0);
    QCOMPARE(field->centre(), QPointF(0, 0));
}

void TestFieldView::cleanup()
{
    delete field;
    field = nullptr;
}

void TestFieldView::wheelZoomsAboutThePointer_data()
{
    QTest::addColumn<QPointF>("pointer");
    QTest::addColumn<int>("delta");
    QTest::addColumn<double>("scale");
    // A notch is a delta of 120 and scales by 1.25: 2 becomes 2.5 going in, and two notches out
    // divide by 1.25 squared, 1.5625.
    QTest::newRow("one notch in, off centre") << QPointF(100, 80) << 120 << 2.5;
    QTest::newRow("two notches out") << QPointF(450, 300) << -240 << 2 / 1.5625;
    // Forty notches would reach about 15,000 px per cm, so this row meets the limit of 40.
    QTest::newRow("no further than the largest scale") << QPointF(300, 200) << 120 * 40 << 40.0;
}

void TestFieldView::wheelZoomsAboutThePointer()
{
    QFETCH(QPointF, pointer);
    QFETCH(int, delta);
    QFETCH(double, scale);
    // Taken before the zoom, since the same pixel must still show this floor point afterwards.
    const QPointF under = field->toFloor(pointer);
    QWheelEvent wheel(pointer, field->mapToGlobal(pointer), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(field, &wheel);
    QVERIFY(qFuzzyCompare(field->scale(), scale));
    QVERIFY(near(field->toFloor(pointer), under, 1e-9));
}

void TestFieldView::dragPans()
{
    const QPointF grabbed = field->toFloor(QPointF(200, 200));
    QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
    // A move has no button of its own; the held left button is passed in the buttons state, which
    // marks it as a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(250, 230), field->mapToGlobal(QPointF(250, 230)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QTest::mouseRelease(field, Qt::LeftButton, Qt::NoModifier, QPoint(250, 230));
    // The floor went along with the pointer: 50 px right and 30 px down are 25 cm and 15 cm.
    QVERIFY(near(field->toFloor(QPointF(250, 230)), grabbed));
    // Floor y grows upwards while widget y grows downwards, so dragging right and down moves the
    // centre west and north.
    QVERIFY(near(field->centre(), QPointF(-25, 15)));
}

void TestFieldView::doubleClickFitsTheDrive_data()
{
    QTest::addColumn<QList<QPointF>>("driven");
    QTest::addColumn<QPointF>("robot");
    QTest::addColumn<QList<QPointF>>("preview");

    QTest::newRow("the robot at the far corner")
        << QList<QPointF>{{0, 0}, {0, 300}, {400, 300}} << QPointF(400, 300) << QList<QPointF>{};
    // Back at its start, the robot alone would fit in a few centimetres.
    QTest::newRow("a square back at the start")
        << QList<QPointF>{{0, 0}, {0, 200}, {200, 200}, {200, 0}, {0, 0}} << QPointF(0, 0)
        << QList<QPointF>{};
    QTest::newRow("the preview beyond the drive") << QList<QPointF>{{0, 0}, {0, 50}} << QPointF(0, 50)
                                                  << QList<QPointF>{{0, 0}, {-300, 0}, {-300, -250}};
}

void TestFieldView::doubleClickFitsTheDrive()
{
    QFETCH(QList<QPointF>, driven);
    QFETCH(QPointF, robot);
    QFETCH(QList<QPointF>, preview);
    field->setDrivenPath(driven);
    field->setRobotPose({robot, 90});
    if (!preview.isEmpty())
        field->setPreviewPath({preview, false, {}}, QStringLiteral("square.vlt"));
    QTest::mouseDClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    for (QPointF p : driven + preview)
        QVERIFY2(field->rect().contains(field->toWidget(p).toPoint()),
                 qPrintable(QStringLiteral("%1, %2 outside").arg(p.x()).arg(p.y())));
    QVERIFY(field->scale() < 2);
}

void TestFieldView::keepInViewFollowsTheRobot()
{
    // Only 20 px from the centre on each axis, so the view must not move.
    field->keepInView(QPointF(10, 10));
    QCOMPARE(field->centre(), QPointF(0, 0));
    // 150 cm east is 300 px right of the centre, beyond the 300 px half width.
    field->keepInView(QPointF(150, 0));
    // The point must end up at least 24 px inside the edges: x from 24 to 575, y from 24 to 375.
    QVERIFY(field->rect().adjusted(24, 24, -24, -24).contains(field->toWidget(QPointF(150, 0)).toPoint()));
}

void TestFieldView::drawsRobotAndPaths()
{
    field->setPreviewPath({{{0, 0}, {0, -60}}, false, {true, true}}, "south.vlt");
    field->setDrivenPath({{0, 0}, {60, 0}});
    field->setRobotPose({QPointF(100, 0), 90});
    const QImage picture = field->grab().toImage();
    auto colourAt = [&](QPointF floor) { return picture.pixelColor(field->toWidget(floor).toPoint()); };
    // The robot's body (behind its display) in the brick's yellow, the driven path in orange,
    // the preview faint blue.
    QVERIFY(colourDistance(colourAt(QPointF(95.5, 0)), QColor(255, 204, 0)) < 40);
    QVERIFY(colourDistance(colourAt(QPointF(30, 0)), QColor(226, 74, 26)) < 60);
    const QColor preview = colourAt(QPointF(0, -40));
    QVERIFY(preview.blue() > preview.red() + 20);
    // Between the path's end and the robot the line grows as it drives.
    QVERIFY(colourDistance(colourAt(QPointF(75, 0)), QColor(226, 74, 26)) < 60);
    // Nothing off the paths but floor and grid.
    const QColor floor = colourAt(QPointF(-55, 45));
    QVERIFY(floor.red() > 200 && floor.green() > 200 && floor.blue() > 200);
}

// The driven path only where the pen was down, and the growing stretch only while it is; the
// preview's wide where its pen is down, thin where it is up; the pen on the robot, a dot down and
// a ring up.
void TestFieldView::drawsWhereThePenWasDown()
{
    field->setPreviewPath({{{0, 0}, {0, -60}, {0, -120}}, false, {true, true, false}});
    field->setDrivenPath({{0, 0}});
    field->appendDrivenPoint({60, 0}, true);
    field->appendDrivenPoint({60, 60}, false);
    field->setRobotPose({QPointF(100, 60), 90});
    field->setPenDown(false);
    field->setCentre({40, 0});
    QCOMPARE(field->drivenPenDown(), QList<bool>({true, true, false}));
    QImage picture = field->grab().toImage();
    auto colourAt = [&](QPointF floor) { return picture.pixelColor(field->toWidget(floor).toPoint()); };
    const QColor driven(226, 74, 26);
    QVERIFY(colourDistance(colourAt(QPointF(30, 0)), driven) < 60);
    QVERIFY(colourDistance(colourAt(QPointF(60, 30)), driven) > 150);
    QVERIFY(colourDistance(colourAt(QPointF(80, 60)), driven) > 150);
    // Beside the preview's line, 2 pixels off it: the wide line covers it, the thin one not.
    auto besidePreview = [&](double y) {
        return picture.pixelColor((field->toWidget(QPointF(0, y)) + QPointF(2, 0)).toPoint());
    };
    QVERIFY(besidePreview(-30).blue() > besidePreview(-30).red() + 20);
    QVERIFY(besidePreview(-90).blue() < besidePreview(-90).red() + 10);
    // The pen on the robot: its middle floor-coloured while up, the path's colour while down.
    QVERIFY(colourDistance(colourAt(QPointF(100, 60)), driven) > 100);
    field->setPenDown(true);
    picture = field->grab().toImage();
    QVERIFY(colourDistance(colourAt(QPointF(100, 60)), driven) < 60);
    QVERIFY(colourDistance(colourAt(QPointF(80, 60)), driven) < 60);
}

void TestFieldView::drawsTheCourseUnderThePaths()
{
    // The start faces east, so the course's east is the field's north: BETA, 60 cm east of the
    // start, lies 60 cm north on the field; the wall, 40 cm west of the start, runs across 40 cm
    // south of it.
    const auto course = ParseCourse(
        QStringLiteral("floor 300 200\nstart 100 100 90\ntarget BETA 160 100 10\nwall 60 20 60 180\n"));
    QVERIFY(std::holds_alternative<Course>(course));
    field->setCourse(PlaceCourse(std::get<Course>(course)));
    field->setDrivenPath({{0, 0}, {0, -30}});
    const QImage picture = field->grab().toImage();
    auto colourAt = [&](QPointF floor) { return picture.pixelColor(field->toWidget(floor).toPoint()); };
    QVERIFY(colourDistance(colourAt(QPointF(5, 60)), QColor(255, 0, 255)) < 40);
    QVERIFY(colourDistance(colourAt(QPointF(0, -20)), QColor(226, 74, 26)) < 60);
    QVERIFY(colourDistance(colourAt(QPointF(40, -40)), QColor(64, 32, 0)) < 60);
    const QColor floor = colourAt(QPointF(40, 30));
    QVERIFY(floor.red() > 200 && floor.green() > 200 && floor.blue() > 200);
}

void TestFieldView::droppedProgramFile_data()
{
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one program") << QList<QUrl>{QUrl::fromLocalFile("/tmp/square.vlt")} << "/tmp/square.vlt";
    // The first URL is passed over and the extension matches in either case.
    QTest::newRow("capital extension after a picture")
        << QList<QUrl>{QUrl::fromLocalFile("/tmp/a.png"), QUrl::fromLocalFile("/tmp/B.VLT")} << "/tmp/B.VLT";
    QTest::newRow("no program") << QList<QUrl>{QUrl::fromLocalFile("/tmp/notes.txt")} << QString();
    QTest::newRow("not a local file") << QList<QUrl>{QUrl("https://example.org/square.vlt")} << QString();
}

void TestFieldView::droppedProgramFile()
{
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, expected);
    QCOMPARE(DroppedProgramFile(urls), expected);
}

void TestFieldView::dropAnnouncesAProgram()
{
    QSignalSpy dropped(field, &FieldView::programDropped);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/square.vlt")});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    QCOMPARE(dropped.size(), 1);
    // The signal carries the plain local path, not the file URL.
    QCOMPARE(dropped.first().first().toString(), QString("/tmp/square.vlt"));

    QMimeData text;
    text.setUrls({QUrl::fromLocalFile("/tmp/notes.txt")});
    QDragEnterEvent refused(QPoint(50, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    // Cleared first, so that only the field itself could make the event accepted.
    refused.setAccepted(false);
    QApplication::sendEvent(field, &refused);
    QVERIFY(!refused.isAccepted());
}

int main(int argc, char **argv)
{
    // Widgets need the application object to exist before init creates the first field.
    QApplication app(argc, argv);
    TestFieldView test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_field_view.moc"
