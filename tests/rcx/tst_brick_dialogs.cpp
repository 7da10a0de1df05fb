// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Reset_Tobo1.h"
#include "Slots.h"
#include "brick_commands.h"
#include "checker.h"
#include "dialog_answerer.h"
#include "operation_recorder.h"
#include "radio_group.h"
#include "slot_contents.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace velt;
using namespace velt::rcx;

namespace {

// Reads Edit1 to Edit4, the fields a user types into, in the same order in which typeInputs fills
// them, so the result can be compared directly with a typed list.
QStringList inputTexts(const TFormResetTobo1 &form)
{
    return {form.Edit1->text(), form.Edit2->text(), form.Edit3->text(), form.Edit4->text()};
}

// Edit5 to Edit8 show what was read from the brick, or "?" in each of them when the read failed.
QStringList brickValueTexts(const TFormResetTobo1 &form)
{
    return {form.Edit5->text(), form.Edit6->text(), form.Edit7->text(), form.Edit8->text()};
}

// Needs at least four texts, because the loop indexes texts[0] to texts[3]. Each text replaces the
// whole field, so a row also has to list the fields it leaves at their initial value.
void typeInputs(TFormResetTobo1 &form, const QStringList &texts)
{
    QLineEdit *const edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4};
    for (int i = 0; i < 4; ++i)
        edits[i]->setText(texts[i]);
}

// Returns 1 to 4 for the input that holds the focus and 0 when none of them does. The form's own
// focusWidget() is asked rather than the application's, so the answer does not depend on the
// window being the active one.
int focusedInput(const TFormResetTobo1 &form)
{
    QLineEdit *const edits[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4};
    for (int i = 0; i < 4; ++i) {
        if (form.focusWidget() == edits[i])
            return i + 1;
    }
    return 0;
}

// index counts from 0, so index 2 is the button for slot 3. This relies on findChildren listing
// the radio buttons in slot order, and the group must have more than index buttons. click() is
// used so that the button reacts as it does to a user.
void clickSlot(TFormSlot &form, int index)
{
    form.RadioGroup1->findChildren<QRadioButton *>()[index]->click();
}

// A probe that answers from a list, one answer a call; no answer left means no brick.
BrickCommands::Probe scriptedProbe(QList<bool> answers, int *calls)
{
    // mutable, because takeFirst() shortens the copy of the list that the lambda holds. The test's
    // own list stays whole and its size can be compared with the number of calls later. The
    // counter behind calls must outlive the probe.
    return [answers, calls]() mutable {
        // Calls past the end of the list are counted too, so a superfluous probe shows up in the
        // count although it is simply answered with false.
        ++*calls;
        return answers.isEmpty() ? false : answers.takeFirst();
    };
}

}  // namespace

// Drives the slot dialog, the parameter dialog and BrickCommands without a user or a brick. An
// OperationRecorder takes the place of the brick control and keeps each operation as a line of
// text, and a lambda says whether a brick answers the probe. exec() blocks until its dialog
// closes, so replies are queued in DialogAnswerer before the call that opens a window, in the
// order in which the windows appear. A test with a _data twin runs once for each row of it, and Qt
// Test pairs the two by name.
class TestBrickDialogs : public QObject {
    Q_OBJECT
private slots:
    void slotDialog_data();
    void slotDialog();
    void parameterInputs_data();
    void parameterInputs();
    void inputsPersist();
    void parametersLayout();
    void parametersExchange_data();
    void parametersExchange();
    void downloadAndInstall_data();
    void downloadAndInstall();
    void clicksDuringTheProbe();
    void downloadDone();
    void downloadAndRun_data();
    void downloadAndRun();
    void downloadAsksAboutASlotWithoutMainProgram_data();
    void downloadAsksAboutASlotWithoutMainProgram();
};

// One showing of the slot dialog that ends in a given way, then a second one ended with Cancel.
void TestBrickDialogs::slotDialog_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("ending");
    // The slot in effect and the confirmed slot have a column each because the close box separates
    // them: with choice 3 the group stays on 3 while programSlot() remains 0.
    QTest::addColumn<int>("slotInEffect");
    QTest::addColumn<int>("programSlot");

    QTest::newRow("Slot 3 and OK") << 2 << "OK" << 2 << 2;
    QTest::newRow("Slot 5 and Cancel") << 4 << "Cancel" << 0 << 0;
    QTest::newRow("Slot 4 and the close box keeps the choice unconfirmed") << 3 << "close box" << 3 << 0;
    QTest::newRow("Slot 2 and Return on the radio button is OK") << 1 << "Return" << 1 << 1;
    QTest::newRow("Slot 5 and Escape is Cancel") << 4 << "Escape" << 0 << 0;
}

