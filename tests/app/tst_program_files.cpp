// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELT_Tobo1.h"
#include "app_error.h"
#include "course_view.h"
#include "dialog_answerer.h"
#include "file_bytes.h"
#include "shown_windows.h"
#include "user_language.h"
#include "velt_application.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace velt;
using velt::test::ReadBytes;

namespace {

// Ends with a line break, so text typed at the end starts a line of its own: "RIGHT 5" gives
// "FORWARD 10 *\nRIGHT 5" in the editor. Its 14 bytes also set the size limit in
// failedWriteKeepsTheOldFile.
const QByteArray FileA = "FORWARD 10 *\r\n";
// Differs from FileA in text and in having no final break, so a test can tell which of the two was
// loaded or written.
const QByteArray FileB = "REPEAT 4 [ FORWARD 10 RIGHT 90 ]\r\n*";

// Opening with WriteOnly empties a file that already exists, and the QFile going out of scope
// flushes and closes it before the caller reads it back. A failed check records the failure but
// returns only from this helper; the calling test goes on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Turns only CR LF pairs into LF, which is enough for FileA and FileB. A lone CR would stay, so
// the rows with mixed breaks spell out their expected text instead.
QString editorFromFile(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The way back from editorFromFile: each LF becomes CR LF. It works on a copy because replace()
// changes the string it is called on. The text must hold no CR LF already, or the CR would be
// doubled.
QByteArray fileFromEditor(const QString &text)
{
    return QString(text).replace(u'\n', QStringLiteral("\r\n")).toUtf8();
}

// Lets the files of this process grow no larger than the given size for as long as it lives, so
// that a write fails as on a full disk, root or not.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The old limit is read first, since the new one is built from it and the destructor puts
        // it back.
        getrlimit(RLIMIT_FSIZE, &saved_);
        // By default SIGXFSZ ends the process. With the signal ignored, the write past the limit
        // returns an error instead, which is what the program under test has to handle.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered. The hard limit stays, so that the destructor may raise
        // the soft one again without being root.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit is lifted before the old handler returns, so no write can meet the low limit
        // with the default action in force.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

}  // namespace

// Drives the real main window through its menus, dialogs and editor, and compares what the window
// shows with the bytes in a temporary folder. Before each test function, and before each row of a
// table, init() makes a new folder with known files and new windows; cleanup() drops both. A
// typical test opens a file, types, queues its answers in a DialogAnswerer, triggers a menu item
// and then checks text, modified flag, file name and disk. Answers are queued before the command,
// because the dialogs appear while it runs.
class TstProgramFiles : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void commandsFollowTheStateTable_data();
    void commandsFollowTheStateTable();
    void dialogsProposeTheRightFiles();
    void dialogsStartWhereTheProgramsAre();
    void examplesAreOfferedButNeverSavedOver();
    void examplesAndLessonsByTitleInThePersonsLanguage();
    void saveWritesAnUnchangedText();
    void filesComeBackByteForByte_data();
    void filesComeBackByteForByte();
    void paragraphSeparatorStaysThroughEdits();
    void failedWriteKeepsTheOldFile();
    void windows1252BecomesUtf8Told();
    void savedInPlaceWhereTheFolderRefuses();
    void unreadableFileKeepsTheText();
    void markingAnErrorIsNoChange();

private:
    // Valid only between init() and cleanup(), which create and destroy the windows.
    TFormVelt *form() const { return windows->FormVelt.get(); }
    // Found by object name, so it gives null if the editor is ever renamed in the form.
    QPlainTextEdit *memo() const { return form()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")); }
    // Puts a name into the test folder. QDir::filePath() returns an absolute name unchanged, so
    // "c.VLT" lands in the folder while "/proc/c" stays "/proc/c"; the table rows rely on both.
    QString path(const QString &name) const { return QDir(folder->path()).filePath(name); }
    void trigger(const char *item);
    void typeAtEnd(const QString &text);

    // Declared before the windows so that, with members destroyed in reverse order, the folder
    // outlives them, the same order that cleanup() uses.
    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<VeltWindows> windows;
};

void TstProgramFiles::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    // Together with b.VLT and plain.txt this makes three files, the number the save tests expect
    // to find again when no temporary file is left behind.
    writeBytes(path("a.VLT"), FileA);
    writeBytes(path("b.VLT"), FileB);
    // Lets a row name "plain.txt/c", a path whose parent exists but is no folder.
    writeBytes(path("plain.txt"), "a file where a folder is expected");
    windows = velt::test::ShownWindows();
    QVERIFY(windows);
}

// Qt Test calls this after a failed test as well, so nothing carries over to the next one.
void TstProgramFiles::cleanup()
{
    windows.reset();
    folder.reset();
}

// Looks the action up by object name, not by its visible text, so a change of wording or language
// does not matter. A missing action fails the test here, but the caller still runs on.
void TstProgramFiles::trigger(const char *item)
{
    QAction *action = form()->menuBar()->findChild<QAction *>(QString::fromLatin1(item));
    QVERIFY(action);
    action->trigger();
}

// Sends real key events, so the document counts as changed just as when a person types.
// keyClicks() handles Latin-1 characters only.
void TstProgramFiles::typeAtEnd(const QString &text)
{
    memo()->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo(), text);
}

