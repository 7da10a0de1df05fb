#include "VELTHELP.h"
#include "VELT_Tobo1.h"
#include "app_error.h"
#include "dialog_answerer.h"
#include "shown_windows.h"
#include "velt_application.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace velt;

namespace {

void writeText(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray longGuide(const QByteArray &title)
{
    QByteArray text = title + "\r\n";
    for (int line = 1; line <= 200; ++line)
        text += "Line " + QByteArray::number(line) + " of the guide.\r\n";
    return text;
}

} // namespace

class TstHelpWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowHasItsPlaceAndEditor();
    void missingFileShowsTheErrorAndTheWindow();
    void activationReloadsAndKeepsAnUnchangedText();
    void dataFolderServesWhenTheCurrentFolderHasNoGuide();

private:
    TFormHelp *help() const { return windows->FormHelp.get(); }
    QPlainTextEdit *helpMemo() const { return help()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1")); }
    void showHelp();
    void activate(QWidget *window);

    std::unique_ptr<QTemporaryDir> folder;
    QString previousFolder;
    std::unique_ptr<VeltWindows> windows;
};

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

void TstHelpWindow::cleanup()
{
    windows.reset();
    QDir::setCurrent(previousFolder);
    folder.reset();
}

void TstHelpWindow::showHelp()
{
    windows->FormVelt->menuBar()->findChild<QAction *>(QStringLiteral("Hilfe1"))->trigger();
    QVERIFY(help()->isVisible());
}

void TstHelpWindow::activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void TstHelpWindow::windowHasItsPlaceAndEditor()
{
    writeText("HELP1.txt", "VELT\r\n");
    showHelp();
    QCOMPARE(help()->windowTitle(), QStringLiteral("VELT-Hilfe"));
    QCOMPARE(help()->frameGeometry(), QRect(200, 108, 435, 300));
    QCOMPARE(helpMemo()->geometry(), help()->rect());
    QCOMPARE(helpMemo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(helpMemo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!helpMemo()->isReadOnly());
    QCOMPARE(helpMemo()->font().pixelSize(), 16);
    // Shown beside the main window, which goes on taking input.
    QVERIFY(!help()->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TstHelpWindow::missingFileShowsTheErrorAndTheWindow()
{
    DialogAnswerer answerer;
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
    QTest::qWait(5 * 20);
    QCOMPARE(answerer.seen().size(), 1);

    // Each later move into the window tries again, until the file is there.
    answerer.queue(DialogAnswerer::click(QMessageBox::Ok));
    activate(windows->FormVelt.get());
    help()->activateWindow();  // the box, not the help window, is active once it has come up
    QTRY_COMPARE(answerer.seen().size(), 2);
    writeText("HELP1.txt", "Now it is here.\r\n");
    activate(windows->FormVelt.get());
    activate(help());
    QTRY_COMPARE(helpMemo()->toPlainText(), QStringLiteral("Now it is here.\n"));
    QCOMPARE(answerer.seen().size(), 2);
}

void TstHelpWindow::activationReloadsAndKeepsAnUnchangedText()
{
    writeText("HELP1.txt", longGuide("First edition"));
    showHelp();
    QVERIFY(QTest::qWaitForWindowActive(help()));
    QCOMPARE(helpMemo()->toPlainText(), QString::fromLatin1(longGuide("First edition")).replace("\r\n", "\n"));

    QScrollBar *scroll = helpMemo()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 50);
    scroll->setValue(50);
    activate(windows->FormVelt.get());
    activate(help());
    QCOMPARE(scroll->value(), 50);

    // Typing into the window changes its text; the next activation puts the file's text back.
    helpMemo()->moveCursor(QTextCursor::Start);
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
    help()->setDataFolders({QDir(data.path()).filePath("absent"), data.path()});
    showHelp();
    QTRY_COMPARE(helpMemo()->toPlainText(), QStringLiteral("From the installed data.\n"));

    // The current folder comes first.
    writeText("HELP1.txt", "From the current folder.\n");
    activate(windows->FormVelt.get());
    activate(help());
    QCOMPARE(helpMemo()->toPlainText(), QStringLiteral("From the current folder.\n"));
}

int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstHelpWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_help_window.moc"
