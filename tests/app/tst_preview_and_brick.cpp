// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Grid.h"
#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "preview_view.h"
#include "radio_group.h"
#include "shown_windows.h"
#include "velt_application.h"

#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>

using namespace velt;

namespace {

// Drives the shown main window as a user would, with clicks, keys and menu actions, and judges the
// outcome by pixels of the drawing surface, the status bar and the boxes that appear. init() makes
// fresh windows for each test and cleanup() destroys them, so scale, start point and program text
// do not carry over. The drawing tests go through test(), which fills the editor and presses the
// test button. Where a command opens a box, its answer is queued in a DialogAnswerer before the
// command is given.
const QColor Navy(0, 0, 128);
// Forward moves without end: 500 x 500 x 500 repetitions.
const QString EndlessProgram = QStringLiteral("REPEAT 0 [ REPEAT 0 [ REPEAT 0 [ FORWARD 1 RIGHT 1 ] ] ] *");
// With the start-up scale (22 pixels a cell, start at 110, 132): its right side runs down x = 220.
const QString Square = QStringLiteral("REPEAT 4 [ FORWARD 50 RIGHT 90 ] *");
// The side of 50 is 110 pixels long here, so the path goes up from y = 132 to 22, across to x =
// 220 and down again; y = 77 is the middle of that right side. As 220 = 10 x 22, the point also
// lies on a grid line and is grey, not background, when the preview is cleared.
constexpr QPoint OnTheSquare(220, 77);

}  // namespace

class TstPreviewAndBrick : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testDrawsAndOnlyAResizeClears();
    void viewCommandsRedrawTheGrid();
    void gridDialogChangesTheUnitOnlyWithOk();
    void longDrawingLeavesTheWindowResponsive();
    void commandsStopARunningDrawing_data();
    void commandsStopARunningDrawing();
    void brickCommandsWithoutBrick_data();
    void brickCommandsWithoutBrick();

private:
    TFormVelt *form() const { return windows->FormVelt.get(); }
    template <typename T>
    T *child(const char *name) const
    {
        T *found = form()->findChild<T *>(QString::fromLatin1(name));
        // QVERIFY cannot be used here: on failure it returns without a value, which a function
        // returning a pointer does not allow. qFatal() ends the whole run instead.
        if (!found)
            qFatal("no child %s", name);
        return found;
    }
    // Reads the surface's image, not the screen, so other windows lying over the form do not
    // matter.
    QColor pixel(QPoint point) const { return form()->surface().image().pixelColor(point); }
    void trigger(const char *item)
    {
        form()->menuBar()->findChild<QAction *>(QString::fromLatin1(item))->trigger();
    }
    void test(const QString &program);

    std::unique_ptr<VeltWindows> windows;
};

void TstPreviewAndBrick::init()
{
    windows = velt::test::ShownWindows();
    QVERIFY(windows);
}

void TstPreviewAndBrick::cleanup()
{
    windows.reset();
}

// Returns once the click is handled: Square is complete by then, while EndlessProgram is still
// being drawn.
void TstPreviewAndBrick::test(const QString &program)
{
    auto *memo = child<QPlainTextEdit>("Memo1");
    memo->setPlainText(program);
    QTest::mouseClick(child<QPushButton>("Button1"), Qt::LeftButton);
}

void TstPreviewAndBrick::testDrawsAndOnlyAResizeClears()
{
    QCOMPARE(form()->surface().GridStep(), 22);
    QCOMPARE(pixel(OnTheSquare), QColor(Qt::lightGray));  // silver grid line
    test(Square);
    QVERIFY(!form()->drawing());
    QCOMPARE(pixel(OnTheSquare), Navy);

    // Controls that repaint themselves (buttons under the pointer, the caret, a menu) leave it.
    QTest::mouseMove(child<QPushButton>("Button2"));
    QTest::mouseMove(child<QPushButton>("Button1"));
    // setDown() repaints the button without emitting clicked(), so no download starts.
    child<QPushButton>("Button2")->setDown(true);
    child<QPushButton>("Button2")->setDown(false);
    QTest::keyClicks(child<QPlainTextEdit>("Memo1"), " ");
    // Lets paint events that are still queued run before the pixel is read.
    QTest::qWait(100);
    QCOMPARE(pixel(OnTheSquare), Navy);
    // So does a repaint of the whole window, as when a box that covered it goes away.
    form()->centralWidget()->repaint();
    // repaint() paints at once, unlike update(), so no wait is needed before the next check.
    form()->repaint();
    QCOMPARE(pixel(OnTheSquare), Navy);

    // A resize resets the preview (a taller window keeps the scale).
    form()->resize(form()->width(), form()->height() + 10);
    // Retried, because the resize may take effect only when events are processed.
    QTRY_COMPARE(pixel(OnTheSquare), QColor(Qt::lightGray));
}

