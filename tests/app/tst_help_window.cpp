// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELTHELP.h"
#include "VELT_Tobo1.h"
#include "app_error.h"
#include "course_view.h"
#include "dialog_answerer.h"
#include "shown_windows.h"
#include "velt_application.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

using namespace velt;

namespace {

// Writes the bytes exactly as given: the file is opened without the Text flag, so "\r\n" in a
// literal stays two bytes on disk. A relative path lands in the test's temporary folder, because
// init() made that the current one. A failing QVERIFY here marks the test as failed but returns
// only from this helper, not from its caller.
void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A title and 200 numbered lines, long enough for the help text to be scrolled well away from its
// start.
QByteArray longGuide(const QByteArray &title)
{
    QByteArray text = title + "\r\n";
    for (int line = 1; line <= 200; ++line)
        text += "Line " + QByteArray::number(line) + " of the guide.\r\n";
    return text;
}

}  // namespace

// Drives the help window as a user would, by menu, mouse and keys, against a HELP1.txt that each
// test writes for itself.
class TstHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowHasItsPlaceAndEditor();
    void missingFileShowsTheErrorAndTheWindow();
    void activationReloadsAndKeepsAnUnchangedText();
    void dataFolderServesWhenTheCurrentFolderHasNoGuide();
    void chaptersAreTheContents();
    void searchFindsAndGoesRound();
    void anExampleOpensInTheEditor_data();
    void anExampleOpensInTheEditor();
    void aLessonOpensWithItsCourse();

private:
    // Dereferences windows, so it is valid only between init() and cleanup().
    TFormHelp *help() const { return windows->FormHelp.get(); }
    // The main window's editor is called Memo1 too; starting the search at help() is what picks
    // the right one.
    QPlainTextEdit *helpMemo() const { return help()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")); }
    void showHelp();
    void activate(QWidget *window);

    // The test's current folder while it runs; cleanup() has to leave it before deleting it.
    std::unique_ptr<QTemporaryDir> folder;
    QString previousFolder;
    std::unique_ptr<VeltWindows> windows;
};

// The current folder is changed before the windows exist, so a HELP1.txt lying where the test was
// started is never picked up. The empty list of data folders shuts out an installed guide in the
// same way; without it the missing-file test could find one.
void TstHelpWindow::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder->path()));
    windows = velt::test::ShownWindows();
    QVERIFY(windows);
    help()->setDataFolders({});
}

// Undoes init() in reverse: the windows go first, then the process leaves the temporary folder,
// and only then is the folder deleted. Some platforms refuse to remove a folder that is still the
// current one.
void TstHelpWindow::cleanup()
{
    windows.reset();
    QDir::setCurrent(previousFolder);
    folder.reset();
}

// Opens the window through the menu item, so the path from the action to the shown window is
// tested along with the rest.
void TstHelpWindow::showHelp()
{
    windows->FormVelt->menuBar()->findChild<QAction *>(QStringLiteral("Hilfe1"))->trigger();
    QVERIFY(help()->isVisible());
}

