// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELTHELP.h"
#include "VELT_Tobo1.h"
#include "app_error.h"
#include "dialog_answerer.h"
#include "program_editor.h"
#include "shown_windows.h"
#include "start_up.h"
#include "velt_application.h"

#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>

using namespace velt;

namespace {

// Gives the window the outer size, frame included, that its layout measures.
void resizeOuter(QWidget *window, int width, int height)
{
    // The frame's thickness is outer size minus inner size, and resize() takes the inner size.
    // With a 2-pixel frame on each side the difference is 4 x 4, so an outer 476 x 446 becomes
    // resize(472, 442).
    const QSize frame = window->frameGeometry().size() - window->size();
    window->resize(width - frame.width(), height - frame.height());
}

// Types a text as the pupil does, pressing Return for each line break.
void typeText(QWidget *editor, const QString &text)
{
    // split() keeps empty parts, so two line breaks in a row give an empty line and two presses of
    // Return.
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Return goes between the lines: a text without a break gets none, and one that ends in a
        // break gets a last Return followed by no keys.
        if (i > 0)
            QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, lines[i]);
    }
}

// An object whose handler of a custom event fails, as a handler that cannot read a file does.
class FailingReceiver : public QObject {
public:
    // Counts the custom events that reached the handler. It is raised before the throw, so it
    // tells a handler that ran and failed from one that did not run.
    int handled = 0;
    bool event(QEvent *event) override
    {
        // Other events take QObject's normal path; without this, any event sent to the object
        // would throw.
        if (event->type() != QEvent::User)
            return QObject::event(event);
        ++handled;
        throw AppError(QStringLiteral("Cannot open file lost.VLT"));
    }
};

// Records the order in which top-level widgets first receive an event, which for a window is
// during its construction.
class WindowOrder : public QObject {
public:
    // In order of first event, each object once. The pointers serve as identities to compare, and
    // the list does not own what they point to.
    QList<const QObject *> windows;
    bool eventFilter(QObject *watched, QEvent *) override
    {
        // The order of the tests matters: isWidgetType() has to hold before the cast to QWidget is
        // valid, and isWindow() then leaves out child widgets. The contains() test keeps an object
        // at the place of its first event.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()
            && !windows.contains(watched))
            windows.append(watched);
        // False lets the event go on to its receiver, so watching does not change how the windows
        // are built.
        return false;
    }
};

}  // namespace

// Qt Test calls the private slots in the order of their declaration and feeds each test the rows
// of the slot with the same name plus _data. init() and cleanup() run around every row, so text
// typed or a size set in one row does not reach the next.
class TstMainWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startUpCreatesTheWindowsInOrder();
    void layoutFollowsTheOuterSize_data();
    void layoutFollowsTheOuterSize();
    void menuHasItsFixedItems_data();
    void menuHasItsFixedItems();

    void titleComesFromTheProgramFile_data();
    void titleComesFromTheProgramFile();
    void escapedErrorShowsTheDefaultBox();

    void testShowsTheFirstErrorAndSelectsIt_data();
    void testShowsTheFirstErrorAndSelectsIt();
    void testOfAPassingProgramFillsTheListing();
    void errorBoxSaysWhatToDo_data();
    void errorBoxSaysWhatToDo();
    void f1InTheErrorBoxOpensTheGuideThere();

private:
    // Finds a child of FormVelt by object name and type. It ends the program when there is none,
    // so callers may use the result without a null check. The window owns the child: the pointer
    // is good until windows is reset.
    template <typename T>
    T *child(const char *name) const
    {
        T *found = windows->FormVelt->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no child %s", name);
        return found;
    }

    // The windows under test, owned here. init() fills it and cleanup() empties it;
    // startUpCreatesTheWindowsInOrder() replaces the set with one it builds itself.
    std::unique_ptr<VeltWindows> windows;
};

void TstMainWindow::init()
{
    windows = velt::test::ShownWindows();
    // A failed check in init() keeps Qt Test from running the test function, so the tests can use
    // windows without checking it again.
    QVERIFY(windows);
}

