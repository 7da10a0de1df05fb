// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELTHELP.h"
#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "editor_text_size.h"
#include "program_editor.h"
#include "start_up.h"
#include "velt_application.h"

#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace velt;

// The keys the menus' first items did not have: the main window's keys from the help window, Quit, Save as
// and the editor's text size.
class TstKeys : public QObject {
    Q_OBJECT
private slots:
    // Each test and each data row gets new windows, so neither typed text nor a changed text size
    // reaches the next one.
    void init();
    void cleanup();

    void mainWindowKeysFromTheHelpWindow();
    void quitAsksToSave_data();
    void quitAsksToSave();
    void saveAsKey();
    void textSizeSteps_data();
    void textSizeSteps();

private:
    TFormVelt *form() const { return windows_->FormVelt.get(); }
    ProgramEditor *editor() const { return form()->findChild<ProgramEditor *>(QStringLiteral("Memo1")); }
    // QFontInfo tells the size really in use; the font's own pixelSize() is -1 when its size was
    // set in points.
    int editorPixels() const { return QFontInfo(editor()->font()).pixelSize(); }
    void activate(QWidget *window);

    std::unique_ptr<VeltWindows> windows_;
};

void TstKeys::init()
{
    windows_ = CreateWindows();
    // Key clicks for menu shortcuts need an active window, so the main window is made active
    // before a test starts.
    activate(form());
}

void TstKeys::cleanup()
{
    windows_.reset();
}

void TstKeys::activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TstKeys::mainWindowKeysFromTheHelpWindow()
{
    // The help window reads the guide from the current folder when it becomes active.
    const QString previousFolder = QDir::currentPath();
    // VELT_SOURCE_DIR has to name the source tree, or the test stops here, with the current folder
    // still unchanged.
    QVERIFY(QDir::setCurrent(qEnvironmentVariable("VELT_SOURCE_DIR") + QStringLiteral("/app/resources")));
    activate(windows_->FormHelp.get());
    // Goes back as soon as the help window is active, since the guide has been read by then.
    QDir::setCurrent(previousFolder);
    auto *guide = windows_->FormHelp->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    guide->setFocus();
    // F9 tests the (empty) program: its error box comes up over the main window.
    DialogAnswerer answerer;
    // Set up before the key, because the box may appear while the key is still being handled.
    answerer.answerBox();
    QTest::keyClick(guide, Qt::Key_F9);
    QTRY_COMPARE(answerer.boxTexts(), QStringList{QStringLiteral("Error : No Code")});
    // The text size too, once the pupil is back in the help window.
    activate(windows_->FormHelp.get());
    // Measured in the main window's editor although the key goes to the guide: the shortcut has to
    // act across windows.
    const int before = editorPixels();
    QTest::keyClick(guide, Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(editorPixels(), before + EditorTextSize::StepPixels);
}

void TstKeys::quitAsksToSave_data()
{
    QTest::addColumn<bool>("saveFirst");
    QTest::addColumn<bool>("closed");
    // The columns say whether the save question gets Yes, and whether the window then closes.
    QTest::newRow("No: closes") << false << true;
    QTest::newRow("Yes, then the save dialog cancelled: stays") << true << false;
}

void TstKeys::quitAsksToSave()
{
    QFETCH(bool, saveFirst);
    QFETCH(bool, closed);
    // Typing marks the program as modified; without that there would be no question to answer.
    QTest::keyClicks(editor(), QStringLiteral("FORWARD 10 *"));
    QSignalSpy ended(form(), &TFormVelt::closed);
    DialogAnswerer answerer;
    // One answer for No, two for Yes: the question and then the save dialog, which is rejected and
    // so calls off quitting.
    answerer.queue(DialogAnswerer::click(saveFirst ? QMessageBox::Yes : QMessageBox::No));
    if (saveFirst)
        answerer.queue(DialogAnswerer::reject());
    QTest::keyClick(editor(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(answerer.allAnswered());
    QCOMPARE(answerer.boxTexts(), QStringList{QStringLiteral("Do you want to save?")});
    QVERIFY(answerer.unanswered().isEmpty());
    // The signal is counted as well as the visibility, so a window that hides without reporting
    // its end, or reports it twice, fails.
    QCOMPARE(ended.count(), closed ? 1 : 0);
    QCOMPARE(form()->isVisible(), !closed);
}

void TstKeys::saveAsKey()
{
    const QAction *saveAs = form()->findChild<QAction *>(QStringLiteral("SaveAs1"));
    QCOMPARE(saveAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::reject());
    QTest::keyClick(editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(answerer.allAnswered());
    QCOMPARE(answerer.seen().size(), 1);
    // The one dialog seen is no message box: the key goes straight to the save dialog without
    // asking first.
    QCOMPARE(answerer.seen().constFirst().messageBox, false);
}

void TstKeys::textSizeSteps_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("pixels");
    // One press moves the size by 2 pixels from 13, to 15 or 11. The limits come in pairs of rows,
    // such as 18 and 19 presses, expecting the same size: the extra press must change nothing.
    QTest::newRow("one larger") << int(Qt::Key_Plus) << 1 << 15;
    QTest::newRow("Ctrl+= is larger too") << int(Qt::Key_Equal) << 1 << 15;
    QTest::newRow("to the largest") << int(Qt::Key_Plus) << 18 << EditorTextSize::LargestPixels;
    QTest::newRow("past the largest") << int(Qt::Key_Plus) << 19 << EditorTextSize::LargestPixels;
    QTest::newRow("one smaller") << int(Qt::Key_Minus) << 1 << 11;
    QTest::newRow("to the smallest") << int(Qt::Key_Minus) << 2 << EditorTextSize::SmallestPixels;
    QTest::newRow("past the smallest") << int(Qt::Key_Minus) << 3 << EditorTextSize::SmallestPixels;
}

void TstKeys::textSizeSteps()
{
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(int, pixels);
    // The rows count from 13 pixels, so a size remembered from an earlier row would show here
    // first.
    QCOMPARE(editorPixels(), 13);
    editor()->setPlainText(QStringLiteral("FORWARD 10 *"));
    // Taken after the text is set, so that the font size is all that changes before the second
    // measurement.
    const int marginBefore = editor()->lineNumberMarginWidth();
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(editor(), Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(editorPixels(), pixels);
    QCOMPARE(editor()->toPlainText(), QStringLiteral("FORWARD 10 *"));
    // A new text size is no edit: it must not lead to a save question later.
    QCOMPARE(editor()->document()->isModified(), false);
    // The margin has to widen with larger text; for smaller text the check is only that it does
    // not widen.
    QCOMPARE(editor()->lineNumberMarginWidth() > marginBefore, pixels > 13);
    // At a limit the action for that direction is disabled while the other stays enabled.
    QCOMPARE(form()->findChild<QAction *>(QStringLiteral("LargerText1"))->isEnabled(),
             pixels < EditorTextSize::LargestPixels);
    QCOMPARE(form()->findChild<QAction *>(QStringLiteral("SmallerText1"))->isEnabled(),
             pixels > EditorTextSize::SmallestPixels);
}

// The tests need a VeltApplication, which QTEST_MAIN would not create, and it has to exist before
// the first window.
int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_keys.moc"