void TstPreviewAndBrick::viewCommandsRedrawTheGrid()
{
    test(Square);
    trigger("Zoomout");
    QCOMPARE(form()->surface().CellsAcross(), 15);
    // Not compared with grey: at the new scale a grid line need not pass through this point.
    QVERIFY(pixel(OnTheSquare) != Navy);
    for (int i = 0; i < 3; ++i)
        trigger("Zoomin1");
    QCOMPARE(form()->surface().CellsAcross(), 5);

    // The start point takes the clicked pixel as it is; 50 and 60 come back without being moved to
    // a grid line.
    QTest::mouseClick(child<PreviewView>("Image1"), Qt::RightButton, {}, QPoint(50, 60));
    QCOMPARE(form()->surface().StartX(), 50);
    QCOMPARE(form()->surface().StartY(), 60);
    // The start marker hangs below the start point: a red arrow on lime.
    QCOMPARE(pixel(QPoint(50, 63)), QColor(Qt::red));
}

void TstPreviewAndBrick::gridDialogChangesTheUnitOnlyWithOk()
{
    // Builds an answer for the grid dialog: select the radio item, then press the named button.
    // Button1 accepts and Button2 cancels.
    const auto choose = [](int item, const char *button) {
        return [item, button](QWidget *dialog) {
            auto *grid = qobject_cast<TFormGrid *>(dialog);
            QVERIFY(grid);
            grid->radioGroup()->setItemIndex(item);
            grid->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        };
    };
    DialogAnswerer answerer;
    // Queued before the command, because the unit is checked directly after trigger() returns,
    // when the dialog must already have been answered.
    answerer.queue(choose(1, "Button1"));
    trigger("Testgitter1");
    QCOMPARE(form()->surface().GridUnit(), 10);

    test(Square);
    // The colour before the dialog is the reference, so the check does not depend on where the
    // path runs at this unit.
    const QColor drawn = pixel(OnTheSquare);
    answerer.queue(choose(2, "Button2"));
    trigger("Testgitter1");
    QCOMPARE(form()->surface().GridUnit(), 10);
    QCOMPARE(pixel(OnTheSquare), drawn);  // Cancel leaves the picture, path and all
    // Proves that the second dialog did appear; otherwise an unchanged unit would say nothing
    // about Cancel.
    QCOMPARE(answerer.seenNames(), QStringList({"FormGrid", "FormGrid"}));
}

void TstPreviewAndBrick::longDrawingLeavesTheWindowResponsive()
{
    test(EndlessProgram);
    QVERIFY(form()->drawing());
    int ticks = 0;
    QTimer ticker;
    // The ticks arrive only if the event loop gets its turn between pieces of the drawing.
    connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    QTRY_VERIFY(ticks >= 5);
    // Still drawing, so the ticks were not merely counted after an early end.
    QVERIFY(form()->drawing());
    QTRY_VERIFY(form()->statusBar()->currentMessage().startsWith("Drawing: "));
    // Counts of many digits come grouped: "Drawing: 12,345 of 250,000,500 moves."
    const QString separator = QRegularExpression::escape(QLocale().groupSeparator());
    // The first count may be below 1,000 and have no group (*), but the total needs at least one
    // (+): "250000500" without separators does not match.
    const QRegularExpression grouped(
        QStringLiteral("^Drawing: \\d{1,3}(%1\\d{3})* of \\d{1,3}(%1\\d{3})+ moves")
            .arg(separator.isEmpty() ? QStringLiteral(",") : separator));
    QVERIFY2(grouped.match(form()->statusBar()->currentMessage()).hasMatch(),
             qPrintable(form()->statusBar()->currentMessage()));

    // Checked without a retry: Escape must have stopped the drawing by the time the key event is
    // handled.
    QTest::keyClick(child<QPlainTextEdit>("Memo1"), Qt::Key_Escape);
    QVERIFY(!form()->drawing());
    QCOMPARE(form()->statusBar()->currentMessage(), QStringLiteral("Drawing stopped."));
    QVERIFY(form()->surface().turtle().PosX != form()->surface().StartX()
            || form()->surface().turtle().PosY != form()->surface().StartY());
}