// Each row gives a starting state, a command with the answers to its dialogs, and the state
// expected afterwards. The dialogs must appear in exactly the listed order, so an additional
// question fails a row just as a missing one does.
void TstProgramFiles::commandsFollowTheStateTable_data()
{
    QTest::addColumn<bool>("named");       // a.VLT is open; otherwise the program is untitled
    QTest::addColumn<bool>("changed");     // then "RIGHT 5" is typed
    QTest::addColumn<QString>("command");  // a menu item, or "close"
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("dialogs");
    QTest::addColumn<QString>("text");  // "before" (the text before the command), "empty", "b"
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("file");     // the current file, relative to the test folder
    QTest::addColumn<QString>("written");  // the file that now holds the text, if any
    QTest::addColumn<bool>("open");

    const QString question = "SaveQuestion", openDialog = "OpenDialog1", saveDialog = "SaveDialog1";
    const QString errorBox = "DefaultErrorBox", qtBox = "QMessageBox";
    using L = QStringList;

    QTest::newRow("New without changes asks nothing")
        << true << false << "New1" << L{} << L{} << "empty" << false << ""
        << "" << true;
    QTest::newRow("New, changes, No throws them away")
        << true << true << "New1" << L{"no"} << L{question} << "empty" << false << ""
        << "" << true;
    QTest::newRow("New, changes, Escape answers No")
        << true << true << "New1" << L{"escape"} << L{question} << "empty" << false << ""
        << "" << true;
    // The program has a name, so Yes writes to a.VLT at once and no file dialog may follow the
    // question.
    QTest::newRow("New, changes, Yes saves to the open file")
        << true << true << "New1" << L{"yes"} << L{question} << "empty" << false << ""
        << "a.VLT" << true;
    // With no name yet, Yes leads on to the save dialog. The chosen "c" becomes c.VLT, which holds
    // the old text, while the editor ends up empty and untitled.
    QTest::newRow("New, untitled, Yes asks for a name") << false << true << "New1" << L{"yes", "choose:c"}
                                                        << L{question, saveDialog} << "empty" << false << ""
                                                        << "c.VLT" << true;
    // Cancelling the name counts as not saved, so New must not go on to clear the text.
    QTest::newRow("New, untitled, Yes, dialog cancelled: New called off")
        << false << true << "New1" << L{"yes", "cancel"} << L{question, saveDialog} << "before" << true << ""
        << "" << true;
    // No file can be created in /proc, not even by root, so this save fails for whoever runs the
    // test. The name is taken over before the write: afterwards the current file is /proc/c.VLT,
    // yet the text is still there and still modified.
    QTest::newRow("New, Yes, save fails: New called off")
        << false << true << "New1" << L{"yes", "choose:/proc/c", "ok"} << L{question, saveDialog, errorBox}
        << "before" << true << "/proc/c.VLT"
        << "" << true;

    QTest::newRow("Open accepted") << false << false << "Open1" << L{"choose:b.VLT"} << L{openDialog} << "b"
                                   << false << "b.VLT"
                                   << "" << true;
    QTest::newRow("Open, changes, No, accepted") << true << true << "Open1" << L{"no", "choose:b.VLT"}
                                                 << L{question, openDialog} << "b" << false << "b.VLT"
                                                 << "" << true;
    QTest::newRow("Open, changes, Yes saves, accepted") << true << true << "Open1" << L{"yes", "choose:b.VLT"}
                                                        << L{question, openDialog} << "b" << false << "b.VLT"
                                                        << "a.VLT" << true;
    // No does not throw the changes away by itself. They go only once another file is opened, so
    // after Cancel the text is unchanged, still modified and still belongs to a.VLT.
    QTest::newRow("Open cancelled changes nothing") << true << true << "Open1" << L{"no", "cancel"}
                                                    << L{question, openDialog} << "before" << true << "a.VLT"
                                                    << "" << true;
    QTest::newRow("Open, untitled, Yes, dialog cancelled: Open called off")
        << false << true << "Open1" << L{"yes", "cancel"} << L{question, saveDialog} << "before" << true << ""
        << "" << true;
    // The file dialog itself warns about the missing file and then stays open, so it is listed a
    // second time and needs its own answer, "cancel".
    QTest::newRow("Open refuses a file that does not exist")
        << false << false << "Open1" << L{"choose:missing.VLT", "ok", "cancel"}
        << L{openDialog, qtBox, openDialog} << "empty" << false << ""
        << "" << true;

    QTest::newRow("Save with a name writes without a dialog")
        << true << true << "Save1" << L{} << L{} << "before" << false << "a.VLT"
        << "a.VLT" << true;
    QTest::newRow("Save, untitled, adds the extension VLT")
        << false << true << "Save1" << L{"choose:c"} << L{saveDialog} << "before" << false << "c.VLT"
        << "c.VLT" << true;
    QTest::newRow("Save, untitled, cancelled")
        << false << true << "Save1" << L{"cancel"} << L{saveDialog} << "before" << true << ""
        << "" << true;
    QTest::newRow("Save as accepted")
        << true << true << "SaveAs1" << L{"choose:c"} << L{saveDialog} << "before" << false << "c.VLT"
        << "c.VLT" << true;
    // The extension is added only where none is given: "d.vlt" stays as typed and does not become
    // "d.vlt.VLT".
    QTest::newRow("Save as keeps a lower-case extension")
        << false << true << "SaveAs1" << L{"choose:d.vlt"} << L{saveDialog} << "before" << false << "d.vlt"
        << "d.vlt" << true;
    QTest::newRow("Save as cancelled")
        << true << true << "SaveAs1" << L{"cancel"} << L{saveDialog} << "before" << true << "a.VLT"
        << "" << true;
    // The message box comes from the file dialog, which asks before an existing file is replaced.
    // Only b.VLT changes; a.VLT keeps its old bytes although its text was edited.
    QTest::newRow("Save as over a file asks before replacing")
        << true << true << "SaveAs1" << L{"choose:b.VLT", "yes"} << L{saveDialog, qtBox} << "before" << false
        << "b.VLT"
        << "b.VLT" << true;
    // Refusing to replace returns to the same dialog. Cancelling there leaves both files, the name
    // and the modified flag as they were.
    QTest::newRow("Save as, replacing refused, then cancelled")
        << true << true << "SaveAs1" << L{"choose:b.VLT", "no", "cancel"} << L{saveDialog, qtBox, saveDialog}
        << "before" << true << "a.VLT"
        << "" << true;
    QTest::newRow("Save as into a folder nobody may write to fails")
        << false << true << "SaveAs1" << L{"choose:/proc/c", "ok"} << L{saveDialog, errorBox} << "before"
        << true << "/proc/c.VLT"
        << "" << true;
    // Here plain.txt is a file, so "plain.txt/c" has no folder to go into; the dialog refuses it
    // before the program tries to write.
    QTest::newRow("Save as refuses a folder that does not exist")
        << true << true << "SaveAs1" << L{"choose:plain.txt/c", "ok", "cancel"}
        << L{saveDialog, qtBox, saveDialog} << "before" << true << "a.VLT"
        << "" << true;

    QTest::newRow("Close right after Open asks nothing")
        << true << false << "close" << L{} << L{} << "before" << false << "a.VLT"
        << "" << false;
    // The window goes, but nothing is saved or cleared: the hidden form still holds the text and
    // still counts as modified.
    QTest::newRow("Close, changes, No")
        << true << true << "close" << L{"no"} << L{question} << "before" << true << "a.VLT"
        << "" << false;
    QTest::newRow("Close, changes, Yes saves")
        << true << true << "close" << L{"yes"} << L{question} << "before" << false << "a.VLT"
        << "a.VLT" << false;
    // A cancelled save dialog must also call off the closing, or the text would be lost.
    QTest::newRow("Close, untitled, Yes, dialog cancelled: stays open")
        << false << true << "close" << L{"yes", "cancel"} << L{question, saveDialog} << "before" << true << ""
        << "" << true;
}

