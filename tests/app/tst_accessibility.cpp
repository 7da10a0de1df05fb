// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Reset_Tobo1.h"
#include "SPIRIT.h"
#include "VELT_Tobo1.h"
#include "dialog_answerer.h"
#include "firmware_dialog.h"
#include "start_up.h"
#include "velt_application.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

using namespace velt;

namespace {

// Reads one accessible text of a widget through Qt's accessibility interface, as assistive
// software does. A widget without such an interface gives an empty string, so a comparison fails
// instead of a null pointer being followed.
QString accessibleText(QWidget *widget, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(kind) : QString();
}

// What the preview says while no path is drawn. previewSaysWhatItShows compares it twice: with
// fresh windows, and again after a click has cleared a drawn path.
const QString GridSentence =
    QStringLiteral("the grid with the start point, no path drawn; Test draws the program's path");

}  // namespace

// QtTest runs init and cleanup around every test function and every data row, so each row starts
// with new windows and no program or message carries over from the row before.
class TstAccessibility : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void controlsNamed_data();
    void controlsNamed();
    void everyControlHasAName();
    void parameterFieldsNamedByTheirLabels();
    void previewSaysWhatItShows_data();
    void previewSaysWhatItShows();
    void previewWithTheRobotsEnd();
    void statusBarSentencesAnnounced();

private:
    // The pointer is borrowed from windows_, so it holds only between init and cleanup.
    TFormVelt *form() const { return windows_->FormVelt.get(); }
    // Found by object name and not by a member, so renaming the widget makes this null.
    QWidget *preview() const { return form()->findChild<QWidget *>(QStringLiteral("Image1")); }
    void test(const QString &program);

    std::unique_ptr<VeltWindows> windows_;
};

void TstAccessibility::init()
{
    windows_ = CreateWindows();
    form()->show();
    // A failed check in init keeps the test function from running, so no test clicks into a window
    // that never appeared.
    QVERIFY(QTest::qWaitForWindowExposed(form()));
}

void TstAccessibility::cleanup()
{
    windows_.reset();
}

// Puts the program into the editor, presses Test and waits until the drawing is over. A check that
// fails in here returns from this helper only: the failure is recorded, but the caller goes on to
// its next line.
void TstAccessibility::test(const QString &program)
{
    form()->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"))->setPlainText(program);
    QTest::mouseClick(form()->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    // The retrying check keeps the event loop running, which lets a drawing that goes on after the
    // click come to its end.
    QTRY_VERIFY(!form()->drawing());
}

// Each row names a window, the object name of a control in it and the accessible name expected.
// The window is needed because both FormVelt and FormHelp hold a Memo1.
void TstAccessibility::controlsNamed_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("program editor") << "FormVelt"
                                    << "Memo1"
                                    << "Program";
    QTest::newRow("preview") << "FormVelt"
                             << "Image1"
                             << "Preview";
    QTest::newRow("brick control") << "FormVelt"
                                   << "Spirit1"
                                   << "RCX brick";
    QTest::newRow("Test") << "FormVelt"
                          << "Button1"
                          << "Test";
    QTest::newRow("Download") << "FormVelt"
                              << "Button2"
                              << "Download";
    // This name holds only while no message is shown; statusBarSentencesAnnounced covers the bar
    // with a sentence in it.
    QTest::newRow("empty status bar") << "FormVelt"
                                      << "StatusBar1"
                                      << "Status bar";
    QTest::newRow("help text") << "FormHelp"
                               << "Memo1"
                               << "Guide";
}

void TstAccessibility::controlsNamed()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, name);
    // Any window name other than FormVelt leads to the help window, so a row for a third window
    // needs a new case here. The cast gives both branches a common type.
    QWidget *top =
        window == QLatin1String("FormVelt") ? static_cast<QWidget *>(form()) : windows_->FormHelp.get();
    auto *widget = top->findChild<QWidget *>(control);
    QVERIFY(widget);
    QCOMPARE(accessibleText(widget, QAccessible::Name), name);
}

// Whatever takes the focus or a click in the windows a pupil meets says what it is.
void TstAccessibility::everyControlHasAName()
{
    // Declared before the dialog that is built with it, so it is destroyed after the dialog.
    rcx::TSpirit spirit;
    rcx::TFormFirmware firmware(spirit, {});
    const QList<QWidget *> windows = {form(),
                                      windows_->FormHelp.get(),
                                      windows_->FormResetTobo1.get(),
                                      windows_->FormGrid.get(),
                                      windows_->FormSlot.get(),
                                      &firmware};
    QStringList unnamed;
    for (QWidget *window : windows) {
        // The search goes through all levels below the window, so the inner widgets of compound
        // controls are checked too.
        for (QWidget *widget : window->findChildren<QWidget *>()) {
            // A widget that cannot take the focus is passed over, unless it is Image1 or Spirit1,
            // which are checked whatever their focus policy says.
            if (widget->focusPolicy() == Qt::NoFocus && widget->objectName() != QLatin1String("Image1")
                && widget->objectName() != QLatin1String("Spirit1"))
                continue;
            // A name of nothing but spaces counts as missing. Failures are gathered as
            // window/object class, so that one run reports all of them and not just the first.
            if (accessibleText(widget, QAccessible::Name).trimmed().isEmpty())
                unnamed << window->objectName() + QLatin1Char('/') + widget->objectName() + QLatin1Char(' ')
                               + QLatin1String(widget->metaObject()->className());
        }
    }
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
}