void TstMainWindow::cleanup()
{
    // Destroys the windows here, while the application object still exists, as widgets need it
    // until they are gone.
    windows.reset();
}

void TstMainWindow::startUpCreatesTheWindowsInOrder()
{
    // The set from init() goes first, so that its windows send no events while the order is
    // recorded.
    windows.reset();
    WindowOrder order;
    // A filter on the application object sees the events of the objects in the main thread before
    // they do. It has to be in place before CreateWindows(), since events sent during construction
    // do not come again.
    qApp->installEventFilter(&order);
    windows = CreateWindows();
    qApp->removeEventFilter(&order);

    const QList<const QObject *> expected = {windows->FormVelt.get(), windows->FormResetTobo1.get(),
                                             windows->FormHelp.get(), windows->FormGrid.get(),
                                             windows->FormSlot.get()};
    // Keeps the recorded order and drops other top-level widgets. A window that got no event
    // during construction is missing here, and the comparison then fails on the length.
    QList<const QObject *> created;
    for (const QObject *window : order.windows) {
        if (expected.contains(window))  // not the menus' pop-ups
            created.append(window);
    }
    QCOMPARE(created, expected);

    // Captions and places; the outer rectangles include the 2-pixel frame of the offscreen platform.
    QCOMPARE(windows->FormVelt->windowTitle(), QStringLiteral("VELT"));
    QCOMPARE(windows->FormVelt->frameGeometry(), QRect(142, 94, 476, 446));
    QCOMPARE(windows->FormResetTobo1->windowTitle(), QStringLiteral("VELT-Parameter"));
    // Just the size is compared for this window, not its place.
    QCOMPARE(windows->FormResetTobo1->frameGeometry().size(), QSize(440, 246));
    QCOMPARE(windows->FormHelp->windowTitle(), QStringLiteral("VELT-Hilfe"));
    QCOMPARE(windows->FormHelp->frameGeometry(), QRect(200, 108, 435, 300));
    QCOMPARE(windows->FormGrid->windowTitle(), QStringLiteral("VELT"));
    // geometry() leaves the frame out, unlike the frameGeometry() used for the windows above; the
    // same holds for FormSlot below.
    QCOMPARE(windows->FormGrid->geometry(), QRect(213, 135, 223, 115));
    QCOMPARE(windows->FormSlot->windowTitle(), QStringLiteral("RCX"));
    QCOMPARE(windows->FormSlot->geometry(), QRect(200, 108, 315, 171));

    for (QWidget *hidden :
         {static_cast<QWidget *>(windows->FormResetTobo1.get()),
          static_cast<QWidget *>(windows->FormHelp.get()), static_cast<QWidget *>(windows->FormGrid.get()),
          static_cast<QWidget *>(windows->FormSlot.get())})
        QVERIFY(!hidden->isVisible());
}

// The expected values follow from the outer width W and height H, with h = W / 2 rounded down.
// Memo is h - 4 wide and Panel h - 8, both H - 150 high, and Panel starts at x = h. For 800 x 600,
// h is 400: widths 396 and 392, height 450. Test stands at y = H - 120 = 480, and Download lies h
// to the right of it: 154 + 400 = 554.
void TstMainWindow::layoutFollowsTheOuterSize_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QRect>("memo");
    QTest::addColumn<QRect>("panel");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QPoint>("test");
    QTest::addColumn<QPoint>("download");
    QTest::addColumn<QPoint>("spirit");

    QTest::newRow("476 x 446, the first size")
        << QSize(476, 446) << QRect(2, 2, 234, 296) << QRect(238, 2, 230, 296) << QSize(228, 294)
        << QPoint(73, 326) << QPoint(311, 326) << QPoint(220, 336);
    QTest::newRow("800 x 600") << QSize(800, 600) << QRect(2, 2, 396, 450) << QRect(400, 2, 392, 450)
                               << QSize(390, 448) << QPoint(154, 480) << QPoint(554, 480) << QPoint(382, 490);
    // 477 / 2 gives 238, the same half as for 476, so the expected values equal those of the first
    // row.
    QTest::newRow("odd width 477 rounds down")
        << QSize(477, 446) << QRect(2, 2, 234, 296) << QRect(238, 2, 230, 296) << QSize(228, 294)
        << QPoint(73, 326) << QPoint(311, 326) << QPoint(220, 336);
}