// Uses one form for both showings, so the second one starts from whatever the first one left
// chosen and confirmed.
void TestBrickDialogs::slotDialog()
{
    QFETCH(int, choice);
    QFETCH(QString, ending);
    QFETCH(int, slotInEffect);
    QFETCH(int, programSlot);

    TFormSlot form;
    QCOMPARE(form.windowTitle(), QStringLiteral("RCX"));
    QCOMPARE(form.RadioGroup1->title(), QStringLiteral("Programm-slot"));
    // The Cancel and Escape rows expect a return to slot 0, so the start has to be 0 before
    // anything is shown.
    QCOMPARE(form.slotInEffect(), qint16(0));
    QCOMPARE(form.programSlot(), 0);

    DialogAnswerer answers;
    answers.on<TFormSlot>([&](TFormSlot *shown) {
        clickSlot(*shown, choice);
        if (ending == QLatin1String("OK"))
            shown->Button1->click();
        else if (ending == QLatin1String("Cancel"))
            shown->Button2->click();
        else if (ending == QLatin1String("close box"))
            shown->close();
        else {
            // The key goes to the radio button and not to the form, so the test covers the whole
            // way from a focused child to the dialog's reaction.
            QWidget *radio = shown->RadioGroup1->findChildren<QRadioButton *>()[choice];
            radio->setFocus();
            // Only Return is compared here, so a row with any other ending that is not handled
            // above would send Escape.
            QTest::keyClick(radio, ending == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Escape);
        }
    });
    form.exec();
    // The Cancel rows expect 0 and 0, which a form that was never shown would also give. This
    // check proves that the reply really ran.
    QVERIFY(answers.allAnswered());
    QCOMPARE(form.slotInEffect(), qint16(slotInEffect));
    QCOMPARE(form.programSlot(), programSlot);

    // Cancel goes back to the slot last confirmed, whatever was chosen before.
    answers.on<TFormSlot>([](TFormSlot *shown) {
        clickSlot(*shown, 1);
        shown->Button2->click();
    });
    form.exec();
    // Compared with programSlot and not with slotInEffect. After the close box row the first
    // showing leaves 3 in effect and 0 confirmed, and Cancel has to land on 0. After the OK row it
    // lands on 2.
    QCOMPARE(form.slotInEffect(), qint16(programSlot));
    QCOMPARE(answers.unanswered(), QStringList());
}

// OK with the inputs typed over the initial texts "50", "90", "32", "25".
void TestBrickDialogs::parameterInputs_data()
{
    QTest::addColumn<QStringList>("typed");
    // At most one box a row, because the check stops at the first field that fails.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("textsAfter");
    QTest::addColumn<int>("focused");  // the input put back and focused; 0 when the dialog closed
    // Left empty in the rows where OK is refused, since the values are read only after the dialog
    // was accepted.
    QTest::addColumn<QList<int>>("values");

    const QStringList integer{"must be an integer"};
    const QStringList range{"must be between -32768 and 32767"};
    QTest::newRow("leading spaces") << QStringList{"  12", "90", "32", "25"} << QStringList()
                                    << QStringList{"  12", "90", "32", "25"} << 0
                                    << QList<int>{12, 90, 32, 25};
    // Spaces are accepted before the number but not after it. The refused field goes back to the
    // text it had when the dialog opened, here "50".
    QTest::newRow("a trailing space") << QStringList{"12 ", "90", "32", "25"} << integer
                                      << QStringList{"50", "90", "32", "25"} << 1 << QList<int>();
    QTest::newRow("a plus sign") << QStringList{"50", "+7", "32", "25"} << QStringList()
                                 << QStringList{"50", "+7", "32", "25"} << 0 << QList<int>{50, 7, 32, 25};
    // $ introduces hexadecimal digits: 1 * 16 + 15 = 31. The field keeps the text as typed, only
    // the value is converted.
    QTest::newRow("$1F is 31") << QStringList{"50", "90", "$1F", "25"} << QStringList()
                               << QStringList{"50", "90", "$1F", "25"} << 0 << QList<int>{50, 90, 31, 25};
    // Eight hexadecimal digits fill 32 bits and are read as a signed number, so $FFFFFFFF becomes
    // -1 and passes the range check. $FFFF in a later row is 65535 and does not.
    QTest::newRow("$FFFFFFFF is -1") << QStringList{"50", "90", "32", "$FFFFFFFF"} << QStringList()
                                     << QStringList{"50", "90", "32", "$FFFFFFFF"} << 0
                                     << QList<int>{50, 90, 32, -1};
    QTest::newRow("no sign before $") << QStringList{"50", "90", "-$1", "25"} << integer
                                      << QStringList{"50", "90", "32", "25"} << 3 << QList<int>();
    // An empty text is no zero: it is refused like any other text without a number, and "25" is
    // put back.
    QTest::newRow("empty") << QStringList{"50", "90", "32", ""} << integer
                           << QStringList{"50", "90", "32", "25"} << 4 << QList<int>();
    QTest::newRow("the limits of a brick variable")
        << QStringList{"-32768", "32767", "32", "25"} << QStringList()
        << QStringList{"-32768", "32767", "32", "25"} << 0 << QList<int>{-32768, 32767, 32, 25};
    QTest::newRow("32768 is out of range") << QStringList{"50", "32768", "32", "25"} << range
                                           << QStringList{"50", "90", "32", "25"} << 2 << QList<int>();
    QTest::newRow("$FFFF is out of range") << QStringList{"$FFFF", "90", "32", "25"} << range
                                           << QStringList{"50", "90", "32", "25"} << 1 << QList<int>();
    // The empty third field is no integer either, yet it stays empty: the check ended at field 2,
    // and only that one is put back and focused.
    QTest::newRow("two bad fields: only the first is reported")
        << QStringList{"50", "x", "", "25"} << integer << QStringList{"50", "90", "", "25"} << 2
        << QList<int>();
    // A field goes through both checks before the next one is looked at. The range error of field
    // 1 is therefore reported, and the "x" in field 3 is neither reported nor put back.
    QTest::newRow("out of range before a non-integer")
        << QStringList{"-40000", "90", "x", "25"} << range << QStringList{"50", "90", "x", "25"} << 1
        << QList<int>();
}

