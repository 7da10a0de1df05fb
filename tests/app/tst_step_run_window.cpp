// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "path_drawing.h"
#include "preview_view.h"
#include "program_editor.h"
#include "robot_path_picture.h"
#include "shown_windows.h"
#include "step_run_controls.h"
#include "velt_application.h"

#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

using namespace velt;

namespace {

// Eight commands when run: four lines of 50 cm, 2 m together, and four turns of 90 degrees. Tests
// that use it rely on these numbers.
const QString Square = QStringLiteral("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *");

// The picture that Test draws for a program, on a surface of the window's picture size.
QImage testedPicture(const TFormVelt &form, const QString &program)
{
    // Filled by the checker as it reads the program; DrawPath then draws from it.
    CommandList list;
    Checker checker(list);
    // A program that fails the check gives a null image, which equals no picture of the window, so
    // the comparison in the calling test fails.
    if (!checker.check(program))
        return {};
    Surface surface;
    // The same area as the window's surface. Images of different sizes are never equal, however
    // alike their paths.
    surface.paint(form.surface().area());
    // finish() draws the whole path before the image is taken, so no event loop is needed here.
    DrawPath(surface, list)->finish();
    return surface.image();
}

}  // namespace

// Drives the application's real windows by keys, menu items and clicks. What a step run shows is
// compared with the program's text, the interpreter's turtle and the picture that Test would draw.
class TstStepRunWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachStepMarksItsCommand_data();
    void eachStepMarksItsCommand();
    void stepsIntoAProcedure();
    void typingEndsTheRunAndTypesAtTheCaret_data();
    void typingEndsTheRunAndTypesAtTheCaret();
    void aMoveGlidesAndATurnTurns();
    void anErrorMetIsToldAtTheEnd();
    void runPauseContinueToTheEnd();
    void waysOfEndingTheRun_data();
    void waysOfEndingTheRun();
    void aFailedCheckStartsNoRun();
    void asFastAsTheChosenRobot_data();
    void asFastAsTheChosenRobot();
    void robotTurtleBesideWithTheRobotPathOn();
    void keysOfTheMenus_data();
    void keysOfTheMenus();
    void guideListsEveryKeyOfTheMenus();

private:
    TFormVelt *form() const { return windows->FormVelt.get(); }
    template <typename T>
    T *child(const char *name) const
    {
        // Type and object name must both fit. A missing child ends the whole test program with its
        // name, so callers use the result without a check.
        T *found = form()->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    ProgramEditor *memo() const { return child<ProgramEditor>("Memo1"); }
    QAction *item(const char *name) const
    {
        // Null when the menus have no such item, unlike child(). A test that takes names from a
        // table has to check it, as keysOfTheMenus() does.
        return form()->menuBar()->findChild<QAction *>(QString::fromLatin1(name));
    }
    QString status() const { return form()->statusBar()->currentMessage(); }
    // Keys go to the editor, as when the pupil is typing. One that is a menu item's shortcut runs
    // the item, the others reach the editor.
    void key(int k, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(memo(), Qt::Key(k), modifiers); }

    // Owns the windows of one case. They are made anew by init(), so a chosen speed, robot or zoom
    // does not reach the next case through them.
    std::unique_ptr<VeltWindows> windows;
};

void TstStepRunWindow::init()
{
    windows = velt::test::ShownWindows();
    // When a check in init() fails, Qt Test leaves the test function out, so no test runs with a
    // null windows pointer.
    QVERIFY(windows);
}

void TstStepRunWindow::cleanup()
{
    windows.reset();
}