void TstMainWindow::layoutFollowsTheOuterSize()
{
    QFETCH(QSize, outer);
    QFETCH(QRect, memo);
    QFETCH(QRect, panel);
    QFETCH(QSize, image);
    QFETCH(QPoint, test);
    QFETCH(QPoint, download);
    QFETCH(QPoint, spirit);

    TFormVelt *form = windows->FormVelt.get();
    // Start from another size, so that each row's layout is really computed.
    resizeOuter(form, 640, 500);
    // Runs the event loop, so that the first size is laid out before the second is asked for.
    QTest::qWait(20);
    resizeOuter(form, outer.width(), outer.height());
    // A resize may take effect later than the call, so the size is polled. The wait after it gives
    // the layout time to follow the new size.
    QTRY_COMPARE(form->frameGeometry().size(), outer);
    QTest::qWait(20);

    QCOMPARE(child<QWidget>("Memo1")->geometry(), memo);
    QCOMPARE(child<QWidget>("Panel1")->geometry(), panel);
    // The image lies 1 pixel inside its parent on each side: a panel of 230 x 296 leaves 228 x 294
    // for it.
    QCOMPARE(child<QWidget>("Image1")->geometry(), QRect(QPoint(1, 1), image));
    QCOMPARE(child<QWidget>("Button1")->pos(), test);
    // The button moves with the window but keeps its size, which is why the size is no column of
    // the table.
    QCOMPARE(child<QWidget>("Button1")->size(), QSize(93, 44));
    QCOMPARE(child<QWidget>("Button2")->pos(), download);
    QCOMPARE(child<QWidget>("Spirit1")->pos(), spirit);
    QVERIFY(!child<QWidget>("Image2")->isVisible());
    QVERIFY(!child<QWidget>("ListBox1")->isVisible());
    // The buttons stay inside the client area, above the status bar.
    const QWidget *client = form->centralWidget();
    QVERIFY(client->rect().contains(child<QWidget>("Button1")->geometry()));
}

// An empty menu means that the item stands on the menu bar itself, and an empty QKeySequence that
// it has no shortcut. New, Open and Save expect the platform's standard keys, while Save as and
// Quit expect the written-out keys on every platform.
void TstMainWindow::menuHasItsFixedItems_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QKeySequence>("shortcut");

    QTest::newRow("New") << "&File"
                         << "New1"
                         << "&New" << QKeySequence(QKeySequence::New);
    QTest::newRow("Open") << "&File"
                          << "Open1"
                          << "&Open" << QKeySequence(QKeySequence::Open);
    QTest::newRow("Save") << "&File"
                          << "Save1"
                          << "&Save" << QKeySequence(QKeySequence::Save);
    QTest::newRow("Save as") << "&File"
                             << "SaveAs1"
                             << "Save &as" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    QTest::newRow("Quit") << "&File"
                          << "Quit1"
                          << "&Quit" << QKeySequence(Qt::CTRL | Qt::Key_Q);
    QTest::newRow("Grid") << "&View"
                          << "Testgitter1"
                          << "&Grid" << QKeySequence();
    QTest::newRow("Zoom out") << "&View"
                              << "Zoomout"
                              << "Zoom &out" << QKeySequence();
    QTest::newRow("Zoom in") << "&View"
                             << "Zoomin1"
                             << "Zoom &in" << QKeySequence();
    QTest::newRow("Tobo 1") << "&Install"
                            << "Hauptprogramm1"
                            << "Mainprogram Tobo&1" << QKeySequence();
    QTest::newRow("Tobo 2") << "&Install"
                            << "Hauptprogramm2"
                            << "Mainprogram Tobo&2" << QKeySequence();
    QTest::newRow("Parameter") << "&Install"
                               << "Parameter1"
                               << "&Parameter" << QKeySequence();
    QTest::newRow("Slot") << "&Install"
                          << "Slot1"
                          << "&Slot" << QKeySequence();
    QTest::newRow("Help, a top-level item") << ""
                                            << "Hilfe1"
                                            << "&Help" << QKeySequence();
}