void TestBrickDialogs::parameterInputs()
{
    QFETCH(QStringList, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, textsAfter);
    QFETCH(int, focused);
    QFETCH(QList<int>, values);

    TFormResetTobo1 form;
    DialogAnswerer answers;
    QStringList seenAfterBox;
    int focusAfterBox = 0;
    answers.on<TFormResetTobo1>([&](TFormResetTobo1 *shown) {
        typeInputs(*shown, typed);
        shown->Button1->click();
    });
    // A refused OK leaves the dialog open under the same exec(). The row then needs two more
    // replies: one for the box, and a second one for the form, which looks at the fields and ends
    // the showing with Cancel.
    if (!boxes.isEmpty()) {
        answers.answerBox();
        answers.on<TFormResetTobo1>([&](TFormResetTobo1 *shown) {
            // Texts and focus are read before Cancel is clicked, so they are what the refused OK
            // left behind.
            seenAfterBox = inputTexts(*shown);
            focusAfterBox = focusedInput(*shown);
            shown->Button2->click();
        });
    }
    const int result = form.exec();
    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.boxTexts(), boxes);
    QCOMPARE(answers.unanswered(), QStringList());
    // The column focused also tells the outcome: 0 means that OK went through, so the texts must
    // still be as typed and the values can be read.
    if (focused == 0) {
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(inputTexts(form), textsAfter);
        const Calibration got = form.inputValues();
        // The extra parentheses keep the preprocessor from splitting the braced list at its commas
        // into further macro arguments.
        QCOMPARE((QList<int>{got[0], got[1], got[2], got[3]}), values);
    } else {
        // Rejected comes from the Cancel in the second reply. The refused OK gives no result of
        // its own.
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(seenAfterBox, textsAfter);
        QCOMPARE(focusAfterBox, focused);
    }
}

// Texts persist between openings, good or bad; each opening saves them anew, cut to 10 characters.
void TestBrickDialogs::inputsPersist()
{
    // The same form is opened twice, because the texts under test live in it between the openings.
    TFormResetTobo1 form;
    DialogAnswerer answers;
    answers.on<TFormResetTobo1>([](TFormResetTobo1 *shown) {
        QCOMPARE(focusedInput(*shown), 1);
        // Twelve characters in the first field, so the cut to ten can be seen at the next opening.
        typeInputs(*shown, {"123456789012", "abc", "32", "25"});
        shown->Button2->click();
    });
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    // Still twelve characters after closing: the cut belongs to the next opening, not to the end
    // of this one. Cancel does not check the fields either, so "abc" stays.
    QCOMPARE(inputTexts(form), (QStringList{"123456789012", "abc", "32", "25"}));

    answers.on<TFormResetTobo1>([](TFormResetTobo1 *shown) {
        // The trailing space makes OK fail on Edit1, which then falls back to the text saved at
        // this opening.
        shown->Edit1->setText(QStringLiteral("7 "));
        shown->Button1->click();
    });
    answers.answerBox();
    QStringList afterBox;
    answers.on<TFormResetTobo1>([&](TFormResetTobo1 *shown) {
        afterBox = inputTexts(*shown);
        shown->close();
    });
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    // Saved when the second showing began, so the first text is "1234567890", the first ten
    // characters of "123456789012". The "7 " typed later does not get in here.
    QCOMPARE(form.savedTexts(), (std::array<QString, 4>{"1234567890", "abc", "32", "25"}));
    // Edit2 still holds "abc" although it is no integer, because the check had already stopped at
    // Edit1. For the same reason there is just one box.
    QCOMPARE(afterBox, (QStringList{"1234567890", "abc", "32", "25"}));
    QCOMPARE(answers.boxTexts(), QStringList{"must be an integer"});
    QCOMPARE(answers.unanswered(), QStringList());
}