void TstStepRunWindow::eachStepMarksItsCommand_data()
{
    QTest::addColumn<QString>("program");
    // One entry for each step taken, not for each command written. The row ends where the list
    // ends, even if the program would go on.
    QTest::addColumn<QStringList>("selected");  // the editor's step mark after each step
    QTest::addColumn<QStringList>("statuses");  // the status bar after each step, before " (paused)"

    QTest::newRow("the square") << "FORWARD 50 RIGHT 90\nFORWARD 50 RIGHT 90 *"
                                << QStringList{"FORWARD 50", "RIGHT 90", "FORWARD 50", "RIGHT 90"}
                                << QStringList{"Step 1", "Step 2", "Step 3", "Step 4"};
    // Two commands make a pass, so the fifth step is the first command of pass 3. The REPEAT
    // itself takes no step of its own.
    QTest::newRow("the square as a REPEAT")
        << Square << QStringList{"FORWARD 50", "RIGHT 90", "FORWARD 50", "RIGHT 90", "FORWARD 50"}
        << QStringList{"REPEAT 4: pass 1 of 4", "REPEAT 4: pass 1 of 4", "REPEAT 4: pass 2 of 4",
                       "REPEAT 4: pass 2 of 4", "REPEAT 4: pass 3 of 4"};
    // FORWARD 5 stands outside the inner REPEAT, so its status names the outer one alone. The
    // inner count starts again at 1 in the outer's second pass, and the small letters of "repeat"
    // are told in capitals.
    QTest::newRow("nested REPEATs") << "repeat 2 [ REPEAT 3 [ LEFT 120 ] FORWARD 5 ] *"
                                    << QStringList{"LEFT 120", "LEFT 120", "LEFT 120", "FORWARD 5",
                                                   "LEFT 120"}
                                    << QStringList{"REPEAT 2: pass 1 of 2, REPEAT 3: pass 1 of 3",
                                                   "REPEAT 2: pass 1 of 2, REPEAT 3: pass 2 of 3",
                                                   "REPEAT 2: pass 1 of 2, REPEAT 3: pass 3 of 3",
                                                   "REPEAT 2: pass 1 of 2",
                                                   "REPEAT 2: pass 2 of 2, REPEAT 3: pass 1 of 3"};
    // REPEAT 2 has no brackets and reaches to the end of the program: RIGHT 90 still belongs to
    // its pass 1, and the fifth step opens pass 2 at FORWARD 10.
    QTest::newRow("a REPEAT without its closing entry")
        << "REPEAT 2 REPEAT 3 [ FORWARD 10 ] RIGHT 90 *"
        << QStringList{"FORWARD 10", "FORWARD 10", "FORWARD 10", "RIGHT 90", "FORWARD 10"}
        << QStringList{"REPEAT 2: pass 1 of 2, REPEAT 3: pass 1 of 3",
                       "REPEAT 2: pass 1 of 2, REPEAT 3: pass 2 of 3",
                       "REPEAT 2: pass 1 of 2, REPEAT 3: pass 3 of 3", "REPEAT 2: pass 1 of 2",
                       "REPEAT 2: pass 2 of 2, REPEAT 3: pass 1 of 3"};
    // A count of 0 stands for 500 passes, so the body does run, and the third step is already in
    // pass 2 of 500.
    QTest::newRow("REPEAT 0") << "REPEAT 0 [ FORWARD 1 RIGHT 1 ] *"
                              << QStringList{"FORWARD 1", "RIGHT 1", "FORWARD 1"}
                              << QStringList{"REPEAT 0: pass 1 of 500", "REPEAT 0: pass 1 of 500",
                                             "REPEAT 0: pass 2 of 500"};
    // A word and its argument may stand on two lines. The mark then spans the line break: 7 + 1 +
    // 4 = 12 characters.
    QTest::newRow("MISSION") << "MISSION GAMMA FORWARD 20 MISSION\nbeta *"
                             << QStringList{"MISSION GAMMA", "FORWARD 20", "MISSION\nbeta"}
                             << QStringList{"Step 1", "Step 2", "Step 3"};
    // The mark covers the text as written, with its three blanks, and not a tidied form of the
    // command.
    QTest::newRow("DIRECTION") << "DIRECTION E FORWARD 10 DIRECTION   SSW *"
                               << QStringList{"DIRECTION E", "FORWARD 10", "DIRECTION   SSW"}
                               << QStringList{"Step 1", "Step 2", "Step 3"};
}

void TstStepRunWindow::eachStepMarksItsCommand()
{
    QFETCH(QString, program);
    QFETCH(QStringList, selected);
    QFETCH(QStringList, statuses);

    // New text leaves the caret at position 0, which the check for an unmoved caret relies on.
    memo()->setPlainText(program);
    auto *image1 = child<PreviewView>("Image1");
    for (int k = 0; k < selected.size(); ++k) {
        key(Qt::Key_F10);  // the first starts the run, paused at its first command
        QVERIFY(form()->stepRun().isOn());
        QVERIFY(memo()->isReadOnly());
        // Checked first because reading an empty optional is undefined. QVERIFY leaves the
        // function when it fails.
        QVERIFY(memo()->stepMark());
        // Start and length count characters of the editor's text, where a line break is one
        // character, so they fit the program string directly.
        const auto [start, length] = *memo()->stepMark();
        QCOMPARE(program.mid(start, length), selected[k]);
        // A mark, not a selection: the caret stays where the pupil left it.
        QVERIFY(!memo()->textCursor().hasSelection());
        QCOMPARE(memo()->textCursor().position(), 0);
        QCOMPARE(status(), statuses[k] + " (paused)");
        // The turtle over the picture stands where the interpreter's turtle stands.
        QCOMPARE(image1->turtles().size(), std::size_t(1));
        // The size was checked just before, as front() of an empty vector is undefined.
        const TurtleMark &mark = image1->turtles().front();
        const Turtle &t = form()->surface().turtle();
        // Both are in the picture's own pixels, so they compare without scaling.
        QCOMPARE(mark.position, QPointF(t.PosX, t.PosY));
        QCOMPARE(mark.heading, t.Heading);
        QCOMPARE(mark.side, 22);  // the start marker's size at the start-up scale
    }
}