void TstProgramFiles::commandsFollowTheStateTable()
{
    QFETCH(bool, named);
    QFETCH(bool, changed);
    QFETCH(QString, command);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, dialogs);
    QFETCH(QString, text);
    QFETCH(bool, modified);
    QFETCH(QString, file);
    QFETCH(QString, written);
    QFETCH(bool, open);

    if (named)
        form()->OpenFile(path("a.VLT"));
    if (changed)
        typeAtEnd(QStringLiteral("RIGHT 5"));
    // Checks the starting point: opening a file must leave the program unmodified, and typing must
    // mark it as modified. The expected results below assume both.
    QCOMPARE(form()->modified(), changed);
    // Taken after the typing and before the command, since this is the text that any save must
    // write, even when the command then clears or replaces it.
    const QString before = memo()->toPlainText();

    DialogAnswerer answerer;
    // The names in the answers are relative to the test folder; path() completes them and leaves
    // an absolute one such as /proc/c alone.
    answerer.queueWords(answers, [this](const QString &name) { return path(name); });
    if (command == "close")
        form()->close();
    else
        trigger(command.toLatin1().constData());
    // Keeps the event loop running while it waits, so dialogs and timers still pending can finish
    // before the results are compared.
    QTRY_VERIFY(answerer.allAnswered());
    QCOMPARE(answerer.seenNames(), dialogs);

    // The order of the dialogs is settled above; this checks their wording and buttons, which the
    // table does not repeat in each row.
    for (const DialogAnswerer::Seen &seen : answerer.seen()) {
        if (seen.name == "SaveQuestion") {
            QCOMPARE(seen.title, QStringLiteral("Confirm"));
            QCOMPARE(seen.text, QStringLiteral("Do you want to save?"));
            QCOMPARE(seen.icon, int(QMessageBox::Question));
            QCOMPARE(seen.buttons, QStringList({"Yes", "No"}));
            QCOMPARE(seen.defaultButton, QStringLiteral("Yes"));
        } else if (seen.name == "DefaultErrorBox") {
            // In the rows with this box, the "file" column names the file that could not be
            // created, so the message can be built from it.
            QCOMPARE(seen.text, "Cannot create file " + path(file) + ".");
            QCOMPARE(seen.title, ApplicationTitle());
        }
    }

    // Three cases: "empty" after New or when nothing was opened, "b" for FileB with its breaks as
    // the editor holds them, and anything else for the text as it was before the command.
    const QString expectedText = text == "empty" ? QString() : text == "b" ? editorFromFile(FileB) : before;
    QCOMPARE(memo()->toPlainText(), expectedText);
    QCOMPARE(form()->modified(), modified);
    QCOMPARE(form()->currentFileName(), file.isEmpty() ? QString() : path(file));
    QCOMPARE(form()->windowTitle(), file.isEmpty() ? QStringLiteral("VELT") : "VELT " + path(file));
    QCOMPARE(form()->isVisible(), open);

    // Only the file that was saved to has changed; it holds the text as it stood before the command.
    for (const QString name : {"a.VLT", "b.VLT", "c.VLT", "d.vlt"}) {
        // "<missing>" is what the comparison expects from ReadBytes for a file that does not
        // exist, so c.VLT and d.vlt are also checked for not having been created.
        const QByteArray original = name == "a.VLT" ? FileA : name == "b.VLT" ? FileB : "<missing>";
        // For "Save as over a file", b.VLT must hold "FORWARD 10 *\r\nRIGHT 5" while a.VLT must
        // still equal FileA.
        QCOMPARE(ReadBytes(path(name)), name == written ? fileFromEditor(before) : original);
    }
}