// The labels, the tab order, and the keys.
void TestBrickDialogs::parametersLayout()
{
    TFormResetTobo1 form;
    QCOMPARE(form.windowTitle(), QStringLiteral("VELT-Parameter"));
    QStringList labels;
    for (const QLabel *label : form.findChildren<QLabel *>())
        labels << label->text();
    for (const char *text :
         {"Duration of a 10 cm course", "Duration of a 90 degrees rotation", "Sensorimpulses per 10 cm",
          "Sensorimpulses per 90 degrees", "1/100 Sec (Tobo 1)", "Impulses      (Tobo 2)", "RCX-Werte"})
        QVERIFY2(labels.contains(QLatin1String(text)), text);
    QCOMPARE(inputTexts(form), (QStringList{"50", "90", "32", "25"}));
    QVERIFY(form.Edit5->isReadOnly() && form.Edit8->isReadOnly() && !form.Edit1->isReadOnly());

    QStringList order;
    QWidget *w = form.Edit1;
    // Ten steps for eight fields and two buttons. The chain starts at Edit1 because the order is
    // compared as a list and a circular chain has no first member of its own.
    for (int i = 0; i < 10; ++i, w = w->nextInFocusChain()) {
        // Labels and other widgets that take no focus are members of the same chain and have to be
        // stepped over. The loop ends at the latest when the circular chain is back at a field.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    // The two buttons come after Edit2 and before Edit3, and the read-only fields can be reached
    // with Tab as well.
    QCOMPARE(order, (QStringList{"Edit1", "Edit2", "Button1", "Button2", "Edit3", "Edit4", "Edit5", "Edit6",
                                 "Edit7", "Edit8"}));

    // Keys act as the buttons: Return in a field is OK (its checks included), Escape is Cancel,
    // Return on a focused button presses that button.
    DialogAnswerer answers;
    // The fields still hold their initial texts here, so the checks behind Return pass and the
    // dialog is accepted.
    answers.on<TFormResetTobo1>(
        [](TFormResetTobo1 *shown) { QTest::keyClick(shown->Edit3, Qt::Key_Return); });
    QCOMPARE(form.exec(), int(QDialog::Accepted));
    answers.on<TFormResetTobo1>(
        [](TFormResetTobo1 *shown) { QTest::keyClick(shown->Edit2, Qt::Key_Escape); });
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    answers.on<TFormResetTobo1>([](TFormResetTobo1 *shown) {
        // Return means OK elsewhere in the dialog, so the Rejected below shows that the focused
        // button takes precedence.
        shown->Button2->setFocus();
        QTest::keyClick(shown->Button2, Qt::Key_Return);
    });
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    bool openAfterBadReturn = false;
    answers.on<TFormResetTobo1>([&](TFormResetTobo1 *shown) {
        shown->Edit1->setText(QStringLiteral("x"));
        QTest::keyClick(shown->Edit1, Qt::Key_Return);
        // Read right after the key and before Cancel is clicked, so true means that the refused OK
        // itself left the dialog open.
        openAfterBadReturn = shown->isVisible();
        shown->Button2->click();
    });
    // Queued after the reply for the form, because the dialog appears first and the box only in
    // answer to the Return inside it.
    answers.answerBox();
    QCOMPARE(form.exec(), int(QDialog::Rejected));
    QVERIFY(openAfterBadReturn);
    QCOMPARE(answers.boxTexts(), QStringList{"must be an integer"});
    QCOMPARE(answers.unanswered(), QStringList());

    // A column of labels keeps one font, shrunk for its widest label where it must be.
    const auto fontOf = [&form](const char *name) {
        return form.findChild<QLabel *>(QLatin1String(name))->font();
    };
    for (const char *name : {"Label2", "Label3", "Label4"})
        QCOMPARE(fontOf(name), fontOf("Label1"));
    for (const char *name : {"Label6", "Label7", "Label8"})
        QCOMPARE(fontOf(name), fontOf("Label5"));
    // right() is the last pixel column that belongs to the label, so it has to lie strictly left
    // of the field. Both numbers count from the parent's edge, which makes them comparable only
    // while label and field share a parent.
    for (const char *name : {"Label1", "Label2", "Label3", "Label4"})
        QVERIFY(form.findChild<QLabel *>(QLatin1String(name))->geometry().right() < form.Edit1->x());
}

// Parameters1Click from the probe to the write, with the dialog answered as the row says.
void TestBrickDialogs::parametersExchange_data()
{
    // One answer for each probe the row expects. The test also compares the number of calls with
    // the length of this list, so a probe too many or too few fails the row.
    QTest::addColumn<QList<bool>>("probes");
    QTest::addColumn<QStringList>("typed");
    // Chooses the button: true clicks OK, false clicks Cancel.
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("refused");  // an operation the brick does not confirm
    QTest::addColumn<QStringList>("operations");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("brickValues");
    QTest::addColumn<QStringList>("inputsAfter");

    // The same four variables are used in both directions. PollValue(0, 2) reads variable 2 for
    // Edit5, and SetVariable(2, 2, 60) writes the constant 60 from Edit1 to it; variable 5 goes
    // with Edit8 and Edit4.
    const QStringList polls{"PollValue(0, 2)", "PollValue(0, 3)", "PollValue(0, 4)", "PollValue(0, 5)"};
    // These texts belong to the poll values that parametersExchange gives the recorder, so both
    // must be changed together.
    const QStringList read{"48", "91", "30", "-2"};
    const QStringList unknown{"?", "?", "?", "?"};
    const QStringList problem{"Communicationproblem"};

    // "$20" is sent as 32, while the field keeps the hexadecimal text.
    QTest::newRow("read and write") << QList<bool>{true, true} << QStringList{"60", "90", "$20", "-1"} << true
                                    << QString()
                                    << polls
                                           + QStringList{"SetVariable(2, 2, 60)", "SetVariable(3, 2, 90)",
                                                         "SetVariable(4, 2, 32)", "SetVariable(5, 2, -1)"}
                                    << QStringList() << read << QStringList{"60", "90", "$20", "-1"};
    // The failed first probe costs only the read: no poll is sent and each value shows "?". OK
    // probes again, and this time the four inputs are written.
    QTest::newRow("no brick to read, one to write")
        << QList<bool>{false, true} << QStringList{"50", "90", "32", "25"} << true << QString()
        << QStringList{"SetVariable(2, 2, 50)", "SetVariable(3, 2, 90)", "SetVariable(4, 2, 32)",
                       "SetVariable(5, 2, 25)"}
        << problem << unknown << QStringList{"50", "90", "32", "25"};
    // The inputs return to the texts they had at the opening, not to the values read from the
    // brick. Nothing is written, so the polls are the only operations.
    QTest::newRow("no brick after OK puts every input back")
        << QList<bool>{true, false} << QStringList{"70", "91", "33", "5"} << true << QString() << polls
        << problem << read << QStringList{"50", "90", "32", "25"};
    // Only one probe, because Cancel has nothing to send. The "x" raises no box, since the inputs
    // are checked on OK only.
    QTest::newRow("Cancel writes nothing and keeps the inputs")
        << QList<bool>{true} << QStringList{"70", "x", "33", "5"} << false << QString() << polls
        << QStringList() << read << QStringList{"70", "x", "33", "5"};
    // Writing stops at the first operation without confirmation. The refused line itself is still
    // recorded, but variables 4 and 5 are not sent.
    QTest::newRow("a write the brick does not confirm")
        << QList<bool>{true, true} << QStringList{"50", "90", "32", "25"} << true
        << QString("SetVariable(3, 2, 90)")
        << polls + QStringList{"SetVariable(2, 2, 50)", "SetVariable(3, 2, 90)"} << problem << read
        << QStringList{"50", "90", "32", "25"};
    // The poll of variable 3 fails, so the record ends after two polls. The 48 already read for
    // variable 2 is not shown: either all four values appear or four times "?".
    QTest::newRow("a brick that answers the probe but not a read shows no values")
        << QList<bool>{true} << QStringList{"50", "90", "32", "25"} << false << QString("PollValue(0, 3)")
        << polls.mid(0, 2) << problem << unknown << QStringList{"50", "90", "32", "25"};
}

void TestBrickDialogs::parametersExchange()
{
    QFETCH(QList<bool>, probes);
    QFETCH(QStringList, typed);
    QFETCH(bool, ok);
    QFETCH(QString, refused);
    QFETCH(QStringList, operations);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, brickValues);
    QFETCH(QStringList, inputsAfter);

    OperationRecorder brick;
    brick.setPollValues({{2, 48}, {3, 91}, {4, 30}, {5, -2}});
    // Confirms each operation except the one that the row names, compared by its full text.
    brick.setAnswer([refused](const QString &line) { return line != refused; });
    int probeCalls = 0;
    TFormSlot formSlot;
    TFormResetTobo1 form;
    BrickCommands commands(brick, scriptedProbe(probes, &probeCalls), formSlot, form, nullptr);

    DialogAnswerer answers;
    // Nothing read: the box comes before the dialog.
    const bool boxFirst = brickValues.first() == QLatin1String("?");
    if (boxFirst)
        answers.answerBox();
    QStringList shownValues;
    answers.on<TFormResetTobo1>([&](TFormResetTobo1 *shown) {
        shownValues = brickValueTexts(*shown);
        typeInputs(*shown, typed);
        (ok ? shown->Button1 : shown->Button2)->click();
    });
    // Queues the box that belongs to the write, if there is one. With "?" shown and one box
    // expected, 1 > 1 is false because that box was queued before the dialog; when only the write
    // fails, 1 > 0 adds it here.
    if (boxes.size() > int(boxFirst))
        answers.answerBox();
    // Reading, the dialog and writing all happen inside this call, so the comparisons can follow
    // at once.
    commands.editParameters();

    QVERIFY(answers.allAnswered());
    QCOMPARE(probeCalls, int(probes.size()));
    QCOMPARE(brick.lines(), operations);
    QCOMPARE(answers.boxTexts(), boxes);
    QCOMPARE(answers.unanswered(), QStringList());
    QCOMPARE(shownValues, brickValues);
    QCOMPARE(inputTexts(form), inputsAfter);
}