void TstMainWindow::menuHasItsFixedItems()
{
    QFETCH(QString, menu);
    QFETCH(QString, item);
    QFETCH(QString, caption);
    QFETCH(QKeySequence, shortcut);

    const QList<QAction *> topLevel = windows->FormVelt->menuBar()->actions();
    QStringList topCaptions;
    for (const QAction *action : topLevel)
        topCaptions << action->text();
    // Compares the whole list, so an extra, missing or moved top-level entry fails in every row.
    // The ampersands that mark the access keys are part of the text.
    QCOMPARE(topCaptions, QStringList({"&File", "&View", "&Install", "&Help"}));

    // A menu is found by its caption, ampersand included, and a top-level item by its object name,
    // since its row has no menu caption to look for.
    const auto found = std::find_if(topLevel.begin(), topLevel.end(), [&](const QAction *action) {
        return menu.isEmpty() ? action->objectName() == item : action->text() == menu;
    });
    QVERIFY(found != topLevel.end());
    const QAction *action = *found;
    if (!menu.isEmpty()) {
        QVERIFY(action->menu());
        // Searches among the menu's own children, so the action must have this menu as an
        // ancestor, not just be shown in it.
        action = action->menu()->findChild<QAction *>(item);
        QVERIFY(action);
        QVERIFY(action->menu() == nullptr);
    } else {
        QVERIFY(action->menu() == nullptr);
    }
    QCOMPARE(action->text(), caption);
    QCOMPARE(action->shortcut(), shortcut);
}

// The rows pin down three steps: the folder goes, the last extension goes, and every letter after
// the first becomes small. "/opt/VELT.EXE" becomes "VELT" and then "Velt"; "tools/My.Prog.exe"
// becomes "My.Prog" and then "My.prog". The first letter is not raised, so "vELT" gives "velt".
void TstMainWindow::titleComesFromTheProgramFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");

    QTest::newRow("installed program") << "/usr/bin/velt"
                                       << "velt";
    QTest::newRow("upper-case name with extension") << "/opt/VELT.EXE"
                                                    << "Velt";
    QTest::newRow("only the last extension goes") << "tools/My.Prog.exe"
                                                  << "My.prog";
    QTest::newRow("first letter kept as it stands") << "vELT"
                                                    << "velt";
}

void TstMainWindow::titleComesFromTheProgramFile()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(TitleFromProgramFile(path), title);
}

void TstMainWindow::escapedErrorShowsTheDefaultBox()
{
    DialogAnswerer answerer;
    // The answer has to be queued before the event is sent, because sendEvent() works at once and
    // the box opens inside that call.
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    FailingReceiver receiver;
    QEvent event(QEvent::User);
    // sendEvent() passes through the application object's notify(), and the exception must be
    // stopped there. If it came out of this call, the test would end here.
    QCoreApplication::sendEvent(&receiver, &event);
    QCOMPARE(receiver.handled, 1);
    QCOMPARE(answerer.seenNames(), QStringList({"DefaultErrorBox"}));
    QCOMPARE(answerer.seen().constFirst().title,
             TitleFromProgramFile(QCoreApplication::applicationFilePath()));
    // The box adds a full stop: the thrown message ends in "lost.VLT" without one.
    QCOMPARE(answerer.seen().constFirst().text, QStringLiteral("Cannot open file lost.VLT."));
    QCOMPARE(answerer.seen().constFirst().icon, int(QMessageBox::Critical));
    QCOMPARE(answerer.seen().constFirst().buttons, QStringList({"OK"}));

    // The program goes on: the next event is handled, and fails again the same way.
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    QCoreApplication::sendEvent(&receiver, &event);
    QCOMPARE(receiver.handled, 2);
    // seen() keeps the first box too, so the second failure makes two.
    QCOMPARE(answerer.seen().size(), 2);
}

