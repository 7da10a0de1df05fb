// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "file_bytes.h"
#include "language_level_menu.h"
#include "shown_windows.h"
#include "velt_application.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace velt;
using velt::test::ReadBytes;

// View > Language level: the check at the level chosen, the choice kept between runs, a file read
// at the level its first line names, the level line written when a program of level 2 is saved.
class TstLanguageLevelWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void theCheckFollowsTheChosenLevel();
    void theChoiceIsKept();
    void aFileOpensAtTheLevelItNames();
    void savingWritesTheLevelLine_data();
    void savingWritesTheLevelLine();

private:
    TFormVelt *form() const { return windows->FormVelt.get(); }
    QPlainTextEdit *memo() const { return form()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")); }
    // Finds the menu item by its number, as in "LanguageLevel2Item" for 2; the result is null when
    // there is no such item.
    QAction *item(int level) const
    {
        return form()->menuBar()->findChild<QAction *>(QStringLiteral("LanguageLevel%1Item").arg(level));
    }
    // A full path in the temporary folder; unlike the help window's tests, these leave the current
    // folder alone.
    QString path(const QString &name) const { return folder->filePath(name); }
    // Test on the text; the boxes it showed.
    QStringList test(const QString &text);

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<VeltWindows> windows;
};

void TstLanguageLevelWindow::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    windows = velt::test::ShownWindows();
    QVERIFY(windows);
}

// The windows go before the folder, so nothing that may still use its files outlives them.
void TstLanguageLevelWindow::cleanup()
{
    windows.reset();
    folder.reset();
}

