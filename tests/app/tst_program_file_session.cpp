// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "app_error.h"
#include "dialog_answerer.h"
#include "file_bytes.h"
#include "program_file_session.h"
#include "status_sentences.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

using namespace velt;
using velt::test::ReadBytes;

namespace {

// Tests a ProgramFileSession against real files in a temporary folder and compares the bytes on
// disk before and after. init() writes two small programs, one in UTF-8 and one in Windows-1252,
// and joins an editor, a status bar and the session in one window; cleanup() removes it all. The
// tests set the editor's text themselves and call markModified() to stand for typing, and they
// queue answers before a call that opens a dialog. Failures to read or write are expected as
// AppError exceptions.
const QByteArray Utf8File = "FORWARD 10 / caf\xc3\xa9\r\n*";
// The lone byte e9 before a carriage return is not valid UTF-8, so this file cannot be read as
// such; the same letter takes the two bytes c3 a9 in the file above.
const QByteArray Windows1252File = "FORWARD 10 / caf\xe9\r\n*";

}  // namespace

// The program file behind a plain editor in a bare window: the save question, Open, New, and
// the encoding that a save keeps.
class TstProgramFileSession : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveQuestionDecidesWhetherTheCommandGoesOn_data();
    void saveQuestionDecidesWhetherTheCommandGoesOn();
    void saveKeepsTheEncodingTheFileWasReadIn();
    void newForgetsTheFileAndItsEncoding();
    void unreadableFileLeavesTheProgramAsItWas();
    void openProposesTheFileLastOpened();
    void aFailedSaveInASystemFolderLeavesTheDialogsInThePupilsFolder_data();
    void aFailedSaveInASystemFolderLeavesTheDialogsInThePupilsFolder();

private:
    // Names are resolved inside the temporary folder; an absolute name would be returned
    // unchanged.
    QString path(const QString &name) const { return QDir(folder->path()).filePath(name); }
    void write(const QString &name, const QByteArray &bytes) const;

    std::unique_ptr<QTemporaryDir> folder;
    std::unique_ptr<QMainWindow> window;
    // The editor is a child of the window and dies with it. Both plain pointers are set anew by
    // init() and must not be used after cleanup().
    QPlainTextEdit *editor = nullptr;
    ProgramFileSession *session = nullptr;
};

