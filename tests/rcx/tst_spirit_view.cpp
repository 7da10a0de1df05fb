// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "spirit_view.h"

#include <QTest>

using velt::rcx::SpiritView;
using velt::rcx::TSpirit;
using LinkState = TSpirit::LinkState;

namespace {

// Ink is dark in all three channels, so a pixel that passes isRed, with red above 0xB0, cannot
// count as ink too.
bool isInk(QRgb pixel)
{
    return qRed(pixel) < 0x40 && qGreen(pixel) < 0x40 && qBlue(pixel) < 0x40;
}

bool isRed(QRgb pixel)
{
    return qRed(pixel) > 0xB0 && qGreen(pixel) < 0x40 && qBlue(pixel) < 0x40;
}

// Columns of the display (from its left edge) that hold ink, and whether any red is shown.
struct ShownDisplay {
    QList<int> inkColumns;
    bool red = false;
};

// Renders the view without showing it and scans the display column by column. The display's
// coordinates are used as image pixels, which relies on one image pixel per widget pixel.
ShownDisplay readDisplay(SpiritView &view)
{
    const QImage image = view.grab().toImage();
    const QRect display = SpiritView::displayRect();
    ShownDisplay seen;
    // QRect's right and bottom name the last pixel inside, hence <= and not <.
    for (int x = display.left(); x <= display.right(); ++x) {
        bool ink = false;
        for (int y = display.top(); y <= display.bottom(); ++y) {
            // There is no early exit on ink, because the rest of the column may still hold red.
            ink = ink || isInk(image.pixel(x, y));
            seen.red = seen.red || isRed(image.pixel(x, y));
        }
        if (ink)
            seen.inkColumns << x - display.left();
    }
    return seen;
}

}  // namespace

class TestSpiritView : public QObject {
    Q_OBJECT
private slots:
    void picture_data();
    void picture();
    void followsTheControl();
};

void TestSpiritView::picture_data()
{
    QTest::addColumn<LinkState>("state");
    QTest::addColumn<int>("bytesSent");
    QTest::addColumn<int>("bytesToSend");
    QTest::addColumn<int>("inkFrom");  // first and last display column with ink, -1 for none
    QTest::addColumn<int>("inkTo");
    QTest::addColumn<bool>("red");
    QTest::newRow("idle: a blank display") << LinkState::Idle << 0 << 0 << -1 << -1 << false;
    QTest::newRow("probing: signal dots") << LinkState::Probing << 0 << 0 << 3 << 15 << false;
    // Blank although 300 bytes are waiting: the picture goes by what has been sent.
    QTest::newRow("sending, nothing sent yet") << LinkState::Sending << 0 << 300 << -1 << -1 << false;
    // Half of the 17 columns inked when all is sent is 8.5; the last one expected is 8, so the
    // part column is not drawn.
    QTest::newRow("sending, half sent") << LinkState::Sending << 150 << 300 << 1 << 8 << false;
    QTest::newRow("sending, all sent") << LinkState::Sending << 300 << 300 << 1 << 17 << false;
    // The cross is red and so does not count as ink, which is why the columns are -1 here.
    QTest::newRow("failed: a red cross") << LinkState::Failed << 0 << 0 << -1 << -1 << true;
}

void TestSpiritView::picture()
{
    QFETCH(LinkState, state);
    QFETCH(int, bytesSent);
    QFETCH(int, bytesToSend);
    QFETCH(int, inkFrom);
    QFETCH(int, inkTo);
    QFETCH(bool, red);
    TSpirit spirit;
    SpiritView view(spirit);
    QCOMPARE(view.size(), QSize(35, 34));
    view.showState(state);
    view.showProgress(bytesSent, bytesToSend);
    const ShownDisplay seen = readDisplay(view);
    QCOMPARE(seen.red, red);
    if (inkFrom < 0) {
        QVERIFY2(seen.inkColumns.isEmpty(), qPrintable(QString::number(seen.inkColumns.size())));
    } else {
        // first and last need a list that is not empty, so this check has to come before them.
        QVERIFY(!seen.inkColumns.isEmpty());
        QCOMPARE(seen.inkColumns.first(), inkFrom);
        QCOMPARE(seen.inkColumns.last(), inkTo);
    }
}

// The state is not set on the view here: it has to follow the TSpirit it was built on, through
// probing, sending and failure.
void TestSpiritView::followsTheControl()
{
    TSpirit spirit;
    SpiritView view(spirit);
    QCOMPARE(view.state(), LinkState::Idle);
    spirit.setProbing(true);
    QCOMPARE(view.state(), LinkState::Probing);
    QVERIFY(view.toolTip().contains(QLatin1String("Looking")));
    spirit.setProbing(false);
    QCOMPARE(view.state(), LinkState::Idle);
    // A piece closed without any link fails; the picture says so once it is reported.
    spirit.OpenTask(1);
    spirit.CallSubroutine(0);
    spirit.CloseTask();
    // CloseTask returns before the outcome is known, so the view still shows Sending. The wait has
    // to come before the check for Failed.
    QCOMPARE(view.state(), LinkState::Sending);
    QVERIFY(spirit.waitForTransfers(30000));
    QCOMPARE(view.state(), LinkState::Failed);
}

// Painting a widget needs a full QApplication, so the appless and guiless mains would not do here.
QTEST_MAIN(TestSpiritView)
#include "tst_spirit_view.moc"