// F10 runs a procedure's commands one at a time: each is marked where it stands in the procedure,
// the calls that led to it with a paler mark of their own, and the status bar names the call.
void TstStepRunWindow::stepsIntoAProcedure()
{
    const QString program = QStringLiteral("/ level 2\nLEARN SIDE LEN [ FORWARD LEN RIGHT 90 ]\n"
                                           "LEARN SQ LEN [ REPEAT 2 [ SIDE LEN ] ]\nSQ 20 FORWARD 5 *");
    memo()->setPlainText(program);
    const QStringList selected{"FORWARD LEN", "RIGHT 90", "FORWARD LEN", "RIGHT 90", "FORWARD 5"};
    // Inside the procedure the status tells the pass and the innermost call. Back in the main
    // program it tells the step number, and the procedure's four commands have counted, so FORWARD
    // 5 is step 5.
    const QStringList statuses{
        "REPEAT 2: pass 1 of 2, in SIDE LEN at 3:27", "REPEAT 2: pass 1 of 2, in SIDE LEN at 3:27",
        "REPEAT 2: pass 2 of 2, in SIDE LEN at 3:27", "REPEAT 2: pass 2 of 2, in SIDE LEN at 3:27", "Step 5"};
    // The innermost call comes first: SIDE LEN, then the SQ 20 that led to it. FORWARD 5 was
    // reached through no call, so its list is empty.
    const QList<QStringList> calls{
        {"SIDE LEN", "SQ 20"}, {"SIDE LEN", "SQ 20"}, {"SIDE LEN", "SQ 20"}, {"SIDE LEN", "SQ 20"}, {}};
    for (int k = 0; k < selected.size(); ++k) {
        key(Qt::Key_F10);
        QVERIFY(memo()->stepMark());
        const auto [start, length] = *memo()->stepMark();
        QCOMPARE(program.mid(start, length), selected[k]);
        // Call marks are turned back into the text they cover, so a wrong position or length shows
        // as a wrong word when the test fails.
        QStringList marked;
        for (const auto &[callStart, callLength] : memo()->callMarks())
            marked << program.mid(callStart, callLength);
        QCOMPARE(marked, calls[k]);
        QCOMPARE(status(), statuses[k] + " (paused)");
    }
    // The fifth F10 marked the last command. One more finds nothing left to do, which ends the run
    // and takes the marks away.
    key(Qt::Key_F10);
    QVERIFY(!form()->stepRun().isOn());
    QVERIFY(memo()->callMarks().empty());
    // Stepping through procedures must leave the same pixels as drawing the program in one go.
    QVERIFY(form()->surface().image() == testedPicture(*form(), program));
}

