// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELTHELP.h"
#include "VELT_Tobo1.h"
#include "start_up.h"
#include "velt_application.h"
#include "window_geometry.h"

#include <QDir>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QWindow>

using namespace velt;

// Run with QT_SCALE_FACTOR=2: the offscreen screen of 800 x 800 device pixels has room for
// 400 x 400, less than the main window's own 476 x 446.
class TstScaledScreen : public QObject {
    Q_OBJECT
private slots:
    // The help window reads the guide from the current folder when it becomes active.
    void initTestCase()
    {
        // With VELT_SOURCE_DIR unset the path becomes /app/resources. If that folder can't be
        // entered, the check fails here and Qt Test skips every test of the class.
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("VELT_SOURCE_DIR") + "/app/resources"));
    }
    void fitOnScreen_data();
    void fitOnScreen();
    void windowsWholeOnTheScreen();
    void previewDrawnAtTheScreensPixels();
    void fontsFollowTheDesktop_data();
    void fontsFollowTheDesktop();
};

// Each row gives a window's outer rectangle and where it must end up. A window that fits keeps its
// size and moves only as far as it has to; one larger than the screen is cut to the screen's size.
void TstScaledScreen::fitOnScreen_data()
{
    QTest::addColumn<QRect>("outer");
    QTest::addColumn<QRect>("expected");
    // On a screen of 1280 x 1024 at scale 2 (640 x 512), but the last row's.
    QTest::newRow("fits: stays") << QRect(142, 94, 476, 400) << QRect(142, 94, 476, 400);
    // 66 + 446 = 512, exactly the screen's height: touching the edge still counts as fitting.
    QTest::newRow("bottom edge on the screen's") << QRect(142, 66, 476, 446) << QRect(142, 66, 476, 446);
    QTest::newRow("one pixel below: moved up") << QRect(142, 67, 476, 446) << QRect(142, 66, 476, 446);
    // 94 + 446 = 540 is 28 over the 512 available, so the top goes from 94 to 66.
    QTest::newRow("the main window at scale 2") << QRect(142, 94, 476, 446) << QRect(142, 66, 476, 446);
    // 600 + 100 passes the width of 640, so the left edge moves back to 640 - 100 = 540.
    QTest::newRow("off to the right") << QRect(600, 10, 100, 100) << QRect(540, 10, 100, 100);
    QTest::newRow("above and left") << QRect(-20, -5, 100, 100) << QRect(0, 0, 100, 100);
    QTest::newRow("larger than the screen: shrunk") << QRect(10, 10, 700, 600) << QRect(0, 0, 640, 512);
    // The screen starts at 1280,30, so a window at 0,0 lies outside it and must come to that
    // corner, not stay at 0,0.
    QTest::newRow("screen not at the origin") << QRect(0, 0, 100, 100) << QRect(1280, 30, 100, 100);
}

void TstScaledScreen::fitOnScreen()
{
    QFETCH(QRect, outer);
    QFETCH(QRect, expected);
    // The row's name picks the screen: renaming that row in the data without changing this string
    // would test it against the 640 x 512 one.
    const QRect available =
        QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("screen not at the origin")
            ? QRect(1280, 30, 1024, 738)
            : QRect(0, 0, 640, 512);
    QCOMPARE(FitOnScreen(outer, available), expected);
}

void TstScaledScreen::windowsWholeOnTheScreen()
{
    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    TFormVelt *form = windows->FormVelt.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Fails at once when the test runs without the scale factor of 2, on which the sizes here
    // rest.
    QCOMPARE(form->devicePixelRatioF(), 2.0);
    const QRect available = form->screen()->availableGeometry();
    // The window's frame counts too, not just its contents. The check is repeated until it holds
    // or times out, as the geometry may settle only after the window is exposed.
    QTRY_VERIFY2(available.contains(form->windowHandle()->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(form->frameGeometry().x())
                                .arg(form->frameGeometry().y())
                                .arg(form->frameGeometry().width())
                                .arg(form->frameGeometry().height())));
    QVERIFY(form->statusBar()->isVisible());
    // A window cut to the screen's height must still have its status bar inside it, not pushed out
    // below.
    QVERIFY(form->rect().contains(form->statusBar()->geometry()));
    windows->FormHelp->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->FormHelp.get()));
    QTRY_VERIFY(available.contains(windows->FormHelp->windowHandle()->frameGeometry()));
}

void TstScaledScreen::previewDrawnAtTheScreensPixels()
{
    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    TFormVelt *form = windows->FormVelt.get();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(form->surface().image().devicePixelRatio(), 2.0);
    // In device-independent units; at a ratio of 2 the image itself holds 800 x 1200 pixels.
    QCOMPARE(form->surface().image().deviceIndependentSize(), QSizeF(400, 600));
    auto *preview = form->findChild<QWidget *>(QStringLiteral("Image1"));
    const QImage shown = preview->grab().toImage();
    QCOMPARE(shown.size(), preview->size() * 2);
    // The grid's first vertical line, two screen pixels wide at its place in the picture's
    // pixels, as the bitmap has it: no pixel of the picture doubled and smoothed on the way.
    const int x = form->surface().GridStep();
    // pixelColor counts device pixels, so the line at x covers columns 2x and 2x + 1. Both are
    // compared, since smoothing could leave one right and blur the other.
    QCOMPARE(shown.pixelColor(2 * x, 41), form->surface().image().pixelColor(2 * x, 41));
    QCOMPARE(shown.pixelColor(2 * x + 1, 41), form->surface().image().pixelColor(2 * x + 1, 41));
}

// Pixel sizes grow with the desktop's points over 9: at 12 points the editor's 13 gives 17.3, so
// 17, and the button's 16 gives 21.3, so 21.
void TstScaledScreen::fontsFollowTheDesktop_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<int>("editor");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("help");
    QTest::newRow("9 points: the windows' own sizes") << 9.0 << 13 << 16 << 16;
    QTest::newRow("12 points") << 12.0 << 17 << 21 << 21;
    QTest::newRow("18 points, a projector") << 18.0 << 26 << 32 << 32;
}

void TstScaledScreen::fontsFollowTheDesktop()
{
    QFETCH(qreal, points);
    QFETCH(int, editor);
    QFETCH(int, button);
    QFETCH(int, help);
    const QFont desktop = QApplication::font();
    QFont larger = desktop;
    larger.setPointSizeF(points);
    QApplication::setFont(larger);
    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    // Put back before the comparisons: a failing QCOMPARE leaves the function, and the larger font
    // would stay for the next row.
    QApplication::setFont(desktop);
    QCOMPARE(windows->FormVelt->findChild<QWidget *>(QStringLiteral("Memo1"))->font().pixelSize(), editor);
    QCOMPARE(windows->FormVelt->findChild<QWidget *>(QStringLiteral("Button1"))->font().pixelSize(), button);
    QCOMPARE(windows->FormHelp->findChild<QWidget *>(QStringLiteral("Memo1"))->font().pixelSize(), help);
}

int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstScaledScreen test;
    // qExec returns the number of failed tests, so the process ends with 0 only when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaled_screen.moc"