// start and length count characters from the beginning of the text, with a line break as one. In
// "FORWARD 10\nLEFT 90\nNE 10 *" the lines before NE take 11 and 8 characters, so NE starts at 19.
void TstMainWindow::testShowsTheFirstErrorAndSelectsIt_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("selected");

    const QString lineBreak(QChar::ParagraphSeparator);  // how the editor reports a selected break
    QTest::newRow("unknown word ended by a blank") << "FORWARD 10 JUMP 5 *"
                                                   << "Code error" << 11 << 4 << "JUMP";
    // The break that ends the word is selected with it, which makes the length 5. A blank that
    // ends the word, as in the row above, is not, and the length stays 4.
    QTest::newRow("unknown word ended by a line break") << "FORWARD 10\nJUMP\nLEFT 90 *"
                                                        << "Code error" << 11 << 5 << "JUMP" + lineBreak;
    QTest::newRow("parameter word as command on a later line") << "FORWARD 10\nLEFT 90\nNE 10 *"
                                                               << "Unknown command" << 19 << 2 << "NE";
    QTest::newRow("command word as argument") << "FORWARD LEFT *"
                                              << "Unknown parameter" << 8 << 4 << "LEFT";
    // 32768 is one more than the largest signed 16-bit number.
    QTest::newRow("number out of range") << "FORWARD 32768 *"
                                         << "Number out of range!" << 8 << 5 << "32768";
    // REPEAT, 4, FORWARD and 10, each with its blank, take 7 + 2 + 8 + 3 = 20 characters, so the
    // empty selection stands right before the bracket.
    QTest::newRow("] before any [: empty selection before it") << "REPEAT 4 FORWARD 10 ] *"
                                                               << "Problem with brakets!" << 20 << 0 << "";
    QTest::newRow("] on a later line") << "FORWARD 10\n] *"
                                       << "Problem with brakets!" << 11 << 0 << "";
    // The selection runs from the last word before the star up to the star, so it takes in the
    // blank: "10 " from 19 to 22.
    QTest::newRow("unbalanced brackets (7)") << "REPEAT 4 [ FORWARD 10 *"
                                             << "Check [ ] brakets" << 19 << 3 << "10 ";
    // As the star belongs to the comment, the last word is still the 10 at 8. The selection
    // reaches from there to the star at 22, comment text included: 14 characters.
    QTest::newRow("star only in a comment (8)")
        << "FORWARD 10 / go north *"
        << "Programm must end with a sole *" << 8 << 14 << "10 / go north ";
    QTest::newRow("no token at all (8)") << "/ nothing but a comment"
                                         << "Programm must end with a sole *" << 0 << 0 << "";
}

void TstMainWindow::testShowsTheFirstErrorAndSelectsIt()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QString, selected);

    auto *memo = child<QPlainTextEdit>("Memo1");
    typeText(memo, typed);
    // Makes sure that typing gave just this text. Anything the editor added by itself would shift
    // the expected positions.
    QCOMPARE(memo->toPlainText(), typed);
    child<QPushButton>("Button2")->setFocus();  // Test gives the editor the focus itself

    DialogAnswerer answerer;
    // Queued before the click, since the box opens and waits for its answer while the click is
    // still being handled.
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);

    QCOMPARE(answerer.seenNames(), QStringList({"ErrorBox"}));
    QCOMPARE(answerer.seen().constFirst().title, QStringLiteral("Error"));
    QCOMPARE(answerer.seen().constFirst().text, "Error : " + message);
    QCOMPARE(answerer.seen().constFirst().icon, int(QMessageBox::Critical));
    QCOMPARE(answerer.seen().constFirst().buttons, QStringList({"OK"}));
    const QTextCursor cursor = memo->textCursor();
    QCOMPARE(cursor.selectionStart(), start);
    QCOMPARE(cursor.selectionEnd() - cursor.selectionStart(), length);
    // The cursor stands at the end of the selection, so it was made forwards, from start to start
    // + length.
    QCOMPARE(cursor.position(), start + length);
    QCOMPARE(cursor.selectedText(), selected);
    // The box took the focus while it was open; the editor is the window's focus again.
    QCOMPARE(windows->FormVelt->focusWidget(), memo);
}