void TstProgramFileSession::write(const QString &name, const QByteArray &bytes) const
{
    // Opened without the Text flag, so "\r\n" reaches the disk exactly as given. The file is
    // closed when the function ends, before the session reads it.
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

void TstProgramFileSession::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    write(QStringLiteral("a.VLT"), Utf8File);
    write(QStringLiteral("old.VLT"), Windows1252File);
    window = std::make_unique<QMainWindow>();
    editor = new QPlainTextEdit(window.get());
    window->setCentralWidget(editor);
    auto *status = new StatusSentences(window->statusBar());
    session = new ProgramFileSession(window.get(), editor, *status, {folder->path()});
    window->show();
    // Dialogs and focus need a window that is really on the screen, so the tests wait for it here.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TstProgramFileSession::cleanup()
{
    // The window goes before the folder, whose destructor deletes the directory and the files in
    // it.
    window.reset();
    folder.reset();
}

void TstProgramFileSession::saveQuestionDecidesWhetherTheCommandGoesOn_data()
{
    QTest::addColumn<bool>("named");  // a.VLT is open; otherwise the program is untitled
    QTest::addColumn<bool>("changed");
    // Words for queueWords(), one for each dialog in order; "choose:c" picks the file c in the
    // test's folder.
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("dialogs");
    // The expected result of askToSave(): false means that the calling command must stop.
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("written");  // the file that now holds the editor's text, if any
    QTest::addColumn<bool>("modified");

    using L = QStringList;
    const QString question = "SaveQuestion", saveDialog = "SaveDialog1";
    QTest::newRow("no changes, no question") << true << false << L{} << L{} << true << "" << false;
    // No leaves the program marked as changed; the question itself discards nothing.
    QTest::newRow("No goes on without a save")
        << true << true << L{"no"} << L{question} << true << "" << true;
    QTest::newRow("Escape answers No") << true << true << L{"escape"} << L{question} << true << "" << true;
    QTest::newRow("Yes saves the open file")
        << true << true << L{"yes"} << L{question} << true << "a.VLT" << false;
    // The name is chosen without an ending and the file is written as c.VLT.
    QTest::newRow("Yes, untitled, a name chosen")
        << false << true << L{"yes", "choose:c"} << L{question, saveDialog} << true << "c.VLT" << false;
    // Cancelling the save dialog counts as calling off the command, since going on would lose a
    // program the user wanted to keep.
    QTest::newRow("Yes, untitled, dialog cancelled: called off")
        << false << true << L{"yes", "cancel"} << L{question, saveDialog} << false << "" << true;
}

void TstProgramFileSession::saveQuestionDecidesWhetherTheCommandGoesOn()
{
    QFETCH(bool, named);
    QFETCH(bool, changed);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, dialogs);
    QFETCH(bool, goesOn);
    QFETCH(QString, written);
    QFETCH(bool, modified);

    if (named)
        session->open(path("a.VLT"));
    editor->setPlainText(QStringLiteral("RIGHT 5 *"));
    // Setting the text does not count as a change here: the first row sets it too, yet expects no
    // question.
    if (changed)
        session->markModified();
    DialogAnswerer answerer;
    answerer.queueWords(answers, [this](const QString &name) { return path(name); });
    QCOMPARE(session->askToSave(), goesOn);
    QVERIFY(answerer.allAnswered());
    QCOMPARE(answerer.seenNames(), dialogs);
    QCOMPARE(session->modified(), modified);
    // Unless the row saves to a.VLT, its original bytes must still be there.
    QCOMPARE(ReadBytes(path("a.VLT")), written == "a.VLT" ? QByteArray("RIGHT 5 *") : Utf8File);
    // ReadBytes() gives "<missing>" for a file that does not exist, so this also shows that no
    // c.VLT was created by the other rows.
    QCOMPARE(ReadBytes(path("c.VLT")),
             written == "c.VLT" ? QByteArray("RIGHT 5 *") : QByteArray("<missing>"));
    // The session takes on the name and the title after a save; rows without one make no claim
    // about them.
    if (!written.isEmpty()) {
        QCOMPARE(session->fileName(), path(written));
        QCOMPARE(window->windowTitle(), "VELT " + path(written));
    }
}

void TstProgramFileSession::saveKeepsTheEncodingTheFileWasReadIn()
{
    session->open(path("old.VLT"));
    // Reading turns e9 into the letter and "\r\n" into "\n"; the byte comparison below needs both
    // to be reversed on saving.
    QCOMPARE(editor->toPlainText(), QStringLiteral("FORWARD 10 / caf\u00e9\n*"));
    QVERIFY(!session->modified());
    QCOMPARE(window->windowTitle(), "VELT " + path("old.VLT"));
    QVERIFY(session->save());
    QCOMPARE(ReadBytes(path("old.VLT")), Windows1252File);
}

void TstProgramFileSession::newForgetsTheFileAndItsEncoding()
{
    session->open(path("old.VLT"));
    // Nothing has been changed since the file was opened, so no question comes up and no answer is
    // queued.
    QVERIFY(session->startNew());
    QCOMPARE(editor->toPlainText(), QString());
    QCOMPARE(session->fileName(), QString());
    QCOMPARE(window->windowTitle(), QStringLiteral("VELT"));
    QVERIFY(!session->modified());

    // A new program is saved in UTF-8, whatever the last file was read in.
    editor->setPlainText(QStringLiteral("FORWARD 10 / caf\u00e9\n*"));
    session->markModified();
    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::chooseFile(path("new")));
    QVERIFY(session->save());
    // The same text as in old.VLT, but now with c3 a9 for the letter, and with ".VLT" added to the
    // chosen name "new".
    QCOMPARE(ReadBytes(path("new.VLT")), Utf8File);
    QVERIFY(!session->modified());
}