void TstProgramFiles::dialogsProposeTheRightFiles()
{
    QStringList proposals;
    // Wraps an answer so that the dialog's proposed file is noted before the answer changes the
    // selection. The inner lambda copies the answer, because it runs long after recordAnd has
    // returned, but refers to the list, which outlives the answerer.
    const auto recordAnd = [&proposals](const DialogAnswerer::Answer &answer) {
        return [&proposals, answer](QWidget *dialog) {
            auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
            QVERIFY2(fileDialog, "expected a file dialog");
            // value(0) gives an empty string when nothing is selected, so the list still grows by
            // one and the positions checked below stay right.
            proposals << fileDialog->selectedFiles().value(0);
            answer(dialog);
        };
    };
    DialogAnswerer answerer;
    // One answer for each dialog, in the order of the triggers below. New opens none, because the
    // program is unmodified at that point, so six commands meet five answers.
    answerer.queue(recordAnd(DialogAnswerer::chooseFile(path("b.VLT"))));  // Open b
    answerer.queue(recordAnd(DialogAnswerer::chooseFile(path("c"))));      // Save as c
    answerer.queue(recordAnd(DialogAnswerer::reject()));                   // Open: still b
    answerer.queue(recordAnd(DialogAnswerer::reject()));                   // after New, Save asks
    answerer.queue(recordAnd(DialogAnswerer::reject()));                   // Open: still b

    trigger("Open1");
    trigger("SaveAs1");
    trigger("Open1");
    trigger("New1");
    trigger("Save1");
    trigger("Open1");
    QTRY_VERIFY(answerer.allAnswered());
    QCOMPARE(answerer.seenNames(),
             QStringList({"OpenDialog1", "SaveDialog1", "OpenDialog1", "SaveDialog1", "OpenDialog1"}));
    // Must hold before the entries are read by position.
    QCOMPARE(proposals.size(), 5);
    QCOMPARE(proposals[1], path("b.VLT"));    // Save as proposes the open file
    QCOMPARE(proposals[2], path("b.VLT"));    // the file last opened, not the one saved
    QVERIFY(!proposals[3].endsWith(".VLT"));  // untitled again: no name proposed
    QCOMPARE(proposals[4], path("b.VLT"));
    // FileB was opened and saved under another name without edits, so the copy must match it byte
    // for byte, including the missing final break.
    QCOMPARE(ReadBytes(path("c.VLT")), FileB);
}

void TstProgramFiles::dialogsStartWhereTheProgramsAre()
{
    QStringList folders;
    // As in the test above, but it notes the folder the dialog stands in, again before the answer
    // can move it elsewhere.
    const auto recordAnd = [&folders](DialogAnswerer::Answer answer) {
        return [&folders, answer](QWidget *dialog) {
            auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
            QVERIFY2(fileDialog, "expected a file dialog");
            folders << QDir(fileDialog->directory()).absolutePath();
            answer(dialog);
        };
    };
    // VELT started from a folder of its own (a source checkout), with its data beside it.
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("data/examples")));
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("started-here")));
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("mine")));
    // The current folder belongs to the whole process, so it is remembered here and put back
    // before the comparisons, which leave the function when they fail.
    const QString startedIn = QDir::currentPath();
    QDir::setCurrent(path("started-here"));
    // The first data folder does not exist, the second one does.
    form()->programFolders().setDataFolders({path("missing"), path("data")});
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("documents")));
    form()->programFolders().setDocumentsFolder(path("documents"));

    DialogAnswerer answerer;
    answerer.queue(recordAnd(DialogAnswerer::reject()));                    // Open
    // Saving into "mine" makes it the folder where the next dialog must start, even though New
    // leaves the program untitled in between.
    answerer.queue(recordAnd(DialogAnswerer::chooseFile(path("mine/p"))));  // Save as
    answerer.queue(recordAnd(DialogAnswerer::reject()));                    // after New, Save
    trigger("Open1");
    trigger("SaveAs1");
    trigger("New1");
    trigger("Save1");
    QTRY_VERIFY(answerer.allAnswered());
    QDir::setCurrent(startedIn);
    QCOMPARE(folders.size(), 3);
    // No program yet: the pupils' folder in the documents, made for it; never the examples.
    QCOMPARE(folders[0], path("documents/VELT"));
    QVERIFY(QFileInfo(path("documents/VELT")).isDir());
    QCOMPARE(folders[2], path("mine"));  // the folder of the program saved last

    // Where the documents folder is missing, VELT in the home folder; never the folder VELT
    // started in.
    const ProgramFolders fresh({path("missing")}, path("no-documents"));
    QVERIFY(fresh.startFolder() != path("started-here"));
    QCOMPARE(fresh.startFolder(), QDir::home().filePath(QStringLiteral("VELT")));
}