void TstMainWindow::testOfAPassingProgramFillsTheListing()
{
    auto *memo = child<QPlainTextEdit>("Memo1");
    // The first [ stays open over the line break and is closed on the second line, so the program
    // is balanced only if both lines are read as one text.
    QTest::keyClicks(memo, "REPEAT 2 [ REPEAT 3 [ LEFT 120 ]");
    // Shift+Return breaks the line as Return does, for the checker and the file alike.
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(memo, "FORWARD 5 ] *");
    // Two blocks show that Shift+Return made a real paragraph. QPlainTextEdit by itself would put
    // a line separator into the same block.
    QCOMPARE(memo->document()->blockCount(), 2);
    // No answer is queued, as no box is expected; the answerer is there to record one that opens
    // all the same. The wait after the click gives a late box time to show.
    DialogAnswerer answerer;
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
    QTest::qWait(50);
    QVERIFY(answerer.seen().isEmpty());

    const QListWidget *listing = child<QListWidget>("ListBox1");
    QStringList lines;
    for (int i = 0; i < listing->count(); ++i)
        lines << listing->item(i)->text();
    // D and ] carry the depth of their loop: REPEAT 2 opens D1 and REPEAT 3 inside it D2, so ]2
    // closes the inner loop before F 5 and ]1 the outer one at the end. The number after D is the
    // count of repeats.
    QCOMPARE(lines, QStringList({"D1 2", "D2 3", "L 120", "]2 0", "F 5", "]1 0"}));
    QVERIFY(!listing->isVisible());
}

void TstMainWindow::errorBoxSaysWhatToDo_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<QString>("marked");  // under the editor's error mark

    QTest::newRow("misspelt command") << "FORWRD 10 *"
                                      << "Code error"
                                      << "FORWRD is no command: did you mean FORWARD?"
                                      << "FORWRD";
    // The mark covers the word 10 from 8 to 10, where the text ends, with no blank or star after
    // it.
    QTest::newRow("missing star: the checker's selection, the word marked whole")
        << "FORWARD 10"
        << "Programm must end with a sole *"
        << "Put a * on a line of its own after the last command."
        << "10";
    QTest::newRow("unclosed [: the bracket marked")
        << "REPEAT 4 [ FORWARD 10\nRIGHT 90 *"
        << "Check [ ] brakets"
        << "The [ on line 1 has no ]: put a ] after the commands that its REPEAT repeats."
        << "[";
    QTest::newRow("negative count: its REPEAT marked, not line 1")
        << "FORWARD 10\nREPEAT -1 [ LEFT 90 ] *"
        << "Number of REPEATs must be positive!"
        << "REPEAT -1 on line 2 has a negative count: give it 1 or more (0 repeats 500 times)."
        << "REPEAT -1";
    // The pupil's words stand in the box as typed, never taken for HTML, and what would act on a
    // terminal is escaped as veltc escapes it.
    QTest::newRow("a word that looks like HTML")
        << "<i>FORWARD 10 *"
        << "Code error"
        << "<i>FORWARD is no command: the commands are FORWARD, LEFT, RIGHT, REPEAT, DIRECTION and MISSION."
        << "<i>FORWARD";
    // The literal is cut after \x1b because a hex escape takes in every hex digit that follows,
    // and c is one. The box shows the character as the four characters \x1b, while the mark covers
    // the raw one.
    QTest::newRow("a word with a control character")
        << "FORWARD 10 \x1b"
           "c *"
        << "Code error"
        << "\\x1bc is no command: the commands are FORWARD, LEFT, RIGHT, REPEAT, DIRECTION and MISSION."
        << "\x1b"
           "c";
}