void TstProgramFileSession::unreadableFileLeavesTheProgramAsItWas()
{
    session->open(path("a.VLT"));
    editor->appendPlainText(QStringLiteral("RIGHT 5"));
    session->markModified();
    const QString text = editor->toPlainText();
    try {
        session->open(path("gone.VLT"));
        // Reached only when open() does not throw.
        QFAIL("a missing file was read");
    } catch (const AppError &error) {
        QCOMPARE(error.message(), "Cannot open file " + path("gone.VLT"));
        QCOMPARE(error.detail(), QStringLiteral("No such file or directory"));
    }
    // The failed open must not have touched the text, the changed mark or the file name.
    QCOMPARE(editor->toPlainText(), text);
    QVERIFY(session->modified());
    QCOMPARE(session->fileName(), path("a.VLT"));
    // Save writes where it wrote before.
    QVERIFY(session->save());
    // The text is copied first because replace() works in place. The appended line gives three
    // lines, joined by "\r\n" on disk.
    QCOMPARE(ReadBytes(path("a.VLT")), QString(text).replace(u'\n', QStringLiteral("\r\n")).toUtf8());
}

void TstProgramFileSession::openProposesTheFileLastOpened()
{
    // The next Open offers the file opened last, whatever the folders hold.
    session->open(path("old.VLT"));
    QString proposed;
    DialogAnswerer answerer;
    answerer.queue([&proposed](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(fileDialog);
        // Read before the dialog is rejected; value(0) gives an empty string if nothing is
        // proposed.
        proposed = fileDialog->selectedFiles().value(0);
        DialogAnswerer::reject()(dialog);
    });
    // A cancelled dialog gives an empty name.
    QCOMPARE(session->chooseFileToOpen(), QString());
    QCOMPARE(answerer.seenNames(), QStringList({"OpenDialog1"}));
    QCOMPARE(proposed, path("old.VLT"));
}

void TstProgramFileSession::aFailedSaveInASystemFolderLeavesTheDialogsInThePupilsFolder_data()
{
    QTest::addColumn<QString>("systemFile");
    // Both are file systems of the kernel, in which an ordinary file cannot be created even by
    // root.
    QTest::newRow("/proc") << "/proc/lesson.VLT";
    QTest::newRow("/sys") << "/sys/lesson.VLT";
}

// A save that failed in /proc or /sys (a /dev that root may write to is no failure): the next
// Save as and Open start in the pupils' folder, not where a file dialog can block reading a device.
void TstProgramFileSession::aFailedSaveInASystemFolderLeavesTheDialogsInThePupilsFolder()
{
    QFETCH(QString, systemFile);
    editor->setPlainText(QStringLiteral("FORWARD 10 *"));
    session->markModified();
    DialogAnswerer answerer;
    answerer.queue(DialogAnswerer::chooseFile(systemFile));
    bool failed = false;
    try {
        session->saveAs();
    } catch (const AppError &) {
        // The flag tells a thrown AppError from a saveAs() that simply returned, whether with true
        // or false.
        failed = true;
    }
    QVERIFY2(failed, "a save into a system folder was taken as written");
    QVERIFY(!QFileInfo::exists(systemFile));

    QStringList started;
    // The same answer serves both dialogs: it adds the folder in which the dialog starts to the
    // list, and the dialog ends without a chosen file.
    const DialogAnswerer::Answer noteWhereItStarts = DialogAnswerer::noteFolder(&started);
    answerer.queue(noteWhereItStarts);
    QVERIFY(!session->saveAs());
    // The program is still unsaved: Open asks first.
    answerer.queue(DialogAnswerer::click(QMessageBox::No));
    // Queued after the No, in the order in which the question and the Open dialog appear.
    answerer.queue(noteWhereItStarts);
    QCOMPARE(session->chooseFileToOpen(), QString());
    QVERIFY(answerer.allAnswered());
    const QString pupils = session->folders().pupilsFolder();
    // Two entries, the first from Save as and the second from Open.
    QCOMPARE(started, (QStringList{pupils, pupils}));
}

// A plain QApplication is enough, as init() builds its own window and uses none of the
// application's forms.
QTEST_MAIN(TstProgramFileSession)

#include "tst_program_file_session.moc"