void TstProgramFiles::examplesAreOfferedButNeverSavedOver()
{
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("data/examples")));
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("documents")));
    // Neither example begins with a title comment, so the menu has only the file names to show.
    writeBytes(path("data/examples/square.vlt"), "REPEAT 4 [ FORWARD 50 RIGHT 90 ]\r\n*\r\n");
    writeBytes(path("data/examples/star.vlt"), "REPEAT 5 [ FORWARD 50 RIGHT 144 ]\r\n*\r\n");
    form()->programFolders().setDataFolders({path("data")});
    form()->programFolders().setDocumentsFolder(path("documents"));

    // File > Examples lists them by name where they have no title, then the lessons; one chosen
    // is an untitled program.
    QMenu *examples = form()->menuBar()->findChild<QMenu *>(QStringLiteral("Examples1"));
    QVERIFY(examples);
    // The signal Qt sends just before a menu opens is emitted by hand, so the entries can be read
    // without showing the menu.
    emit examples->aboutToShow();
    QStringList names;
    for (QAction *action : examples->actions())
        names << action->text();
    // The empty string is the separator before the Lessons submenu. Position 1 is therefore
    // "star", which is chosen next.
    QCOMPARE(names, QStringList({"square", "star", QString(), "&Lessons"}));
    examples->actions().at(1)->trigger();
    auto *memo = form()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("REPEAT 5 [ FORWARD 50 RIGHT 144 ]\n*\n"));
    QCOMPARE(form()->currentFileName(), QString());

    // Opened from its folder, an example is untitled too; Save asks where, in the pupils' folder,
    // with the examples in the sidebar, and refuses the examples' folder.
    form()->OpenFile(path("data/examples/square.vlt"));
    QCOMPARE(form()->currentFileName(), QString());
    QStringList sidebar;
    QString startedIn;
    QStringList warnings;
    DialogAnswerer answerer;
    // Runs while the save dialog is open. It captures the test's locals by reference, which is
    // sound because the test waits for the answerer before it reads them or returns.
    answerer.queue([&](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(fileDialog);
        startedIn = fileDialog->directory().absolutePath();
        for (const QUrl &url : fileDialog->sidebarUrls())
            sidebar << url.toLocalFile();
        // The examples' own folder is refused; the dialog stays open for another choice.
        QTimer::singleShot(0, [&, fileDialog] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *box = qobject_cast<QMessageBox *>(window); box && box->isVisible()) {
                    warnings << box->text();
                    box->accept();
                }
            }
            DialogAnswerer::chooseFile(path("documents/VELT/mine"))(fileDialog);
        });
        DialogAnswerer::chooseFile(path("data/examples/square"))(dialog);
    });
    trigger("Save1");
    QTRY_VERIFY(answerer.allAnswered());
    // "mine" was chosen without an extension, and VLT was added. The wait is needed because the
    // second choice is made from a timer.
    QTRY_VERIFY(QFileInfo::exists(path("documents/VELT/mine.VLT")));
    QCOMPARE(startedIn, path("documents/VELT"));
    QCOMPARE(sidebar, QStringList({path("documents/VELT"), path("data/examples"), QDir::homePath()}));
    // Exactly one refusal: the second choice must be accepted without a further warning.
    QCOMPARE(warnings.size(), 1);
    QVERIFY(warnings.constFirst().startsWith("The examples that come with VELT stay as they are"));
    QCOMPARE(ReadBytes(path("data/examples/square.vlt")),
             QByteArray("REPEAT 4 [ FORWARD 50 RIGHT 90 ]\r\n*\r\n"));
}

