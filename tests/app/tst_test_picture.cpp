// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "path_drawing.h"
#include "preview_view.h"
#include "program_editor.h"
#include "robot_path_view.h"
#include "start_up.h"
#include "velt_application.h"

#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace velt;

// What Test leaves over its picture, and View > Fit the drawing.
class TstTestPicture : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each data row, so no row inherits the
    // picture, zoom or editor text of the one before. When a check in here fails, the test
    // function itself is skipped.
    void init();
    void cleanup();

    void turtleStaysAtThePathsEnd();
    void aFailedTestDimsTheOldPicture();
    void fitShowsTheWholePath_data();
    void fitShowsTheWholePath();

private:
    // The helpers below all go through this, so they work between init() and cleanup() and not
    // outside them.
    TFormVelt *form() const { return windows->FormVelt.get(); }
    PreviewView *image1() const { return form()->findChild<PreviewView *>(QStringLiteral("Image1")); }
    ProgramEditor *memo() const { return form()->findChild<ProgramEditor *>(QStringLiteral("Memo1")); }
    // Searches by object name, not by the text on the menu. A name that matches nothing gives
    // null, which callers trigger without a check.
    QAction *item(const char *name) const
    {
        return form()->menuBar()->findChild<QAction *>(QString::fromLatin1(name));
    }
    // The click is handled before this returns, so a box that Test opens must have its answer
    // prepared beforehand. The drawing may go on afterwards, and callers wait until drawing() is
    // false.
    void test()
    {
        QTest::mouseClick(form()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    }

    std::unique_ptr<VeltWindows> windows;
};

void TstTestPicture::init()
{
    windows = CreateWindows();
    form()->show();
    form()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form()));
}

void TstTestPicture::cleanup()
{
    windows.reset();
}

void TstTestPicture::turtleStaysAtThePathsEnd()
{
    memo()->setPlainText("FORWARD 50 RIGHT 90 FORWARD 30 LEFT 45 *");
    // Kept as a value: QImage shares its data until one side is painted on, so this stays the
    // picture from before Test.
    const QImage before = form()->surface().image();
    test();
    QTRY_VERIFY(!form()->drawing());
    QCOMPARE(image1()->turtles().size(), std::size_t(1));
    const TurtleMark &turtle = image1()->turtles().front();
    const Turtle &end = form()->surface().turtle();
    QCOMPARE(turtle.position, QPointF(end.PosX, end.PosY));
    // From a start heading of 0, RIGHT 90 and LEFT 45 leave 0 + 90 - 45 = 45.
    QCOMPARE(turtle.heading, 45.0);
    // Over the picture, not in it: the bitmap is Test's own.
    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check(memo()->toPlainText()));
    Surface alone;
    alone.paint(form()->surface().area());
    // No event loop turns between this line and the comparison, so finish() has to complete the
    // path here.
    DrawPath(alone, list)->finish();
    QVERIFY(form()->surface().image() == alone.image());
    // Without this, the comparison above would also pass if neither surface had been drawn on.
    QVERIFY(form()->surface().image() != before);

    // A clearing of the picture takes it away.
    item("Zoomout")->trigger();
    QVERIFY(image1()->turtles().empty());
}

void TstTestPicture::aFailedTestDimsTheOldPicture()
{
    memo()->setPlainText("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *");
    test();
    QTRY_VERIFY(!form()->drawing());
    const QImage square = form()->surface().image();
    QCOMPARE(image1()->staleLine(), QString());

    memo()->setPlainText("REPEAT 4 [ FORWRD 50 RIGHT 90 ] *");
    // Prepared before the click, because the message box opens inside it and would hold up the
    // test.
    DialogAnswerer answerer;
    answerer.answerBox();
    test();
    QCOMPARE(answerer.boxTexts(), QStringList({"Error : Code error"}));
    QCOMPARE(image1()->staleLine(), QStringLiteral("Not the program in the editor: Test found a mistake."));
    QVERIFY(form()->surface().image() == square);  // dimmed on the screen only
    // Grabbing the widget includes what it paints over the bitmap, which surface().image() leaves
    // out, so the dimming can be seen here.
    const QImage shown = image1()->grab().toImage();
    QVERIFY(shown.pixelColor(150, 150) != QColor(Qt::white));  // an empty cell, dimmed

    memo()->setPlainText("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *");
    test();
    QTRY_VERIFY(!form()->drawing());
    QCOMPARE(image1()->staleLine(), QString());

    // A failed Test over a picture with no drawing on it has nothing to dim.
    item("Zoomin1")->trigger();
    memo()->setPlainText("FORWRD 5 *");
    answerer.answerBox();
    test();
    QCOMPARE(image1()->staleLine(), QString());
}

void TstTestPicture::fitShowsTheWholePath_data()
{
    QTest::addColumn<QString>("program");
    // Holds the object name of a menu item, which the test hands to item().
    QTest::addColumn<QString>("robot");  // View > Robot path

    // The 36 turns of 10 degrees add up to 360, so the path closes. Its sides of 10 make a figure
    // about 115 across.
    QTest::newRow("the 36-step circle, clipped from the default start")
        << "REPEAT 36 [ FORWARD 10 LEFT 10 ] *"
        << "RobotPathNone";
    QTest::newRow("a long way west") << "DIRECTION W FORWARD 2500 *"
                                     << "RobotPathNone";
    QTest::newRow("with Tobo 2's path") << "REPEAT 36 [ FORWARD 5 RIGHT 10 ] *"
                                        << "RobotPathTobo2";
}

void TstTestPicture::fitShowsTheWholePath()
{
    QFETCH(QString, program);
    QFETCH(QString, robot);
    item(robot.toLatin1().constData())->trigger();
    memo()->setPlainText(program);
    item("FitDrawing1")->trigger();
    // The picture and the robot's path are drawn separately, and the checks below need both to
    // have ended.
    QTRY_VERIFY(!form()->drawing() && !form()->robotPath().drawing());

    // Every move of Test's path, at the view chosen, lies inside the picture shown.
    struct Inside final : MoveSink {
        QRectF area;
        bool all = true;
        void move(const Move &move) override
        {
            // Once false, this stays false. Where each move ends is tested, and a point on the
            // edge of the area counts as inside.
            all = all && area.contains(QPointF(move.to.PosX, move.to.PosY));
        }
    } inside;
    inside.area = QRectF(QPointF(0, 0), QSizeF(form()->surface().area()));
    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check(program));
    // The geometry is read after the fit, so the moves come out in the coordinates of the view
    // that it chose.
    TracePath(form()->surface().geometry(), list, inside)->finish();
    QVERIFY(inside.all);
    QCOMPARE(image1()->turtles().size(), std::size_t(1));
    QVERIFY(inside.area.contains(image1()->turtles().front().position));
    if (robot != "RobotPathNone")
        QVERIFY(form()->robotPath().showsMessage());
}

int main(int argc, char **argv)
{
    // Built before the tests, since their widgets need an application object. QTEST_MAIN would
    // create a plain Qt one instead of this class.
    VeltApplication app(argc, argv);
    TstTestPicture test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_test_picture.moc"