// The slot in effect is the radio group's choice at the moment of the command.
void TestBrickDialogs::downloadAndInstall_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("brickThere");
    QTest::addColumn<QString>("refused");  // an operation that the brick does not confirm
    // Only the beginning of the record is listed, as far as it depends on the chosen slot and on
    // the inputs.
    QTest::addColumn<QStringList>("firstOperations");
    QTest::addColumn<QStringList>("boxes");

    // The slot number goes out as the index of the radio button, counted from 0.
    QTest::newRow("download into the chosen slot")
        << "download" << true << "" << QStringList{"SelectProgram(3)", "OpenTask(1)", "SetVariable(7, 2, 0)"}
        << QStringList();
    QTest::newRow("download without a brick")
        << "download" << false << "" << QStringList() << QStringList{"Communicationproblem"};
    // Tobo 2 gets the third and fourth input in variables 4 and 5. Tobo 1 gets the first and
    // second in variables 2 and 3, as the last row shows.
    QTest::newRow("Tobo 2 into the chosen slot")
        << "tobo2" << true << ""
        << QStringList{"SetVariable(4, 2, 32)", "SetVariable(5, 2, 25)", "SetVariable(7, 2, 0)",
                       "SelectProgram(3)"}
        << QStringList();
    QTest::newRow("Tobo 1 without a brick")
        << "tobo1" << false << "" << QStringList() << QStringList{"Communicationproblem"};
    // An unconfirmed setting does not stop the install: the other settings and SelectProgram still
    // follow, and the failure is reported in a single box.
    QTest::newRow("Tobo 1 whose drive time the brick did not confirm")
        << "tobo1" << true << "SetVariable(2, 2, 50)"
        << QStringList{"SetVariable(2, 2, 50)", "SetVariable(3, 2, 90)", "SetVariable(7, 2, 0)",
                       "SelectProgram(3)"}
        << QStringList{"Communicationproblem"};
}