void TstProgramFiles::examplesAndLessonsByTitleInThePersonsLanguage()
{
    // Creates the parent folders first, since opening a file for writing does not make them.
    const auto put = [this](const QString &name, const QByteArray &bytes) {
        QVERIFY(QDir().mkpath(QFileInfo(path(name)).path()));
        writeBytes(path(name), bytes);
    };
    // The first line, a comment, supplies the menu title: "/ A square" is listed as "A square".
    put("data/examples/square.vlt", "/ A square\r\nREPEAT 4 [ FORWARD 50 RIGHT 90 ]\r\n*\r\n");
    put("data/examples/arc.vlt", "/ The arc\r\nREPEAT 9 [ FORWARD 10 RIGHT 10 ]\r\n*\r\n");
    // Only the square is translated. The arc has no German file and must appear with its English
    // title.
    put("data/de/examples/square.vlt", "/ Ein Quadrat\r\nREPEAT 4 [ FORWARD 50 RIGHT 90 ]\r\n*\r\n");
    // The folder names start with 10 and 2 on purpose: sorted as text, "10-last" would come before
    // "2-line".
    put("data/lessons/10-last/course.VCOURSE", "floor 100 100\r\nstart 50 50 0\r\n");
    put("data/lessons/10-last/task.vlt", "/ Lesson 10: The last\r\n*\r\n");
    put("data/lessons/2-line/course.VCOURSE", "floor 100 100\r\nstart 50 10 0\r\ntarget ALPHA 50 60 5\r\n");
    put("data/lessons/2-line/task.vlt", "/ Lesson 2: A line\r\n/ Drive to ALPHA.\r\n*\r\n");
    // Only the task is translated, so this lesson has to combine the German task with the course
    // from the English folder.
    put("data/de/lessons/2-line/task.vlt", "/ Lektion 2: Eine Linie\r\n/ Fahre zu ALPHA.\r\n*\r\n");
    // A lesson without a course is none.
    put("data/lessons/3-no-course/task.vlt", "/ Lesson 3\r\n*\r\n");
    QVERIFY(QDir(folder->path()).mkpath(QStringLiteral("documents")));
    form()->programFolders().setDocumentsFolder(path("documents"));
    form()->programFolders().setDataFolders(LanguageFolders({path("data")}, {"de"}));

    // By title, in German where there is a German file (its title), else the English one.
    QMenu *examples = form()->menuBar()->findChild<QMenu *>(QStringLiteral("Examples1"));
    emit examples->aboutToShow();
    QStringList titles;
    for (QAction *action : examples->actions())
        titles << action->text();
    // The order follows the titles, "Ein Quadrat" before "The arc"; by file name, arc would come
    // before square.
    QCOMPARE(titles, QStringList({"Ein Quadrat", "The arc", QString(), "&Lessons"}));
    examples->actions().at(0)->trigger();
    QVERIFY(memo()->toPlainText().startsWith("/ Ein Quadrat\n"));

    // The lessons in the order of their numbers; one chosen opens its task and its course.
    QMenu *lessons = examples->findChild<QMenu *>(QStringLiteral("Lessons1"));
    QVERIFY(lessons);
    // The submenu gets its own signal; the one sent to the Examples menu does not count for it.
    emit lessons->aboutToShow();
    titles.clear();
    for (QAction *action : lessons->actions())
        titles << action->text();
    // Two entries from three lesson folders: 2 before 10 by number, and 3-no-course left out.
    QCOMPARE(titles, QStringList({"Lektion 2: Eine Linie", "Lesson 10: The last"}));
    lessons->actions().at(0)->trigger();
    QCOMPARE(memo()->toPlainText(), QStringLiteral("/ Lektion 2: Eine Linie\n/ Fahre zu ALPHA.\n*\n"));
    QCOMPARE(form()->currentFileName(), QString());
    QVERIFY(form()->courseView().course());
    // The single target is ALPHA, which shows that the course of lesson 2 was loaded and not that
    // of lesson 10, which has none.
    QCOMPARE(form()->courseView().course()->targets.size(), std::size_t(1));
    QVERIFY(!form()->modified());

    // A lesson's file opened from its folder is untitled too: Save asks where, not over it.
    form()->OpenFile(path("data/de/lessons/2-line/task.vlt"));
    QCOMPARE(form()->currentFileName(), QString());
    QVERIFY(form()->programFolders().isExample(path("data/lessons/2-line/course.VCOURSE")));
    // This file was never created, so the answer comes from where the path lies and not from the
    // file.
    QVERIFY(!form()->programFolders().isExample(path("documents/mine.vlt")));
}

// Save must write even when the program is unmodified. The file is altered on disk after it was
// opened, so only a real write can bring FileA back.
void TstProgramFiles::saveWritesAnUnchangedText()
{
    form()->OpenFile(path("a.VLT"));
    writeBytes(path("a.VLT"), "changed by someone else");
    QVERIFY(!form()->modified());
    trigger("Save1");
    QCOMPARE(ReadBytes(path("a.VLT")), FileA);
}