void TstStepRunWindow::runPauseContinueToTheEnd()
{
    memo()->setPlainText(Square);
    // At the screen's speed the run gets to its end within the time that QTRY_VERIFY waits; at the
    // robot's pace it would need about 14 s.
    item("SpeedScreen1")->trigger();
    key(Qt::Key_F5);
    QVERIFY(form()->stepRun().isOn());
    QVERIFY(!form()->stepRun().runner().isPaused());
    key(Qt::Key_F6);
    QVERIFY(form()->stepRun().runner().isPaused());
    // Kept while paused, as the number that the next checks count from.
    const qint64 at = form()->stepRun().runner().run()->steps();
    // The wait runs the event loop, so a timer that still ticked in spite of the pause would have
    // moved the count on by now.
    QTest::qWait(100);
    QCOMPARE(form()->stepRun().runner().run()->steps(), at);
    QCOMPARE(item("StepRun1")->text(), QStringLiteral("&Continue the step run"));
    key(Qt::Key_F10);
    // F10 in a paused run takes exactly one step and leaves the run paused, ready for F5 to
    // continue it.
    QCOMPARE(form()->stepRun().runner().run()->steps(), at + 1);
    key(Qt::Key_F5);
    // The closing sentence tells the robot's time, not the time the screen took: 4 x 2.5 s + 4 x
    // 0.9 s = 13.6 s, told as 14 s.
    QTRY_VERIFY(!form()->stepRun().isOn());
    // The robot's times: Tobo 1 drives 10 cm in 0.5 s and turns 90 degrees in 0.9 s.
    QCOMPARE(status(), QStringLiteral("Step run finished: 8 commands, 2 m, 14 s"));
    QVERIFY(!memo()->stepMark());
    QVERIFY(!memo()->isReadOnly());
    QVERIFY(form()->surface().image() == testedPicture(*form(), Square));
    QCOMPARE(item("StepRun1")->text(), QStringLiteral("Run step &by step"));
    // Exactly what Test shows, turtle included; a later Test says nothing of the step run.
    const std::vector<TurtleMark> ended = child<PreviewView>("Image1")->turtles();
    // Turtle and picture are copied before F9, because Test replaces both and the comparison needs
    // the state the step run left.
    const QImage shown = child<PreviewView>("Image1")->grab().toImage();
    QCOMPARE(ended.size(), std::size_t(1));
    key(Qt::Key_F9);
    // Test draws on while events are handled, so its result may be compared only when drawing()
    // has turned false.
    QTRY_VERIFY(!form()->drawing());
    QCOMPARE(child<PreviewView>("Image1")->turtles().size(), std::size_t(1));
    QCOMPARE(child<PreviewView>("Image1")->turtles().front().position, ended.front().position);
    QCOMPARE(child<PreviewView>("Image1")->turtles().front().heading, ended.front().heading);
    QCOMPARE(child<PreviewView>("Image1")->grab().toImage(), shown);
    QCOMPARE(status(), QString());
}

void TstStepRunWindow::typingEndsTheRunAndTypesAtTheCaret_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("a letter") << "q";
    QTest::newRow("a digit") << "7";
    QTest::newRow("a blank") << " ";
    QTest::newRow("a bracket") << "[";
    QTest::newRow("the star") << "*";
}

void TstStepRunWindow::typingEndsTheRunAndTypesAtTheCaret()
{
    QFETCH(QString, typed);
    const QString program = QStringLiteral("FORWARD 50 RIGHT 90 FORWARD 50 *");
    memo()->setPlainText(program);
    // textCursor() hands out a copy. Moving it changes nothing in the editor until setTextCursor()
    // gives it back.
    QTextCursor caret = memo()->textCursor();
    // Position 11, the length of "FORWARD 50 ". This is where the typed character has to appear.
    caret.setPosition(program.indexOf("RIGHT"));
    memo()->setTextCursor(caret);
    key(Qt::Key_F5);
    key(Qt::Key_F10);  // on at the second command, RIGHT 90: its mark lies under the caret
    key(Qt::Key_F5);
    QVERIFY(form()->stepRun().isOn());
    // Start 11 and length 8, the length of "RIGHT 90": the running command's mark begins right at
    // the caret, where the typed text could replace or shift it.
    QCOMPARE(memo()->stepMark(), std::optional(std::pair(int(program.indexOf("RIGHT")), 8)));

    // The editor is read-only during a run, so the key has to end the run first and be typed
    // afterwards, or the pupil's character is lost.
    QTest::keyClicks(memo(), typed);
    QVERIFY(!form()->stepRun().isOn());
    QCOMPARE(memo()->toPlainText(), "FORWARD 50 " + typed + "RIGHT 90 FORWARD 50 *");
    QVERIFY(!memo()->stepMark());
    // A second letter shows that the caret moved on behind the first one and that typing is normal
    // again: "q" and "w" give "FORWARD 50 qwRIGHT 90".
    QTest::keyClicks(memo(), "w");
    QCOMPARE(memo()->toPlainText(), "FORWARD 50 " + typed + "wRIGHT 90 FORWARD 50 *");
}