void TestBrickDialogs::downloadAndInstall()
{
    QFETCH(QString, command);
    QFETCH(bool, brickThere);
    QFETCH(QString, refused);
    QFETCH(QStringList, firstOperations);
    QFETCH(QStringList, boxes);

    OperationRecorder brick;
    brick.setAnswer([&refused](const QString &line) { return line != refused; });
    int probeCalls = 0;
    TFormSlot formSlot;
    TFormResetTobo1 form;
    BrickCommands commands(brick, scriptedProbe({brickThere}, &probeCalls), formSlot, form, nullptr);

    DialogAnswerer answers;
    answers.on<TFormSlot>([](TFormSlot *shown) {
        clickSlot(*shown, 3);
        // Closing without OK leaves slot 0 confirmed and 3 only in effect. The expected
        // SelectProgram(3) therefore proves that the commands take the slot in effect.
        shown->close();
    });
    commands.chooseSlot();
    for (int i = 0; i < boxes.size(); ++i)
        answers.answerBox();

    CommandList list;
    Checker checker(list);
    // The check fills list with the commands that the download sends. The install does not use
    // them.
    QVERIFY(checker.check(QStringLiteral("FORWARD 10 *")));
    if (command == QLatin1String("download"))
        commands.download(list);
    else
        commands.install(command == QLatin1String("tobo1") ? RobotModel::Tobo1 : RobotModel::Tobo2);

    QVERIFY(answers.allAnswered());
    QCOMPARE(probeCalls, 1);
    QCOMPARE(brick.lines().mid(0, firstOperations.size()), firstOperations);
    // Without a brick firstOperations is empty, and the comparison above would hold for any
    // record. This line is the one that proves that nothing was sent.
    QCOMPARE(brick.lines().isEmpty(), !brickThere);
    QCOMPARE(answers.boxTexts(), boxes);
    QCOMPARE(answers.unanswered(), QStringList());
}

// The probe lets the window handle clicks: a new Test rebuilds the list, a second Download or an
// install would record into the same brick control. The first Download sends what it was given.
void TestBrickDialogs::clicksDuringTheProbe()
{
    OperationRecorder brick;
    TFormSlot formSlot;
    TFormResetTobo1 form;
    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check(QStringLiteral("FORWARD 10 *")));
    // The probe has to call the commands object that it is itself passed to. It goes through this
    // pointer, which is set once the object exists and before the first download.
    BrickCommands *commands = nullptr;
    int probes = 0;
    BrickCommands real(
        brick,
        [&] {
            // Only the first probe plays the clicking user. If a nested command did get as far as
            // probing, the count would go up to 2 without calling itself again and again.
            if (++probes == 1) {
                // Replaces the contents of the list that the outer download was called with, while
                // that download is still waiting for its probe.
                checker.check(QStringLiteral("LEFT 5 RIGHT 6 *"));
                commands->download(list);
                commands->install(RobotModel::Tobo1);
            }
            return true;
        },
        formSlot, form, nullptr);
    commands = &real;

    commands->download(list);
    // One probe in all means that the nested download and install were turned away before they
    // asked for a brick.
    QCOMPARE(probes, 1);
    // The 10 comes from FORWARD 10, so the first program was sent and not LEFT 5 RIGHT 6, and only
    // once. Slot 0 is used because none was chosen.
    QCOMPARE(brick.lines(), (QStringList{"SelectProgram(0)", "OpenTask(1)", "SetVariable(7, 2, 0)",
                                         "SetVariable(0, 2, 10)", "CallSubroutine(0)", "CloseTask()"}));
}