// Each row gives the bytes on disk, the text the editor must show with LF breaks, and the bytes
// after a save without edits. Line breaks are normalised to CR LF; encoding, marks and other
// characters must survive.
void TstProgramFiles::filesComeBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("CR LF stays") << QByteArray("FORWARD 10\r\nLEFT 90 *\r\n") << "FORWARD 10\nLEFT 90 *\n"
                                 << QByteArray("FORWARD 10\r\nLEFT 90 *\r\n");
    QTest::newRow("lone LF becomes CR LF") << QByteArray("A\nB\n") << "A\nB\n" << QByteArray("A\r\nB\r\n");
    QTest::newRow("lone CR becomes CR LF") << QByteArray("A\rB") << "A\nB" << QByteArray("A\r\nB");
    // The breaks are CR LF and CR before B, LF and CR LF after it. Each counts once, so two stand
    // on either side and all four are saved as CR LF.
    QTest::newRow("mixed breaks") << QByteArray("A\r\n\rB\n\r\n") << "A\n\nB\n\n"
                                  << QByteArray("A\r\n\r\nB\r\n\r\n");
    QTest::newRow("no final break") << QByteArray("FORWARD 10 *") << "FORWARD 10 *"
                                    << QByteArray("FORWARD 10 *");
    QTest::newRow("empty file") << QByteArray() << "" << QByteArray();
    QTest::newRow("UTF-8") << QByteArray("/ Vorw\xc3\xa4rts, \xe2\x82\xac 5\r\n*")
                           << QString::fromUtf8("/ Vorw\xc3\xa4rts, \xe2\x82\xac 5\n*")
                           << QByteArray("/ Vorw\xc3\xa4rts, \xe2\x82\xac 5\r\n*");
    // The byte E4 followed by a plain letter is not valid UTF-8, so the file is read as
    // Windows-1252 and must be saved in it again: 80 is the euro sign and A0 a no-break space.
    QTest::newRow("Windows-1252") << QByteArray("/ Vorw\xe4rts, \x80 5\xa0x\r\n*")
                                  << QString::fromUtf8("/ Vorw\xc3\xa4rts, \xe2\x82\xac 5\xc2\xa0x\n*")
                                  << QByteArray("/ Vorw\xe4rts, \x80 5\xa0x\r\n*");
    // The first mark only announces the encoding; the second is a character of the text and shows
    // as U+FEFF. Both must be written back. The literal is split because F is a hex digit and
    // would otherwise join the escape before it.
    QTest::newRow("UTF-8 with two byte-order marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                   "FORWARD 10 *")
                                                     << QString(QChar(0xFEFF)) + "FORWARD 10 *"
                                                     << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                   "FORWARD 10 *");
    // The editor shows it as a line break; the file keeps the character.
    QTest::newRow("a paragraph separator U+2029") << QByteArray("A\xE2\x80\xA9"
                                                                "B\r\n*\xE2\x80\xA9")
                                                  << "A\nB\n*\n"
                                                  << QByteArray("A\xE2\x80\xA9"
                                                                "B\r\n*\xE2\x80\xA9");
    QTest::newRow("tabs and control characters")
        << QByteArray("FORWARD\t10\x01 *\r\n") << "FORWARD\t10\x01 *\n"
        << QByteArray("FORWARD\t10\x01 *\r\n");
}

void TstProgramFiles::filesComeBackByteForByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);

    writeBytes(path("round.VLT"), bytes);
    form()->OpenFile(path("round.VLT"));
    // The raw text is used because toPlainText() turns no-break spaces into ordinary ones, which
    // would hide a loss in the Windows-1252 row. Raw text separates paragraphs with U+2029, so
    // these become LF before the comparison.
    QCOMPARE(memo()->document()->toRawText().replace(QChar(QChar::ParagraphSeparator), u'\n'), shown);
    QVERIFY(!form()->modified());
    trigger("Save1");
    QCOMPARE(ReadBytes(path("round.VLT")), saved);
}

// A line broken where a U+2029 stood before: the separator stays before its line.
void TstProgramFiles::paragraphSeparatorStaysThroughEdits()
{
    // Split before B, which is a hex digit and would be taken into the escape.
    writeBytes(path("para.VLT"), "A\xE2\x80\xA9"
                                 "BD");
    form()->OpenFile(path("para.VLT"));
    QTextCursor cursor = memo()->textCursor();
    // A, the separator and B take positions 0 to 2, so 3 lies between B and D. Return and "C" then
    // give the lines A, B and CD, and only the new break is saved as CR LF.
    cursor.setPosition(3);
    memo()->setTextCursor(cursor);
    QTest::keyClick(memo(), Qt::Key_Return);
    QTest::keyClicks(memo(), QStringLiteral("C"));
    trigger("Save1");
    QCOMPARE(ReadBytes(path("para.VLT")), QByteArray("A\xE2\x80\xA9"
                                                     "B\r\nCD"));
}