void TstStepRunWindow::aMoveGlidesAndATurnTurns()
{
    // Tobo 1 takes 2.5 s for FORWARD 50 and 0.9 s for RIGHT 90.
    memo()->setPlainText("FORWARD 50 RIGHT 90 *");
    auto *image1 = child<PreviewView>("Image1");
    // Taken before F5, while the turtle is still to set off. The picture's y grows downwards, so
    // driving up makes it smaller.
    const double startY = form()->surface().StartY();
    key(Qt::Key_F5);
    const Turtle end = form()->surface().turtle();  // the picture holds the whole line at once
    // 1 s of 2.5 s puts the turtle at about 20 of the 50 cm, well away from both ends.
    QTest::qWait(1000);
    QVERIFY(image1->gliding());
    const TurtleMark onTheWay = image1->turtles().front();
    // The bounds leave out only 5 pixels at each end of the line. A tighter range around the
    // expected place would fail on a busy machine.
    QVERIFY2(onTheWay.position.y() < startY - 5 && onTheWay.position.y() > end.PosY + 5,
             qPrintable(QStringLiteral("turtle at y %1").arg(onTheWay.position.y())));
    // FORWARD goes straight up here, so a glide that changes x would have left the line.
    QCOMPARE(onTheWay.position.x(), end.PosX);
    QTest::qWait(200);
    // The same turtle a little later has to be higher up, which tells a glide from a turtle put
    // halfway and left there.
    QVERIFY(image1->turtles().front().position.y() < onTheWay.position.y());

    // Entry 2 is RIGHT 90. About 1.3 s of the line are left at this point, so 3 s are ample.
    QTRY_COMPARE_WITH_TIMEOUT(form()->stepRun().runner().run()->entry(), 2, 3000);
    QVERIFY(!image1->gliding());  // the line is the picture's now
    // 400 ms of the turn's 900 ms make about 40 degrees, in the middle of the range allowed below.
    QTest::qWait(400);
    const double heading = image1->turtles().front().heading;
    QVERIFY2(heading > 10 && heading < 80, qPrintable(QStringLiteral("heading %1").arg(heading)));
    // Only about half a second of the turn is left. The timeout covers a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!form()->stepRun().isOn(), 3000);
}

void TstStepRunWindow::anErrorMetIsToldAtTheEnd()
{
    const QString program = QStringLiteral("FORWARD 10\nREPEAT -1 [ LEFT 90 ] FORWARD 20 *");
    memo()->setPlainText(program);
    item("SpeedScreen1")->trigger();
    DialogAnswerer answerer;
    // The answer has to be ready before the key is sent, because the box opens while the key is
    // still being handled.
    answerer.answerBox();  // the check's box, as Test shows it
    key(Qt::Key_F5);
    // The box carries the short message. The run starts all the same, and the longer sentence with
    // line and advice comes to the status bar at its end.
    QCOMPARE(answerer.boxTexts(), QStringList({"Error : Number of REPEATs must be positive!"}));
    QTRY_VERIFY(!form()->stepRun().isOn());
    QCOMPARE(status(), QStringLiteral("Error : Number of REPEATs must be positive! REPEAT -1 on line 2 has a "
                                      "negative count: give it 1 or more (0 repeats 500 times)."));
    // The mark of the error outlives the run, so the pupil can still see the place that the
    // sentence speaks of.
    QVERIFY(memo()->errorMark());
    const auto [start, length] = *memo()->errorMark();
    QCOMPARE(program.mid(start, length), QStringLiteral("REPEAT -1"));
}

void TstStepRunWindow::waysOfEndingTheRun_data()
{
    // Either a word that the test has a branch for, or else the object name of the menu item to
    // trigger, such as "New1" or "Zoomout".
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("pictureKept");  // else the grid was drawn anew

    QTest::newRow("Escape") << "Escape" << true;
    QTest::newRow("the Stop item (Shift+F5)") << "Stop" << true;
    QTest::newRow("a typed letter, which is typed") << "type" << true;
    QTest::newRow("Delete, which deletes") << "delete" << true;
    QTest::newRow("a click into the editor") << "editor click" << true;
    QTest::newRow("Test") << "Test" << false;
    QTest::newRow("New") << "New1" << false;
    // Open ends the run even when nothing is opened. Since the file dialog is cancelled, the
    // stopped picture stays.
    QTest::newRow("Open, cancelled") << "Open1" << true;
    QTest::newRow("zoom") << "Zoomout" << false;
    QTest::newRow("a click on the picture") << "picture click" << false;
}

