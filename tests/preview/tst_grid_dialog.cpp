// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "Grid.h"
#include "radio_group.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

using namespace velt;

// Drives the grid dialog and its radio group as a user would and checks layout, answers and the
// remembered choice. Tests that need an answer go through runModal, which opens the dialog modally
// and lets a callback click in it from within the dialog's own event loop. The item chosen in the
// group is the state that matters: a click changes it at once, OK keeps it and the other ways of
// closing put the earlier one back. The radio group is also tested without the dialog.
class TestGridDialog : public QObject {
    Q_OBJECT
private slots:
    void captionPlaceAndControls();
    void answers_data();
    void answers();
    void choicePersistsBetweenOpenings();
    void radioGroupCanBeCleared();
    void radioGroupItemsNeverOverlap_data();
    void radioGroupItemsNeverOverlap();

private:
    // Runs the dialog modally; act is called once it is up, and must close it.
    int runModal(TFormGrid &dialog, const std::function<void()> &act);
};

int TestGridDialog::runModal(TFormGrid &dialog, const std::function<void()> &act)
{
    // The timer is set before exec() but can fire only once exec() runs its event loop, when the
    // dialog is already up. Calling act directly would run it before the dialog shows; calling it
    // after exec() would be too late, since exec() returns only when the dialog closes.
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        QVERIFY(dialog.isVisible());
        act();
    });
    return dialog.exec();
}

static QRadioButton *item(TFormGrid &dialog, int index)
{
    // Relies on findChildren listing the buttons in the order they were added to the group. The
    // index must name an existing button.
    return dialog.findChild<RadioGroup *>("RadioGroup1")->findChildren<QRadioButton *>().at(index);
}

void TestGridDialog::captionPlaceAndControls()
{
    TFormGrid dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("VELT"));
    // Read before show(), while no window manager has had a chance to move the window.
    QCOMPARE(dialog.pos(), QPoint(213, 135));
    QCOMPARE(dialog.size(), QSize(223, 115));

    auto *group = dialog.findChild<RadioGroup *>("RadioGroup1");
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("Grid"));
    QCOMPARE(group->geometry(), QRect(0, 0, 223, 63));
    const auto buttons = group->findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), 3);
    QCOMPARE(buttons[0]->text(), QStringLiteral("10 cm"));
    QCOMPARE(buttons[1]->text(), QStringLiteral("100 cm"));
    QCOMPARE(buttons[2]->text(), QStringLiteral("10 m"));
    QCOMPARE(dialog.itemIndex(), 0);

    auto *ok = dialog.findChild<QPushButton *>("Button1");
    auto *cancel = dialog.findChild<QPushButton *>("Button2");
    QVERIFY(ok && cancel);
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    QCOMPARE(ok->geometry(), QRect(29, 75, 75, 25));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(cancel->geometry(), QRect(125, 75, 75, 25));

    // Every item shows within the group.
    dialog.show();
    // Looked at after show(), since Qt can put off the layout of a hidden widget until it is
    // shown.
    for (QRadioButton *b : buttons)
        QVERIFY(group->rect().contains(b->geometry()));
}

void TestGridDialog::radioGroupItemsNeverOverlap_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<QSize>("size");
    QTest::newRow("the grid dialog's three in 223 x 63") << 3 << QSize(223, 63);
    QTest::newRow("the slot dialog's five in 185 x 105") << 5 << QSize(185, 105);
    // One column of five does not fit into 50 pixels of height, so the items have to spread
    // sideways to pass.
    QTest::newRow("five in a group too low for one column") << 5 << QSize(185, 50);
}

void TestGridDialog::radioGroupItemsNeverOverlap()
{
    QFETCH(int, items);
    QFETCH(QSize, size);
    QStringList texts;
    for (int i = 0; i < items; ++i)
        texts << QStringLiteral("Slot %1").arg(i + 1);
    QWidget window;
    auto *group = new RadioGroup(QStringLiteral("Programm-slot"), texts, &window);
    group->setGeometry(QRect(QPoint(0, 0), size));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto buttons = group->findChildren<QRadioButton *>();
    QCOMPARE(buttons.size(), items);
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const QRect at = buttons[i]->geometry();
        QVERIFY2(group->contentsRect().contains(at), qPrintable(buttons[i]->text()));
        // Keeps items from avoiding overlap by being squeezed below the height their text needs.
        QVERIFY(at.height() >= buttons[i]->sizeHint().height());
        // Comparing only with earlier items covers each pair once: five items make ten pairs.
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY2(!at.intersects(buttons[j]->geometry()),
                     qPrintable(buttons[i]->text() + u'/' + buttons[j]->text()));
    }
}

void TestGridDialog::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("index");
    QTest::newRow("OK keeps the choice") << "OK" << int(QDialog::Accepted) << 2;
    QTest::newRow("Cancel puts back the choice") << "Cancel" << int(QDialog::Rejected) << 0;
    QTest::newRow("close box is Cancel") << "close" << int(QDialog::Rejected) << 0;
    QTest::newRow("Escape is Cancel") << "Escape" << int(QDialog::Rejected) << 0;
}

void TestGridDialog::answers()
{
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(int, index);
    TFormGrid dialog;
    const int got = runModal(dialog, [&] {
        item(dialog, 2)->click();
        // The choice changes with the click, before any answer, so Cancel has something to undo.
        QCOMPARE(dialog.itemIndex(), 2);
        if (answer == "OK")
            QTest::mouseClick(dialog.findChild<QPushButton *>("Button1"), Qt::LeftButton);
        else if (answer == "Cancel")
            QTest::mouseClick(dialog.findChild<QPushButton *>("Button2"), Qt::LeftButton);
        else if (answer == "close")
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QCOMPARE(got, result);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.itemIndex(), index);
}

void TestGridDialog::choicePersistsBetweenOpenings()
{
    TFormGrid dialog;
    runModal(dialog, [&] {
        item(dialog, 1)->click();
        QTest::mouseClick(dialog.findChild<QPushButton *>("Button1"), Qt::LeftButton);
    });
    // Neither an index nor the -1 for no choice, so a callback that never ran would show up as a
    // failure below.
    int shownWith = -2;
    const int got = runModal(dialog, [&] {
        shownWith = dialog.itemIndex();
        item(dialog, 2)->click();
        QTest::mouseClick(dialog.findChild<QPushButton *>("Button2"), Qt::LeftButton);
    });
    QCOMPARE(got, int(QDialog::Rejected));
    QCOMPARE(shownWith, 1);
    // Cancel goes back to the choice the dialog opened with, here the 1 accepted the first time,
    // not to the initial 0.
    QCOMPARE(dialog.itemIndex(), 1);
}

void TestGridDialog::radioGroupCanBeCleared()
{
    RadioGroup group("Slot", {"1", "2", "3"});
    QCOMPARE(group.count(), 3);
    QCOMPARE(group.itemIndex(), -1);
    QSignalSpy changed(&group, &RadioGroup::itemIndexChanged);
    group.setItemIndex(1);
    QCOMPARE(group.itemIndex(), 1);
    group.setItemIndex(-1);
    QCOMPARE(group.itemIndex(), -1);
    // One signal for choosing 1 and one for clearing, the second carrying -1.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(1).at(0).toInt(), -1);
    // Item 2 is chosen first so that the out-of-range 7 has a choice to clear; starting from -1,
    // ignoring the 7 would look the same.
    group.setItemIndex(2);
    group.setItemIndex(7);  // names no item
    QCOMPARE(group.itemIndex(), -1);
}

QTEST_MAIN(TestGridDialog)
#include "tst_grid_dialog.moc"