// A character typed that Windows-1252 lacks is kept: the file becomes UTF-8, and the status bar
// says so once.
void TstProgramFiles::windows1252BecomesUtf8Told()
{
    // DF followed by "e" is not valid UTF-8, so the file opens as Windows-1252. The literal is
    // split because "e" is a hex digit.
    writeBytes(path("old.VLT"), "/ Stra\xDF"
                                "e\r\n*");
    form()->OpenFile(path("old.VLT"));
    typeAtEnd(QStringLiteral(" / "));
    // Typed as a keyboard with that letter sends it (keyClicks takes Latin-1 only).
    QKeyEvent omega(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xCE\xA9"));
    // sendEvent() delivers at once, so the event may live on the stack.
    QApplication::sendEvent(memo(), &omega);
    trigger("Save1");
    // The whole file changes encoding, not just the new letter: the old DF is now C3 9F.
    QCOMPARE(ReadBytes(path("old.VLT")), QByteArray("/ Stra\xC3\x9F"
                                                    "e\r\n* / \xCE\xA9"));
    QCOMPARE(form()->statusBar()->currentMessage(),
             QStringLiteral("Saved as UTF-8: the program holds characters that Windows-1252 has not."));
    // Cleared so that the check at the end sees only what the second save reports; the file is
    // UTF-8 by then, so nothing is left to tell.
    form()->statusBar()->clearMessage();
    typeAtEnd(QStringLiteral("x"));
    trigger("Save1");
    QCOMPARE(form()->statusBar()->currentMessage(), QString());
}

void TstProgramFiles::failedWriteKeepsTheOldFile()
{
    form()->OpenFile(path("a.VLT"));
    // These 46 characters after FileA's 14 bytes clearly exceed the limit of 14.
    typeAtEnd(QStringLiteral("RIGHT 5 / a line long enough to pass the limit"));
    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    {
        // Kept in a block of its own, since the limit holds for every file the process writes; it
        // must be gone before the checks and their output.
        const FileSizeLimit limit(FileA.size());
        trigger("Save1");
    }
    QCOMPARE(answerer.seenNames(), QStringList({"DefaultErrorBox"}));
    QCOMPARE(answerer.seen().constFirst().text, QStringLiteral("Stream write error."));
    QCOMPARE(answerer.seen().constFirst().detail, QStringLiteral("File too large"));
    QCOMPARE(ReadBytes(path("a.VLT")), FileA);
    // A failed save must leave the program modified, so that closing it still asks.
    QVERIFY(form()->modified());
    QCOMPARE(form()->currentFileName(), path("a.VLT"));
    // no temporary file left, hidden or not
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// A folder that refuses new entries while its files may be written: read-only for a user; for
// root, whom permissions do not bind, immutable (chattr +i). Undone when the guard goes.
class ClosedFolder {
public:
    explicit ClosedFolder(const QString &folder)
        : folder_(folder)
    {
        // chattr reports success with exit code 0, and execute() gives a negative value if the
        // command cannot be started, so both kinds of failure leave closed_ false. Without the
        // owner's write bit a user can still write to existing files but cannot create or rename
        // any in the folder.
        closed_ = geteuid() == 0 ? QProcess::execute(QStringLiteral("chattr"), {"+i", folder}) == 0
                                 : QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ClosedFolder()
    {
        // Has to run before cleanup(), or the temporary folder could not be removed.
        if (geteuid() == 0)
            QProcess::execute(QStringLiteral("chattr"), {"-i", folder_});
        else
            QFile::setPermissions(folder_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool closed() const { return closed_; }

private:
    QString folder_;
    bool closed_ = false;
};

void TstProgramFiles::savedInPlaceWhereTheFolderRefuses()
{
    form()->OpenFile(path("a.VLT"));
    typeAtEnd(QStringLiteral("RIGHT 5"));
    DialogAnswerer answerer;
    {
        // The block opens the folder again before the checks. QSKIP returns from the test, and the
        // guard's destructor still runs on that way out.
        const ClosedFolder closed(folder->path());
        if (!closed.closed())
            QSKIP("this file system cannot close a folder to root (chattr +i)");
        trigger("Save1");
    }
    // Falling back to writing in place is no error: it shows in the status bar, not in a dialog.
    QCOMPARE(answerer.seen().size(), 0);
    QCOMPARE(ReadBytes(path("a.VLT")), fileFromEditor(editorFromFile(FileA) + "RIGHT 5"));
    QVERIFY(!form()->modified());
    QCOMPARE(form()->statusBar()->currentMessage(),
             "Saved in place: the folder of " + path("a.VLT") + " allows no temporary file.");
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

void TstProgramFiles::unreadableFileKeepsTheText()
{
    form()->OpenFile(path("a.VLT"));
    typeAtEnd(QStringLiteral("RIGHT 5"));
    auto *listing = form()->findChild<QListWidget *>(QStringLiteral("ListBox1"));
    // Gives the list an entry, so that the count of 0 at the end proves it was emptied.
    listing->addItem(QStringLiteral("F 10"));
    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    // OpenFile is called directly here and not through a menu item, so the call is guarded
    // explicitly and its error ends in the message box answered above.
    RunGuarded([&] { form()->OpenFile(path("gone.VLT")); });

    QCOMPARE(answerer.seen().constFirst().text, "Cannot open file " + path("gone.VLT") + ".");
    QCOMPARE(answerer.seen().constFirst().detail, QStringLiteral("No such file or directory"));
    QCOMPARE(memo()->toPlainText(), editorFromFile(FileA) + "RIGHT 5");
    QVERIFY(form()->modified());
    // The text still belongs to a.VLT, although the caption checked next already names the other
    // file.
    QCOMPARE(form()->currentFileName(), path("a.VLT"));
    // The steps before the read have happened: the caption names the file that failed.
    QCOMPARE(form()->windowTitle(), "VELT " + path("gone.VLT"));
    QCOMPARE(listing->count(), 0);
}

// Pointing at an error selects the faulty word in the editor. That must not count as an edit, or
// the program would ask to save a text nobody changed.
void TstProgramFiles::markingAnErrorIsNoChange()
{
    writeBytes(path("faulty.VLT"), "FORWARD 10 JUMP 5 *");
    form()->OpenFile(path("faulty.VLT"));
    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    QTest::mouseClick(form()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(answerer.seenNames(), QStringList({"ErrorBox"}));
    QCOMPARE(memo()->textCursor().selectedText(), QStringLiteral("JUMP"));
    QVERIFY(!form()->modified());
}

int main(int argc, char **argv)
{
    // Has to exist before any widget is made. The test needs this application class, hence a
    // main() written out instead of Qt's ready-made macro.
    VeltApplication app(argc, argv);
    TstProgramFiles test;
    // The result is 0 only if no test failed; the arguments let a single test or row be picked on
    // the command line.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_program_files.moc"