void TstStepRunWindow::waysOfEndingTheRun()
{
    QFETCH(QString, way);
    QFETCH(bool, pictureKept);

    memo()->setPlainText(Square);
    // The first F10 also starts the run, so three presses put three commands into the picture. The
    // third is a line of 2.5 s at the robot's pace, so the run is ended before the fourth is
    // drawn.
    for (int k = 0; k < 3; ++k)
        key(Qt::Key_F10);
    key(Qt::Key_F5);  // running on its own at the robot's pace, a second and more per command
    QVERIFY(form()->stepRun().isOn());
    QVERIFY(memo()->isReadOnly());

    DialogAnswerer answerer;
    if (way == "Escape") {
        key(Qt::Key_Escape);
    } else if (way == "Stop") {
        key(Qt::Key_F5, Qt::ShiftModifier);
    } else if (way == "type") {
        // The caret can be moved in the read-only editor, and doing so does not end the run; the
        // letter does.
        memo()->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo(), "x");
        QCOMPARE(memo()->toPlainText(), Square + "x");
    } else if (way == "delete") {
        // With the caret at the start, Delete takes the first letter, so "REPEAT" becomes "EPEAT".
        // A key that merely ended the run would leave the text whole.
        memo()->moveCursor(QTextCursor::Start);
        key(Qt::Key_Delete);
        QCOMPARE(memo()->toPlainText(), Square.mid(1));
    } else if (way == "editor click") {
        // A text editor gets its mouse events through its viewport, so the click is sent there and
        // not to the editor itself.
        QTest::mouseClick(memo()->viewport(), Qt::LeftButton, {}, QPoint(30, 5));
    } else if (way == "Test") {
        QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    } else if (way == "picture click") {
        QTest::mouseClick(child<PreviewView>("Image1"), Qt::LeftButton, {}, QPoint(30, 30));
    } else {
        // Answers are given in the order the dialogs come: the save question first, and for Open
        // the file dialog after it.
        answerer.queue(DialogAnswerer::click(QMessageBox::No));  // the save question
        if (way == "Open1")
            answerer.queue(DialogAnswerer::reject());
        item(way.toLatin1().constData())->trigger();
    }
    QVERIFY(!form()->stepRun().isOn());
    QVERIFY(!memo()->isReadOnly());
    // What Test shows: its picture and its turtle where the path stands (Test's own at the end of
    // its path); none on a picture cleared.
    QCOMPARE(child<PreviewView>("Image1")->turtles().size(),
             std::size_t(pictureKept || way == "Test" ? 1 : 0));
    // Test goes on drawing after the click, so its picture is compared only when it is complete.
    if (way == "Test") {
        QTRY_VERIFY(!form()->drawing());
        QVERIFY(form()->surface().image() == testedPicture(*form(), Square));
        // Test's, with no word of the step run.
        QVERIFY(status() != QStringLiteral("Step run stopped."));
    } else if (pictureKept) {
        const TurtleMark &turtle = child<PreviewView>("Image1")->turtles().front();
        QCOMPARE(turtle.position, QPointF(form()->surface().turtle().PosX, form()->surface().turtle().PosY));
        // An invalid colour means no tint. The turtle left on the picture is the preview's and not
        // the robot's, which carries RobotPathColour.
        QCOMPARE(turtle.tint, QColor());
        QCOMPARE(status(), QStringLiteral("Step run stopped."));
        // Test's picture up to the third command.
        QVERIFY(form()->surface().image() == testedPicture(*form(), "FORWARD 50 RIGHT 90 FORWARD 50 *"));
    } else {
        QVERIFY(form()->surface().image() != testedPicture(*form(), "FORWARD 50 RIGHT 90 FORWARD 50 *"));
    }
    // Nothing goes on behind the pupil's back.
    const quint64 cleared = form()->surface().clearCount();
    const QImage picture = form()->surface().image();
    QTest::qWait(50);
    QCOMPARE(form()->surface().clearCount(), cleared);
    QVERIFY(form()->surface().image() == picture);
}

void TstStepRunWindow::aFailedCheckStartsNoRun()
{
    // JUMP is no command, so nothing can be run. REPEAT -1 differs: its box is shown too, but the
    // run still starts.
    memo()->setPlainText("FORWARD 10 JUMP 5 *");
    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    key(Qt::Key_F5);
    // Exactly one box: a second would mean that the check ran twice or that the run reported the
    // error again.
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().constFirst().text, QStringLiteral("Error : Code error"));
    QVERIFY(!form()->stepRun().isOn());
    QVERIFY(!memo()->isReadOnly());
    QVERIFY(memo()->errorMark());
}