void TestBrickDialogs::downloadDone()
{
    OperationRecorder brick;
    TFormSlot formSlot;
    TFormResetTobo1 form;
    BrickCommands commands(
        brick, [] { return true; }, formSlot, form, nullptr);
    DialogAnswerer answers;
    answers.answerBox();

    // Code 0 is success and plays the sound without a box. Code 2 in the next call brings a box
    // with the task number 4 and no sound, so the record and the box list below hold one entry
    // each.
    commands.downloadDone(0, 0);
    commands.downloadDone(2, 4);
    QCOMPARE(brick.lines(), QStringList{"PlayBrickSound(3)"});
    QCOMPARE(answers.boxTexts(), QStringList{"An error occured while transmitting task 4"});
    QCOMPARE(answers.unanswered(), QStringList());
}

// Download and run: once task 1 has landed, the slot is selected and started, as the brick's Run
// does; a failed transfer or a plain Download starts nothing.
void TestBrickDialogs::downloadAndRun_data()
{
    QTest::addColumn<bool>("run");
    QTest::addColumn<int>("errorCode");  // the transfer's outcome
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QStringList>("afterTransfer");
    QTest::addColumn<QStringList>("boxes");
    // Only the end of the last status sentence is compared, so its beginning may change freely.
    QTest::addColumn<QString>("sentenceEnd");

    // The piece that was transferred is task 1, but the start goes to task 0 of the selected slot.
    QTest::newRow("landed: started") << true << 0 << ""
                                     << QStringList{"PlayBrickSound(3)", "SelectProgram(3)", "StartTask(0)"}
                                     << QStringList() << "Started: the robot drives it now.";
    QTest::newRow("failed: not started")
        << true << 2 << "" << QStringList() << QStringList{"An error occured while transmitting task 1"}
        << "(The brick does not accept this task or subroutine number.)";
    // The start is recorded before its answer is known, so the operations equal those of the first
    // row. Only the box and the sentence tell the two apart.
    QTest::newRow("landed, the start unanswered")
        << true << 0 << "StartTask(0)" << QStringList{"PlayBrickSound(3)", "SelectProgram(3)", "StartTask(0)"}
        << QStringList{"Communicationproblem"} << "s.";
    QTest::newRow("a plain Download")
        << false << 0 << "" << QStringList{"PlayBrickSound(3)"} << QStringList() << "s.";
}

void TestBrickDialogs::downloadAndRun()
{
    QFETCH(bool, run);
    QFETCH(int, errorCode);
    QFETCH(QString, refused);
    QFETCH(QStringList, afterTransfer);
    QFETCH(QStringList, boxes);
    QFETCH(QString, sentenceEnd);

    OperationRecorder brick;
    brick.setAnswer([&refused](const QString &line) { return line != refused; });
    TFormSlot formSlot;
    TFormResetTobo1 form;
    BrickCommands commands(
        brick, [] { return true; }, formSlot, form, nullptr);
    QString said;
    // Each sentence replaces the one before, so after downloadDone the variable holds the last
    // thing that was said.
    commands.setStatusSink([&said](const QString &sentence) { said = sentence; });
    DialogAnswerer answers;
    answers.on<TFormSlot>([](TFormSlot *shown) {
        clickSlot(*shown, 3);
        shown->close();
    });
    commands.chooseSlot();
    for (int i = 0; i < boxes.size(); ++i)
        answers.answerBox();

    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check(QStringLiteral("FORWARD 10 *")));
    commands.download(list, run);
    // Marks where the operations of the download end. What mid(sent) returns below was added by
    // downloadDone alone.
    const qsizetype sent = brick.lines().size();
    // The test reports the end of the transfer itself, which lets each row pick the outcome. The 1
    // is the task number that the error text names.
    commands.downloadDone(qint16(errorCode), 1);
    QCOMPARE(brick.lines().mid(sent), afterTransfer);
    QCOMPARE(answers.boxTexts(), boxes);
    QVERIFY2(said.endsWith(sentenceEnd), qPrintable(said));
    QCOMPARE(answers.unanswered(), QStringList());
}

void TestBrickDialogs::downloadAsksAboutASlotWithoutMainProgram_data()
{
    QTest::addColumn<QString>("slot");            // what the memory map shows: "empty", "tobo1", "unknown"
    QTest::addColumn<QString>("button");          // of the question; empty when none is asked
    QTest::addColumn<QStringList>("operations");  // after the probe
    QTest::addColumn<QString>("found");           // the model the robot path is told of

    // The complete record of a download of FORWARD 10 into slot 1, from selecting the slot to
    // closing the task.
    const QStringList download{"SelectProgram(1)",      "OpenTask(1)",       "SetVariable(7, 2, 0)",
                               "SetVariable(0, 2, 10)", "CallSubroutine(0)", "CloseTask()"};
    const QStringList tobo2{"SetVariable(4, 2, 32)", "SetVariable(5, 2, 25)", "SetVariable(7, 2, 0)",
                            "SelectProgram(1)"};
    // "..." takes the place of the install's operations after its settings. The test cuts the list
    // there and compares the parts before and after it.
    QTest::newRow("empty slot: install Tobo 2 first, then the program")
        << "empty"
        << "Install Tobo 2 first" << tobo2 + QStringList{"..."} + download << "tobo2";
    QTest::newRow("empty slot: download anyway") << "empty"
                                                 << "Download anyway" << download << "";
    // The question comes before the first operation, so after Cancel the record must be empty.
    QTest::newRow("empty slot: cancel sends nothing") << "empty"
                                                      << "Cancel" << QStringList() << "";
    QTest::newRow("pieces of neither: asked too") << "unknown"
                                                  << "Cancel" << QStringList() << "";
    // The brick's own calibration, not the remembered one, for the robot path.
    QTest::newRow("Tobo 1's slot: no question, the brick's values read")
        << "tobo1"
        << ""
        << QStringList{"PollValue(0, 2)", "PollValue(0, 3)", "PollValue(0, 4)", "PollValue(0, 5)"} + download
        << "tobo1";
}