// Replaces the editor's text, presses the test button and returns the texts of the boxes that came
// up; an empty list means the program passed. The answerer is set up before the click, because a
// modal box would block it, and is new on each call, so boxes from an earlier check are not
// counted again.
QStringList TstLanguageLevelWindow::test(const QString &text)
{
    memo()->setPlainText(text);
    DialogAnswerer answerer;
    answerer.answerBox();
    QTest::mouseClick(form()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    return answerer.boxTexts();
}

void TstLanguageLevelWindow::theCheckFollowsTheChosenLevel()
{
    QVERIFY(item(1) && item(2));
    QVERIFY(item(1)->isChecked());
    QCOMPARE(item(1)->text(), QStringLiteral("&1 First steps"));
    QCOMPARE(item(2)->text(), QStringLiteral("&2 Procedures and pen"));
    // PENUP and PENDOWN belong to level 2 and FORWARD to level 1, so the same text fails at one
    // level and passes at the other.
    const QString program = QStringLiteral("PENUP FORWARD 10 PENDOWN\n*");
    QCOMPARE(test(program), QStringList{"Error : Code error"});

    item(2)->trigger();
    QVERIFY(item(2)->isChecked() && !item(1)->isChecked());
    QCOMPARE(test(program), QStringList{});
    const QListWidget *listing = form()->findChild<QListWidget *>(QStringLiteral("ListBox1"));
    // One row for each of the three commands; the closing "*" adds none.
    QCOMPARE(listing->count(), 3);
    QCOMPARE(listing->item(0)->text(), QStringLiteral("PU"));

    // Going back must bring the error back, so the level is applied at each check and not just
    // once.
    item(1)->trigger();
    QCOMPARE(test(program), QStringList{"Error : Code error"});
}

void TstLanguageLevelWindow::theChoiceIsKept()
{
    // The block ends the first QSettings, whose destructor writes the choice to the file; the
    // second object then reads it from there, as a later run would.
    const QString file = path(QStringLiteral("velt.conf"));
    {
        QSettings settings(file, QSettings::IniFormat);
        form()->keepSettingsIn(&settings);
        QCOMPARE(form()->languageLevel().chosen(), LanguageLevel::FirstSteps);
        item(2)->trigger();
    }
    // New windows stand for the next run. They start without the kept choice and take it over in
    // keepSettingsIn().
    windows = velt::test::ShownWindows();
    QVERIFY(windows);
    QSettings settings(file, QSettings::IniFormat);
    form()->keepSettingsIn(&settings);
    QCOMPARE(form()->languageLevel().chosen(), LanguageLevel::ProceduresAndPen);
    QVERIFY(item(2)->isChecked());
    QCOMPARE(test(QStringLiteral("PENUP *")), QStringList{});

    // A level that this VELT does not have, kept by another: the first.
    settings.setValue(QStringLiteral("language/level"), 9);
    windows = velt::test::ShownWindows();
    QVERIFY(windows);
    form()->keepSettingsIn(&settings);
    QCOMPARE(form()->languageLevel().chosen(), LanguageLevel::FirstSteps);
}

void TstLanguageLevelWindow::aFileOpensAtTheLevelItNames()
{
    QFile file(path(QStringLiteral("pen.VLT")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("/ level 2\r\nPENUP FORWARD 10\r\n*\r\n");
    // Closing flushes the buffered bytes, so OpenFile() sees the whole program.
    file.close();
    form()->OpenFile(file.fileName());
    QCOMPARE(
        form()->statusBar()->currentMessage(),
        QStringLiteral("This program names language level 2, Procedures and pen, in its first line: it is "
                       "read at that level."));
    // The level named in the file holds for this program only; the user's own choice is left as it
    // was.
    QCOMPARE(form()->languageLevel().chosen(), LanguageLevel::FirstSteps);
    DialogAnswerer answerer;
    answerer.answerBox();
    // Pressed directly, because test() would replace the text that was just opened.
    QTest::mouseClick(form()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(answerer.boxTexts(), QStringList{});
}

void TstLanguageLevelWindow::savingWritesTheLevelLine_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("opened");
    QTest::addColumn<QByteArray>("saved");

    // Level 2 is chosen, but no word needs it, so no line is added. The missing line end after the
    // "*" must survive as well.
    QTest::newRow("a program of level 1 stays byte for byte")
        << 2 << QByteArray("FORWARD 10 / up\r\n*") << QByteArray("FORWARD 10 / up\r\n*");
    QTest::newRow("a program of level 2 gets its line")
        << 2 << QByteArray("PENUP FORWARD 10\r\n*\r\n")
        << QByteArray("/ level 2\r\nPENUP FORWARD 10\r\n*\r\n");
    QTest::newRow("a program that names its level stays as it is")
        << 1 << QByteArray("/ level 2\r\nPENUP *") << QByteArray("/ level 2\r\nPENUP *");
    // The level line follows from the level the program is read at, not from its words: PENUP
    // alone does not raise a program to level 2.
    QTest::newRow("a word of level 2 written at level 1 stays a fault, without a line")
        << 1 << QByteArray("PENUP *") << QByteArray("PENUP *");
}

void TstLanguageLevelWindow::savingWritesTheLevelLine()
{
    QFETCH(int, level);
    QFETCH(QByteArray, opened);
    QFETCH(QByteArray, saved);
    // Chosen before the file is opened, so the program is read at this level; the row's 1 or 2 is
    // converted straight to the enum.
    form()->languageLevel().choose(LanguageLevel(level));
    QFile file(path(QStringLiteral("program.VLT")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(opened);
    file.close();
    form()->OpenFile(file.fileName());
    // Nothing was edited, yet saving still has to add the line where it is due.
    form()->findChild<QAction *>(QStringLiteral("Save1"))->trigger();
    QCOMPARE(ReadBytes(file.fileName()), saved);
    // The editor holds what the file does, and the line is one edit the pupil can undo.
    QCOMPARE(memo()->toPlainText().toUtf8(), QByteArray(saved).replace("\r\n", "\n"));
    QVERIFY(!form()->modified());
    // True only for the row that gains a line. A single undo must restore the opened text; had the
    // line been put in by two edits, part of it would remain.
    if (saved != opened) {
        memo()->undo();
        QCOMPARE(memo()->toPlainText().toUtf8(), QByteArray(opened).replace("\r\n", "\n"));
    }
}

// The application object comes first, since the tests create widgets; qExec() returns the number
// of failures as the exit code.
int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstLanguageLevelWindow test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_language_level_window.moc"