void TstStepRunWindow::asFastAsTheChosenRobot_data()
{
    // Model and speed are object names of menu items; the factor is what that speed divides the
    // robot's time by.
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("speed");
    QTest::addColumn<double>("factor");

    QTest::newRow("Tobo 1 as fast as the robot") << "SpeedTobo1"
                                                 << "SpeedRobot1" << 1.0;
    QTest::newRow("Tobo 2 as fast as the robot") << "SpeedTobo2"
                                                 << "SpeedRobot1" << 1.0;
    QTest::newRow("Tobo 2, 5 times") << "SpeedTobo2"
                                     << "SpeedFive1" << 5.0;
    QTest::newRow("Tobo 1, 10 times") << "SpeedTobo1"
                                      << "SpeedTen1" << 10.0;
}

void TstStepRunWindow::asFastAsTheChosenRobot()
{
    QFETCH(QString, model);
    QFETCH(QString, speed);
    QFETCH(double, factor);

    item(model.toLatin1().constData())->trigger();
    item(speed.toLatin1().constData())->trigger();
    // One command of each kind that the pace treats differently: a line, a turn, a turn to a
    // heading, and one that takes the robot no time.
    memo()->setPlainText("FORWARD 40 RIGHT 10 DIRECTION 190 MISSION BETA *");
    // The robot's time of each command, from the robot path of the chosen model.
    RobotPathOptions options = form()->stepRun().robot();
    QCOMPARE(options.model, model == "SpeedTobo1" ? rcx::RobotModel::Tobo1 : rcx::RobotModel::Tobo2);
    // A second robot path with the same options, driven by hand, gives the expected times.
    RobotPath robot(options);
    QList<double> seconds;
    // The path keeps one running total, so a command's own time is the difference before and after
    // it.
    const auto took = [&](const std::function<void()> &command) {
        const double before = robot.seconds();
        command();
        seconds << robot.seconds() - before;
    };
    took([&] { robot.Forward(1, 40); });
    took([&] { robot.Right(2, 10); });
    // Comes after the turn as in the program, because the way to heading 190 depends on the
    // heading reached so far.
    took([&] { robot.Direction(3, 190); });
    seconds << 0;  // MISSION: neither resident program has it
    const double frame = form()->stepRun().runner().frameMilliseconds();
    for (int k = 0; k < seconds.size(); ++k) {
        key(Qt::Key_F10);
        // No command is shown for less than one frame. Four lots of 10 cm at 0.5 s are 2000 ms,
        // which at 10 times become 200 ms; MISSION with its 0 s gets the frame's length.
        QCOMPARE(form()->stepRun().runner().currentMilliseconds(),
                 std::max(frame, 1000 * seconds[k] / factor));
    }
    // Keeps the comparison honest: if all times were 0, each step would equal the frame's length
    // and the loop would pass.
    QVERIFY(seconds[0] > 1.0);  // 40 cm take two seconds and more on either model
}

void TstStepRunWindow::robotTurtleBesideWithTheRobotPathOn()
{
    memo()->setPlainText("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *");
    auto *image1 = child<PreviewView>("Image1");

    // Robot path off: only the preview's turtle.
    item("RobotPathNone")->trigger();
    key(Qt::Key_F10);
    QCOMPARE(image1->turtles().size(), std::size_t(1));
    // Ends the first run, so that the next F10 starts another one, which takes up the robot path
    // chosen in between.
    key(Qt::Key_Escape);

    // On for Tobo 2: its turtle beside, and its times for the pace.
    item("RobotPathTobo2")->trigger();
    // Choosing the robot path alone leaves the model for the speed as it was. It follows when the
    // next run starts, as the check after F10 shows.
    QVERIFY(item("SpeedTobo1")->isChecked());
    RobotPathOptions options;
    options.model = rcx::RobotModel::Tobo2;
    RobotPath robot(options);
    // The first number is the command's entry in the list, where REPEAT is entry 1, so FORWARD is
    // 2 and RIGHT is 3. This call matches the F10 that follows.
    robot.Forward(2, 5);
    key(Qt::Key_F10);
    QVERIFY(item("SpeedTobo2")->isChecked());
    QCOMPARE(form()->stepRun().robot().model, rcx::RobotModel::Tobo2);
    QCOMPARE(image1->turtles().size(), std::size_t(2));
    // Three more steps are RIGHT, FORWARD, RIGHT. With the first FORWARD that makes two turns: 20
    // degrees for the preview, 2 x 7.2 = 14.4 for Tobo 2.
    for (int k = 0; k < 3; ++k) {
        key(Qt::Key_F10);
        if (k % 2 == 0)
            robot.Right(3, 10);
        else
            robot.Forward(2, 5);
    }
    const TurtleMark &preview = image1->turtles().front();
    // The preview's turtle stands first in the list and the robot's last; this order is all that
    // tells them apart here.
    const TurtleMark &beside = image1->turtles().back();
    QCOMPARE(preview.heading, 20.0);
    // Tobo 2 turns in whole impulses: 10 degrees become 7.2.
    QCOMPARE(beside.heading, robot.robot().heading);
    QVERIFY(qAbs(beside.heading - 14.4) < 0.5);
    QCOMPARE(beside.tint, RobotPathColour);
    // One step of the grid is 10 cm, so a tenth of it is a centimetre in pixels at the present
    // zoom.
    const double pixelsPerCentimetre = form()->surface().GridStep() / 10.0;
    // The robot's y grows upwards and the picture's downwards, hence plus for x and minus for y.
    QCOMPARE(beside.position, QPointF(form()->surface().StartX() + robot.robot().x * pixelsPerCentimetre,
                                      form()->surface().StartY() - robot.robot().y * pixelsPerCentimetre));
    QCOMPARE(beside.side, preview.side);

    // The robot's turtle can be hidden in the middle of a run, without ending it or touching the
    // preview's turtle.
    form()->stepRun().showRobotTurtle(false);
    QCOMPARE(image1->turtles().size(), std::size_t(1));
    key(Qt::Key_Escape);
    // Test's own turtle stays, the robot's goes.
    QCOMPARE(image1->turtles().size(), std::size_t(1));
    QCOMPARE(image1->turtles().front().tint, QColor());
}