// Activation is up to the window system and arrives later, hence the wait. Moving to the main
// window and back with two calls gives the help window a fresh activation, which is what makes it
// read its file again.
void TstHelpWindow::activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TstHelpWindow::windowHasItsPlaceAndEditor()
{
    // With a guide in place no error box comes up, which would otherwise be the active modal
    // widget checked at the end.
    writeText("HELP1.txt", "VELT\r\n");
    showHelp();
    QCOMPARE(help()->windowTitle(), QStringLiteral("VELT-Hilfe"));
    QCOMPARE(help()->frameGeometry(), QRect(200, 108, 435, 300));
    // The text takes the window's right side below the search field, the chapters its left.
    QCOMPARE(helpMemo()->geometry().right(), help()->rect().right());
    QCOMPARE(helpMemo()->geometry().bottom(), help()->rect().bottom());
    QVERIFY(helpMemo()->width() > help()->width() / 2);
    QCOMPARE(helpMemo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(helpMemo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!helpMemo()->isReadOnly());
    // pixelSize() is -1 for a font sized in points, so this also checks that the size was set in
    // pixels.
    QCOMPARE(helpMemo()->font().pixelSize(), 16);
    // Shown beside the main window, which goes on taking input.
    QVERIFY(!help()->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TstHelpWindow::missingFileShowsTheErrorAndTheWindow()
{
    DialogAnswerer answerer;
    // The answer is queued before the window opens, since a modal box would otherwise hold up the
    // test with nobody to close it.
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    showHelp();
    QTRY_COMPARE(answerer.seenNames(), QStringList({"DefaultErrorBox"}));
    QCOMPARE(answerer.seen().constFirst().text, QStringLiteral("Cannot open file HELP1.txt."));
    QCOMPARE(answerer.seen().constFirst().title, ApplicationTitle());
    QVERIFY(help()->isVisible());
    QCOMPARE(helpMemo()->toPlainText(), QString());

    // The help window becoming active again when the box has closed (as a window manager makes
    // it) is no move into it: the error does not come back by itself.
    help()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    // Time for a wrongly repeated box to appear; the count below would miss it if it were read at
    // once.
    QTest::qWait(5 * 20);
    QCOMPARE(answerer.seen().size(), 1);

    // Each later move into the window tries again, until the file is there.
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    // The help window must first lose activation, or activating it again would be no change and
    // trigger no new attempt.
    activate(windows->FormVelt.get());
    help()->activateWindow();  // the box, not the help window, is active once it has come up
    QTRY_COMPARE(answerer.seen().size(), 2);
    writeText("HELP1.txt", "Now it is here.\r\n");
    activate(windows->FormVelt.get());
    activate(help());
    QTRY_COMPARE(helpMemo()->toPlainText(), QStringLiteral("Now it is here.\n"));
    // Still two boxes: the successful read showed none.
    QCOMPARE(answerer.seen().size(), 2);
}

void TstHelpWindow::activationReloadsAndKeepsAnUnchangedText()
{
    writeText("HELP1.txt", longGuide("First edition"));
    showHelp();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    // The editor separates its lines with "\n" alone, so the expected text is converted from the
    // file's "\r\n".
    QCOMPARE(helpMemo()->toPlainText(),
             QString::fromLatin1(longGuide("First edition")).replace("\r\n", "\n"));

    QScrollBar *scroll = helpMemo()->verticalScrollBar();
    // A scroll bar clamps values to its range; with a maximum below 50 the position checked later
    // could not be reached.
    QVERIFY(scroll->maximum() > 50);
    scroll->setValue(50);
    activate(windows->FormVelt.get());
    activate(help());
    // The file is the same, so the text must not be set anew: that would send the view back to the
    // top and lose the reader's place.
    QCOMPARE(scroll->value(), 50);

    // Typing into the window changes its text; the next activation puts the file's text back.
    helpMemo()->moveCursor(QTextCursor::Start);
    // The first line now reads "scribble First edition", so the startsWith() below can hold only
    // if the text was replaced.
    QTest::keyClicks(helpMemo(), "scribble ");
    activate(windows->FormVelt.get());
    activate(help());
    QVERIFY(helpMemo()->toPlainText().startsWith("First edition\n"));
    QCOMPARE(scroll->value(), 0);

    // A changed file shows up the next time the window becomes active, from its start.
    scroll->setValue(50);
    writeText("HELP1.txt", longGuide("Second edition"));
    activate(windows->FormVelt.get());
    activate(help());
    QVERIFY(helpMemo()->toPlainText().startsWith("Second edition\n"));
    QCOMPARE(scroll->value(), 0);
}

void TstHelpWindow::dataFolderServesWhenTheCurrentFolderHasNoGuide()
{
    QTemporaryDir data;
    writeText(QDir(data.path()).filePath("HELP1.txt"), "From the installed data.\n");
    // The first folder does not exist, so the search has to pass over it and go on to the second.
    help()->setDataFolders({QDir(data.path()).filePath("absent"), data.path()});
    showHelp();
    QTRY_COMPARE(helpMemo()->toPlainText(), QStringLiteral("From the installed data.\n"));

    // The current folder comes first.
    writeText("HELP1.txt", "From the current folder.\n");
    activate(windows->FormVelt.get());
    activate(help());
    QCOMPARE(helpMemo()->toPlainText(), QStringLiteral("From the current folder.\n"));
}

// A guide of the conventions HELP1.txt states: chapters underlined with "-", examples indented
// by four blanks and ending with the "*".
QByteArray chapteredGuide()
{
    QByteArray text = "The guide\r\n=========\r\n";
    for (int chapter = 1; chapter <= 3; ++chapter) {
        text += "\r\n" + QByteArray::number(chapter) + ". Chapter " + QByteArray::number(chapter)
              + "\r\n--------------\r\n";
        for (int line = 1; line <= 40; ++line)
            text += "Text " + QByteArray::number(chapter) + "." + QByteArray::number(line) + "\r\n";
        text += "\r\n    / example " + QByteArray::number(chapter) + "\r\n    FORWARD "
              + QByteArray::number(10 * chapter) + "\r\n    *\r\n";
    }
    return text;
}

void TstHelpWindow::chaptersAreTheContents()
{
    writeText("HELP1.txt", chapteredGuide());
    showHelp();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    auto *contents = help()->findChild<QListWidget *>(QStringLiteral("Contents1"));
    QCOMPARE(contents->count(), 3);
    QCOMPARE(contents->item(2)->text(), QStringLiteral("3. Chapter 3"));
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    const QRect third = contents->visualItemRect(contents->item(2));
    QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, third.center());
    // The chapter's title on top of the view.
    QCOMPARE(helpMemo()->cursorForPosition(QPoint(4, 4)).block().text(), QStringLiteral("3. Chapter 3"));
}

void TstHelpWindow::searchFindsAndGoesRound()
{
    writeText("HELP1.txt", chapteredGuide());
    showHelp();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    auto *search = help()->findChild<QLineEdit *>(QStringLiteral("Search1"));
    QTest::keyClick(helpMemo(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(search->hasFocus());
    // Lower case finds the upper case word, and the match is selected while typing, before Return
    // is pressed.
    QTest::keyClicks(search, "forward");
    QCOMPARE(helpMemo()->textCursor().selectedText(), QStringLiteral("FORWARD"));
    QCOMPARE(helpMemo()->textCursor().block().text(), QStringLiteral("    FORWARD 10"));
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(helpMemo()->textCursor().block().text(), QStringLiteral("    FORWARD 20"));
    QTest::keyClick(search, Qt::Key_Return);
    // The matches run 10, 20, 30; this third Return goes on from 30 and comes round to 10.
    QTest::keyClick(search, Qt::Key_Return);  // past the last, from the start again
    QCOMPARE(helpMemo()->textCursor().block().text(), QStringLiteral("    FORWARD 10"));
    // The field now holds "forwardx", which the guide does not contain.
    QTest::keyClicks(search, "x");
    QCOMPARE(help()->findChild<QLabel *>(QStringLiteral("SearchResult1"))->text(),
             QStringLiteral("Not found"));
}

void TstHelpWindow::anExampleOpensInTheEditor_data()
{
    QTest::addColumn<QString>("before");  // in the main window's editor, unsaved
    QTest::addColumn<int>("answer");      // to the save question, when there is one
    QTest::addColumn<QString>("after");

    // The expected text is the example without its four blanks of indentation and without a line
    // end after the "*". NoButton means that no question is expected.
    QTest::newRow("an empty editor") << "" << int(QMessageBox::NoButton) << "/ example 2\nFORWARD 20\n*";
    QTest::newRow("unsaved work, not saved")
        << "LEFT 90 *" << int(QMessageBox::No) << "/ example 2\nFORWARD 20\n*";
    // Yes leads on to the save dialog, which the test rejects; the example must then not replace
    // the work.
    QTest::newRow("unsaved work, its save cancelled") << "LEFT 90 *" << int(QMessageBox::Yes) << "LEFT 90 *";
}

void TstHelpWindow::anExampleOpensInTheEditor()
{
    QFETCH(QString, before);
    QFETCH(int, answer);
    QFETCH(QString, after);
    auto *editor = windows->FormVelt->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    // Typed rather than set, so the editor counts as changed and the save question is due. An
    // empty string types nothing.
    QTest::keyClicks(editor, before);
    writeText("HELP1.txt", chapteredGuide());
    showHelp();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    const int line = help()->outline().examples.at(1).firstLine + 1;
    const QTextBlock block = helpMemo()->document()->findBlockByNumber(line);
    // Scrolls the line into view; a click on a point outside the viewport would hit nothing.
    helpMemo()->setTextCursor(QTextCursor(block));
    helpMemo()->ensureCursorVisible();
    QTextCursor onWord(block);
    // Six characters in is past the four blanks and between "FO" and "RWARD", well inside the
    // link.
    onWord.setPosition(block.position() + 6);
    const QPoint point = helpMemo()->cursorRect(onWord).center();

    DialogAnswerer answerer;
    if (answer != QMessageBox::NoButton)
        answerer.queue(DialogAnswerer::click(answer));
    if (answer == QMessageBox::Yes)
        answerer.queue(DialogAnswerer::reject());  // the save dialog
    QTest::mouseClick(helpMemo()->viewport(), Qt::LeftButton, {}, point);
    QTRY_VERIFY(answerer.allAnswered());
    QCOMPARE(editor->toPlainText(), after);
    // Only the cancelled case keeps unsaved work; an example just opened counts as unchanged, and
    // in no case does the editor have a file name.
    QCOMPARE(windows->FormVelt->modified(), answer == QMessageBox::Yes);
    QCOMPARE(windows->FormVelt->currentFileName(), QString());

    // Beside the text, past the end of its line, is no link.
    const QPoint beside(helpMemo()->viewport()->width() - 5, point.y());
    // A text of its own, so that an example opened by mistake would show.
    editor->setPlainText("RIGHT 1 *");
    QTest::mouseClick(helpMemo()->viewport(), Qt::LeftButton, {}, beside);
    QTest::qWait(50);
    QCOMPARE(editor->toPlainText(), QStringLiteral("RIGHT 1 *"));
}

void TstHelpWindow::aLessonOpensWithItsCourse()
{
    // QFile creates files but not folders, so the lesson's folder has to exist first.
    QVERIFY(QDir(folder->path()).mkpath("data/lessons/1-line"));
    writeText("data/lessons/1-line/course.VCOURSE",
              "floor 100 100\r\nstart 50 10 0\r\ntarget ALPHA 50 60 5\r\n");
    writeText("data/lessons/1-line/task.vlt", "/ Lesson 1: A line\r\n/ Drive to ALPHA.\r\n*\r\n");
    // Lessons are looked up through the main window's folders, not through those given to the help
    // window.
    windows->FormVelt->programFolders().setDataFolders({QDir(folder->path()).filePath("data")});
    writeText("HELP1.txt",
              "1. Lessons\r\n----------\r\n\r\nA line:\r\n\r\n    lessons/1-line\r\n\r\nNone:\r\n\r\n"
              "    lessons/9-gone\r\n");
    showHelp();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    // Both count, though only one exists: the outline comes from the guide's text alone.
    QCOMPARE(help()->outline().lessons.size(), std::size_t(2));
    // Eight characters in is four blanks and "less", inside the link. Nothing is scrolled here, so
    // the guide must be short enough for both lines to be in view.
    const auto clickOn = [this](int line) {
        const QTextBlock block = helpMemo()->document()->findBlockByNumber(line);
        QTextCursor onWord(block);
        onWord.setPosition(block.position() + 8);
        QTest::mouseClick(helpMemo()->viewport(), Qt::LeftButton, {},
                          helpMemo()->cursorRect(onWord).center());
    };

    auto *editor = windows->FormVelt->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    clickOn(help()->outline().lessons.at(0).line);
    QTRY_COMPARE(editor->toPlainText(), QStringLiteral("/ Lesson 1: A line\n/ Drive to ALPHA.\n*\n"));
    // Opening the program also loaded the course beside it; this check must come before the
    // pointer is followed.
    QVERIFY(windows->FormVelt->courseView().course());
    QCOMPARE(windows->FormVelt->courseView().course()->targets.size(), std::size_t(1));

    // A lesson the guide names but VELT lacks is told, and nothing changes.
    DialogAnswerer answerer;
    // Set before the click, as the box may already be open while the click is being handled.
    answerer.answerBox();
    clickOn(help()->outline().lessons.at(1).line);
    QTRY_VERIFY(!answerer.seen().isEmpty());
    QCOMPARE(answerer.seen().constFirst().text, QStringLiteral("There is no lesson lessons/9-gone."));
    QCOMPARE(editor->toPlainText(), QStringLiteral("/ Lesson 1: A line\n/ Drive to ALPHA.\n*\n"));
}

// Written out instead of using QTEST_MAIN because the windows need a VeltApplication, which must
// exist before any widget. The exit code is the number of failed tests, so 0 means success.
int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstHelpWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_help_window.moc"