void TstPreviewAndBrick::commandsStopARunningDrawing_data()
{
    // The first three rows hold object names of menu actions; "click", "resize" and "close" are
    // words that the test itself translates.
    QTest::addColumn<QString>("command");
    QTest::newRow("New") << "New1";
    QTest::newRow("Zoom out") << "Zoomout";
    QTest::newRow("Zoom in") << "Zoomin1";
    QTest::newRow("a click on the picture") << "click";
    QTest::newRow("a resize of the window") << "resize";
    QTest::newRow("closing the window") << "close";
}

void TstPreviewAndBrick::commandsStopARunningDrawing()
{
    QFETCH(QString, command);
    test(EndlessProgram);
    // Without a drawing under way the later check would pass for nothing.
    QVERIFY(form()->drawing());
    DialogAnswerer answerer;
    // Queued for every row though the zoom rows have no use for it, which is why this test does
    // not ask for allAnswered().
    answerer.queue(DialogAnswerer::click(QMessageBox::No));  // New and close ask about the program
    if (command == "click")
        QTest::mouseClick(child<PreviewView>("Image1"), Qt::LeftButton, {}, QPoint(30, 30));
    else if (command == "resize")
        form()->resize(form()->width(), form()->height() + 20);
    else if (command == "close")
        form()->close();
    else
        trigger(command.toLatin1().constData());
    QTRY_VERIFY(!form()->drawing());
    // The count of clears must then stay the same for 50 ms, so the command leaves no later
    // clearing of the picture behind.
    const quint64 cleared = form()->surface().clearCount();
    QTest::qWait(50);
    QCOMPARE(form()->surface().clearCount(), cleared);
}

void TstPreviewAndBrick::brickCommandsWithoutBrick_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("boxes");  // title: text of each box, in order

    // A single box, with no communication error after it, shows that the check failed before the
    // brick was tried.
    QTest::newRow("Download of a faulty program checks it and sends nothing")
        << "Button2"
        << "FORWARD 10 JUMP 5 *" << QStringList({"Error: Error : Code error"});
    QTest::newRow("Download of a negative REPEAT sends nothing")
        << "Button2"
        << "REPEAT -1 [ FORWARD 10 ] *"
        << QStringList({"Error: Error : Number of REPEATs must be positive!"});
    QTest::newRow("Download finds no brick")
        << "Button2" << Square << QStringList({"Error: Communicationproblem"});
    QTest::newRow("Mainprogram Tobo1 finds no brick") << "Hauptprogramm1"
                                                      << "" << QStringList({"Error: Communicationproblem"});
    QTest::newRow("Mainprogram Tobo2 finds no brick") << "Hauptprogramm2"
                                                      << "" << QStringList({"Error: Communicationproblem"});
    // A dialog without message text leaves nothing after "title: ", hence the trailing space in
    // the expected string.
    QTest::newRow("Parameter opens its dialog all the same")
        << "Parameter1"
        << "" << QStringList({"Error: Communicationproblem", "VELT-Parameter: "});
    QTest::newRow("Slot shows the slot dialog") << "Slot1"
                                                << "" << QStringList({"RCX: "});
}

void TstPreviewAndBrick::brickCommandsWithoutBrick()
{
    QFETCH(QString, command);
    QFETCH(QString, program);
    QFETCH(QStringList, boxes);

    child<QPlainTextEdit>("Memo1")->setPlainText(program);
    DialogAnswerer answerer;
    // The expected list also supplies the answers: titles beginning with "Error" get OK, other
    // dialogs are rejected, in the same order.
    for (const QString &box : boxes)
        answerer.queue(box.startsWith("Error") ? DialogAnswerer::click(QMessageBox::Ok)
                                               : DialogAnswerer::reject());
    if (command == "Button2")
        QTest::mouseClick(child<QPushButton>("Button2"), Qt::LeftButton);
    else
        trigger(command.toLatin1().constData());
    // Retried, since boxes may still be due after the command has returned.
    QTRY_VERIFY(answerer.allAnswered());
    QStringList seen;
    for (const DialogAnswerer::Seen &box : answerer.seen())
        seen << box.title + ": " + box.text;
    QCOMPARE(seen, boxes);
}

int main(int argc, char **argv)
{
    // No serial port leads to a brick: the probe must fail, whatever devices the machine has.
    for (int port = 1; port <= 4; ++port)
        qputenv(qPrintable(QStringLiteral("VELT_COM%1").arg(port)), "/nonexistent/velt-test-tower");
    // Created after the variables are set, so that the ports are already redirected when the
    // application starts. A main() of its own is needed because QTEST_MAIN would create a plain
    // QApplication.
    VeltApplication app(argc, argv);
    TstPreviewAndBrick test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_preview_and_brick.moc"