void TstStepRunWindow::keysOfTheMenus_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("keys");

    QTest::newRow("Test") << "Test1"
                          << "F9";
    QTest::newRow("Download") << "Download1"
                              << "Ctrl+F9";
    QTest::newRow("Run step by step") << "StepRun1"
                                      << "F5";
    QTest::newRow("Pause") << "StepPause1"
                           << "F6";
    QTest::newRow("One step") << "StepOne1"
                              << "F10";
    QTest::newRow("Stop") << "StepStop1"
                          << "Shift+F5";
    QTest::newRow("as fast as the robot") << "SpeedRobot1"
                                          << "Ctrl+1";
    QTest::newRow("as fast as the screen") << "SpeedScreen1"
                                           << "Ctrl+9";
}

void TstStepRunWindow::keysOfTheMenus()
{
    QFETCH(QString, item);
    QFETCH(QString, keys);
    // QFETCH made a local variable named item, which hides the member function, so this-> is
    // needed to call it.
    QAction *action = this->item(item.toLatin1().constData());
    QVERIFY(action);
    // The portable form is the same in every language and on every platform, while the native text
    // may differ.
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), keys);
}

void TstStepRunWindow::guideListsEveryKeyOfTheMenus()
{
    // Reads the guide from the source tree. Without VELT_SOURCE_DIR the path begins at the root
    // folder, and the open below fails the test.
    QFile file(qEnvironmentVariable("VELT_SOURCE_DIR") + "/app/resources/HELP1.txt");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString guide = QString::fromUtf8(file.readAll());
    int keys = 0;
    for (const QAction *action : form()->menuBar()->findChildren<QAction *>()) {
        // Menus and items without a key are actions too, and the guide owes them no line.
        if (action->shortcut().isEmpty())
            continue;
        ++keys;
        // "    F9          Test": the key, then the item's caption as the menu shows it.
        const QString key = action->shortcut().toString(QKeySequence::PortableText);
        QString caption = action->text();
        // The ampersand marks the underlined letter in a menu and is not seen as a character, so
        // the guide has none.
        caption.remove(u'&');
        // Both parts are escaped because signs such as the plus in "Ctrl+1" have a meaning in an
        // expression. With MultilineOption the ^ fits each line's start, and more text may follow
        // the caption.
        const QRegularExpression line(
            "^    " + QRegularExpression::escape(key) + " +" + QRegularExpression::escape(caption),
            QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
        QVERIFY2(line.match(guide).hasMatch(), qPrintable(key + " " + caption));
    }
    // Without a least number the test would pass on an empty menu bar, where the loop compares
    // nothing.
    QVERIFY(keys >= 11);
}

int main(int argc, char **argv)
{
    // No serial port leads to a brick: a Download by key must fail, whatever the machine has.
    for (int port = 1; port <= 4; ++port)
        qputenv(qPrintable(QStringLiteral("VELT_COM%1").arg(port)), "/nonexistent/velt-test-tower");
    // Made after the ports are set, so that nothing in the application can read the machine's own
    // ports first. It takes the place of the plain application that QTEST_MAIN would make.
    VeltApplication app(argc, argv);
    TstStepRunWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_step_run_window.moc"