void TstAccessibility::parameterFieldsNamedByTheirLabels()
{
    rcx::TFormResetTobo1 *dialog = windows_->FormResetTobo1.get();
    // The fields come in pairs four numbers apart: for i = 2, Label2 names the input Edit2 and the
    // brick's value in Edit6.
    for (int i = 1; i <= 4; ++i) {
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("Label%1").arg(i));
        auto *input = dialog->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i));
        auto *brickValue = dialog->findChild<QLineEdit *>(QStringLiteral("Edit%1").arg(i + 4));
        // The buddy ties the label to the input only; the brick's value has to get its longer name
        // in another way.
        QCOMPARE(label->buddy(), input);
        QCOMPARE(accessibleText(input, QAccessible::Name), label->text());
        QCOMPARE(accessibleText(brickValue, QAccessible::Name),
                 label->text() + QStringLiteral(", on the RCX"));
        QVERIFY(!accessibleText(input, QAccessible::Description).isEmpty());
    }
}

void TstAccessibility::previewSaysWhatItShows_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("description");
    // Four sides of 20 cm make 80 cm, and four right angles lead back to the start.
    QTest::newRow("square") << "REPEAT 4 [ FORWARD 20 RIGHT 90 ] *"
                            << "path of 4 moves, 80 cm, ends at the start";
    QTest::newRow("one move") << "FORWARD 30 *"
                              << "path of 1 move, 30 cm, ends 30 cm from the start";
    // Turns are not counted as moves and add no length.
    QTest::newRow("turns only") << "RIGHT 90 LEFT 45 *"
                                << "path of 0 moves, 0 cm, ends at the start";
    // A backward move adds its length without the sign: 40 + 30 = 70 cm. The two moves stand at a
    // right angle, so the end is the root of 1600 + 900, 50 cm, from the start.
    QTest::newRow("backwards") << "FORWARD -40 RIGHT 90 FORWARD 30 *"
                               << "path of 2 moves, 70 cm, ends 50 cm from the start";
    // The same path with the second move after PENUP: that move still counts in the 2 moves and
    // the 70 cm, and its 30 cm are told separately.
    QTest::newRow("the pen up for a move")
        << "/ level 2\nFORWARD -40 PENUP RIGHT 90 FORWARD 30 *"
        << "path of 2 moves, 70 cm, 30 cm of them with the pen up, ends 50 cm from the start";
    // 100 times 1000 moves of 1 cm is the longest path still described in full; the next row has
    // one move more and gets only the count.
    QTest::newRow("at the limit") << "REPEAT 100 [ REPEAT 1000 [ FORWARD 1 ] ] *"
                                  << "path of 100000 moves, 100000 cm, ends 100000 cm from the start";
    QTest::newRow("past the limit") << "REPEAT 100 [ REPEAT 1000 [ FORWARD 1 ] ] FORWARD 1 *"
                                    << "path of 100001 moves, too many to follow";
}

void TstAccessibility::previewSaysWhatItShows()
{
    QFETCH(QString, program);
    QFETCH(QString, description);
    QCOMPARE(accessibleText(preview(), QAccessible::Description), GridSentence);
    test(program);
    QCOMPARE(accessibleText(preview(), QAccessible::Description), description);
    // A click puts the start point there and clears the picture: the path's words go with it.
    QTest::mouseClick(preview(), Qt::LeftButton, {}, QPoint(20, 20));
    // Retried, since the new description need not be there yet when the click returns.
    QTRY_COMPARE(accessibleText(preview(), QAccessible::Description), GridSentence);
}

void TstAccessibility::previewWithTheRobotsEnd()
{
    // The action is triggered before Test is pressed, so the drawing starts with the robot's path
    // already asked for.
    form()->findChild<QAction *>(QStringLiteral("RobotPathTobo2"))->trigger();
    // 36 moves of 5 cm make 180 cm, and 36 turns of 10 degrees make a full circle.
    test(QStringLiteral("REPEAT 36 [ FORWARD 5 RIGHT 10 ] *"));
    // test() waits for the drawing only, so the words about the robot's end are waited for here.
    // The distance itself is left open; just the words around it are checked.
    QTRY_VERIFY(
        accessibleText(preview(), QAccessible::Description).contains(QStringLiteral("; Tobo 2 ends ")));
    QVERIFY(accessibleText(preview(), QAccessible::Description)
                .startsWith(QStringLiteral("path of 36 moves, 180 cm, ")));
    QVERIFY(accessibleText(preview(), QAccessible::Description).endsWith(QStringLiteral(" cm away")));
}

// The sentence is the status bar's name, which a screen reader reads when it changes. (The alert
// that announces it reaches no one under the offscreen platform, which has no accessibility
// bridge: Qt drops the events there.)
void TstAccessibility::statusBarSentencesAnnounced()
{
    QStatusBar *bar = form()->statusBar();
    bar->showMessage(QStringLiteral("Drawing stopped."));
    QCOMPARE(accessibleText(bar, QAccessible::Name), QStringLiteral("Drawing stopped."));
    // Without a message the name falls back to the fixed one, so the bar is never nameless.
    bar->clearMessage();
    QCOMPARE(accessibleText(bar, QAccessible::Name), QStringLiteral("Status bar"));
}

int main(int argc, char **argv)
{
    // The application object must exist before any widget is made, and it outlives the test object
    // declared after it.
    VeltApplication app(argc, argv);
    TstAccessibility test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_accessibility.moc"