// Gives the recorder a memory map, downloads into slot 1 and checks three things together: whether
// the question was asked, what was sent, and which model and calibration the callbacks were told.
void TestBrickDialogs::downloadAsksAboutASlotWithoutMainProgram()
{
    QFETCH(QString, slot);
    QFETCH(QString, button);
    QFETCH(QStringList, operations);
    QFETCH(QString, found);

    OperationRecorder brick;
    // Left untouched, this is the empty slot. The two branches fill in one slot that is recognised
    // as Tobo 1's and one that matches neither model.
    SlotPieces pieces;
    if (slot == "tobo1") {
        pieces.tasks[0] = 6;
        pieces.subroutines = {40, 97, 97, 0, 103, 0, 0, 0};
    } else if (slot == "unknown") {
        pieces.tasks[0] = 20;
    }
    brick.setSlotPieces(pieces);
    // Variables 2 and 3 hold 48 and 95, unlike the form's initial 50 and 90. That is how the
    // calibration read from the brick can be told from the remembered inputs; variables 4 and 5
    // are equal in both.
    brick.setPollValues({{2, 48}, {3, 95}, {4, 32}, {5, 25}});
    TFormSlot formSlot;
    TFormResetTobo1 form;
    BrickCommands commands(
        brick, [] { return true; }, formSlot, form, nullptr);
    QString model;
    commands.installed = [&](RobotModel installed) {
        model = installed == RobotModel::Tobo1 ? "tobo1" : "tobo2";
    };
    // Both callbacks write to model, so the column found covers a model that was just installed as
    // well as one recognised in the slot.
    commands.modelFound = commands.installed;
    // Stays empty unless the callback runs, so the end of the test can also prove that no
    // calibration was reported.
    std::optional<Calibration> calibration;
    commands.calibrationKnown = [&](const Calibration &values, CalibrationSource source) {
        QCOMPARE(source, CalibrationSource::ReadFromBrick);
        calibration = values;
    };
    DialogAnswerer answers;
    answers.on<TFormSlot>([](TFormSlot *shown) {
        clickSlot(*shown, 1);
        shown->close();
    });
    commands.chooseSlot();
    QString question;
    // No reply is queued when no question is expected, so one that appears anyway is not taken for
    // answered.
    if (!button.isEmpty()) {
        answers.on<QMessageBox>([&](QMessageBox *box) {
            question = box->text();
            for (QAbstractButton *b : box->buttons()) {
                // Button texts may contain & as the mark for a shortcut key. It is removed from a
                // copy, so the rows can give the plain words.
                if (b->text().remove(u'&') == button)
                    b->click();
            }
        });
    }
    CommandList list;
    Checker checker(list);
    QVERIFY(checker.check(QStringLiteral("FORWARD 10 *")));
    commands.download(list);

    QVERIFY(answers.allAnswered());
    QCOMPARE(answers.unanswered(), QStringList());
    if (!button.isEmpty())
        QCOMPARE(question, SlotWarning(slot == "empty" ? SlotProgram::None : SlotProgram::Unknown, 1));
    // An install's pieces between its settings and the program are not listed here.
    const qsizetype gap = operations.indexOf("...");
    // indexOf returns -1 for a list without "...", and then the whole record has to match.
    if (gap < 0) {
        QCOMPARE(brick.lines(), operations);
    } else {
        QCOMPARE(brick.lines().mid(0, gap), operations.mid(0, gap));
        // Takes as many lines from the end as the row has after "...". With 4 settings, the mark
        // and 6 download lines that is 11 - 4 - 1 = 6.
        QCOMPARE(brick.lines().mid(brick.lines().size() - (operations.size() - gap - 1)),
                 operations.mid(gap + 1));
    }
    QCOMPARE(model, found);
    // The calibration is reported only in the row that reads it from the brick. The question rows
    // must leave it empty, including the one that installs Tobo 2.
    QCOMPARE(calibration.has_value(), slot == "tobo1");
    if (calibration)
        QCOMPARE(*calibration, (Calibration{48, 95, 32, 25}));
}

int main(int argc, char **argv)
{
    // Widgets need a QApplication before the first of them is built. qExec returns the number of
    // failed tests, which becomes the exit code, so 0 means success.
    QApplication app(argc, argv);
    TestBrickDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_brick_dialogs.moc"