void TstMainWindow::errorBoxSaysWhatToDo()
{
    QFETCH(QString, program);
    QFETCH(QString, message);
    QFETCH(QString, advice);
    QFETCH(QString, marked);

    auto *memo = child<ProgramEditor>("Memo1");
    memo->setPlainText(program);
    QString informative;
    DialogAnswerer answerer;
    // The text is copied out before the click, because the box may be gone once it is answered.
    answerer.on<QMessageBox>([&](QMessageBox *box) {
        informative = box->informativeText();
        box->button(QMessageBox::Ok)->click();
    });
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);

    QCOMPARE(answerer.boxTexts(), QStringList({"Error : " + message}));
    // What the box shows.
    QCOMPARE(QTextDocumentFragment::fromHtml(informative).toPlainText(), advice);
    QCOMPARE(windows->FormVelt->statusBar()->currentMessage(), advice);
    // The mark may be absent, so it is checked before it is dereferenced.
    QVERIFY(memo->errorMark());
    const auto [start, length] = *memo->errorMark();
    // The mark's offsets fit the typed string as they are, since a line break counts as one
    // character in both.
    QCOMPARE(program.mid(start, length), marked);

    // The advice is about the text as it was: the next edit takes it away.
    QTest::keyClicks(memo, " ");
    QCOMPARE(windows->FormVelt->statusBar()->currentMessage(), QString());
}

void TstMainWindow::f1InTheErrorBoxOpensTheGuideThere()
{
    // The folder and the guide in it are deleted when this function returns, so whatever reads the
    // guide has to do so before then.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile guide(folder.filePath(QStringLiteral("HELP1.txt")));
    QVERIFY(guide.open(QIODevice::WriteOnly));
    QByteArray text = "The guide\r\n";
    // 300 lines put the error's paragraph far below the first view, so the help window has to
    // scroll to show it. The 20 lines after it leave text to scroll on, so that the paragraph can
    // come to the top.
    for (int line = 1; line <= 300; ++line)
        text += "Line " + QByteArray::number(line) + "\r\n";
    text += "Error : Code error\r\n    A word is not a command.\r\n";
    for (int line = 301; line <= 320; ++line)
        text += "Line " + QByteArray::number(line) + "\r\n";
    guide.write(text);
    // Closing writes out what is still buffered; the help window must find the whole guide.
    guide.close();
    windows->FormHelp->setDataFolders({folder.path()});

    child<ProgramEditor>("Memo1")->setPlainText("FORWARD 10 JUMP 5 *");
    DialogAnswerer answerer;
    // F1 is the whole answer to the box: no button is clicked.
    answerer.queue([](QWidget *box) { QTest::keyClick(box, Qt::Key_F1); });
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);

    QCOMPARE(answerer.boxTexts(), QStringList({"Error : Code error"}));
    QTRY_VERIFY(windows->FormHelp->isVisible());
    // The help window has a Memo1 of its own. child() searches under FormVelt and would return the
    // program editor.
    auto *helpMemo = windows->FormHelp->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QCOMPARE(helpMemo->textCursor().block().text(), QStringLiteral("Error : Code error"));
    // The error's paragraph is on top of the view, not somewhere below it.
    QCOMPARE(helpMemo->cursorForPosition(QPoint(4, 4)).block().text(), QStringLiteral("Error : Code error"));
}

int main(int argc, char **argv)
{
    // The application object has to exist before any widget, and it must be a VeltApplication:
    // escapedErrorShowsTheDefaultBox() relies on how it handles an exception from an event
    // handler.
    VeltApplication app(argc, argv);
    TstMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_main_window.moc"
