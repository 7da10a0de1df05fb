// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// VELT's main window and the virtual brick's window on a real desktop (an X server with a window
// manager, whose frames and title bars the offscreen platform does not have), in a dark Fusion
// palette at the desktop fonts a pupil may have, up to 18 points, in English or (LANGUAGE=de) in
// German: every text whole and readable, Test and Download above the status bar. The screenshots
// are kept in build/tests/desktop/screenshots to be looked at.

#include "x11_desktop.h"

#include "VELT_Tobo1.h"
#include "brick.h"
#include "brick_face.h"
#include "brick_view.h"
#include "brick_window.h"
#include "editor_colours.h"
#include "start_up.h"
#include "user_language.h"
#include "velt_application.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <QToolBar>
#include <QWindow>

#include <cstdio>

using namespace velt;

namespace {

// A dark desktop as KDE's Breeze Dark gives it to Fusion.
QPalette DarkPalette()
{
    QPalette p;
    p.setColor(QPalette::Window, QColor(49, 54, 59));
    p.setColor(QPalette::WindowText, QColor(239, 240, 241));
    p.setColor(QPalette::Base, QColor(35, 38, 41));
    p.setColor(QPalette::AlternateBase, QColor(49, 54, 59));
    p.setColor(QPalette::Text, QColor(239, 240, 241));
    p.setColor(QPalette::Button, QColor(49, 54, 59));
    p.setColor(QPalette::ButtonText, QColor(239, 240, 241));
    p.setColor(QPalette::Highlight, QColor(61, 174, 233));
    p.setColor(QPalette::HighlightedText, QColor(239, 240, 241));
    p.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
    p.setColor(QPalette::ToolTipText, QColor(239, 240, 241));
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    return p;
}

void Keep(const QWidget &window, const QString &name)
{
    const QString folder =
        qEnvironmentVariable("VELT_BINARY_DIR") + QStringLiteral("/tests/desktop/screenshots");
    QDir().mkpath(folder);
    const QRect outer = window.frameGeometry();
    QGuiApplication::primaryScreen()
        ->grabWindow(0, outer.x(), outer.y(), outer.width(), outer.height())
        .save(folder + u'/' + name + QStringLiteral(".png"));
}

// A label's words as plain text (the face's are rich text).
QString PlainText(const QLabel &label)
{
    if (label.textFormat() == Qt::PlainText)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

bool Framed(const QWidget &window)
{
    return window.windowHandle() && window.windowHandle()->frameMargins().top() > 0;
}

}  // namespace

class TstDesktopFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextWholeAndReadable_data();
    void everyTextWholeAndReadable();

private:
    QString language_;
};

void TstDesktopFonts::initTestCase()
{
    language_ = qEnvironmentVariable("LANGUAGE", QStringLiteral("en")).left(2);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkPalette());
}

void TstDesktopFonts::everyTextWholeAndReadable_data()
{
    QTest::addColumn<int>("points");
    for (const int points : {9, 12, 18})
        QTest::addRow("%d pt", points) << points;
}

void TstDesktopFonts::everyTextWholeAndReadable()
{
    QFETCH(int, points);
    QFont desktop(QStringLiteral("DejaVu Sans"));
    desktop.setPointSize(points);
    QApplication::setFont(desktop);

    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    TFormVelt *form = windows->FormVelt.get();
    brick::Brick brick;
    BrickWindow brickWindow(brick);
    PlaceBesideVelt(brickWindow);
    form->show();
    brickWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(form) && QTest::qWaitForWindowExposed(&brickWindow));
    QTRY_VERIFY_WITH_TIMEOUT(Framed(*form) && Framed(brickWindow), 20000);
    // VELT places its window again once the frame came, and watches it for a second.
    QTest::qWait(2000);
    const QString name = QStringLiteral("dark-%1-%2pt").arg(language_).arg(points);
    Keep(*form, QStringLiteral("main-window-") + name);
    Keep(brickWindow, QStringLiteral("brick-window-") + name);

    // The main window: the buttons' words whole, the buttons above the status bar.
    const auto inWindow = [form](const QWidget *w) { return QRect(w->mapTo(form, QPoint(0, 0)), w->size()); };
    for (const char *objectName : {"Button1", "Button2"}) {
        const auto *button = form->findChild<QPushButton *>(QString::fromLatin1(objectName));
        QVERIFY2(button->width() >= button->sizeHint().width()
                     && button->height() >= button->sizeHint().height(),
                 qPrintable(QStringLiteral("%1 %2 x %3 of %4 x %5")
                                .arg(button->text())
                                .arg(button->width())
                                .arg(button->height())
                                .arg(button->sizeHint().width())
                                .arg(button->sizeHint().height())));
        QVERIFY2(inWindow(button).bottom() < form->statusBar()->mapTo(form, QPoint(0, 0)).y(),
                 qPrintable(QStringLiteral("%1 ends at %2, the status bar begins at %3")
                                .arg(button->text())
                                .arg(inWindow(button).bottom())
                                .arg(form->statusBar()->mapTo(form, QPoint(0, 0)).y())));
        QVERIFY(ContrastRatio(button->palette().color(QPalette::ButtonText),
                              button->palette().color(QPalette::Button))
                >= MinimumContrast);
    }
    QVERIFY(form->menuBar()->sizeHint().width() <= form->menuBar()->width());

    // The brick's face: its own colours on its yellow case, every word whole.
    const BrickFace *face = brickWindow.face();
    const QColor caseColour = face->palette().color(QPalette::Window);
    for (const QLabel *label : face->findChildren<QLabel *>()) {
        if (!label->isVisible() || PlainText(*label).isEmpty())
            continue;
        const double ratio = ContrastRatio(label->palette().color(QPalette::WindowText), caseColour);
        QVERIFY2(ratio >= MinimumContrast,
                 qPrintable(QStringLiteral("%1: %2:1").arg(PlainText(*label)).arg(ratio, 0, 'f', 2)));
        QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(PlainText(*label)),
                 qPrintable(QStringLiteral("%1 cut to %2 px").arg(PlainText(*label)).arg(label->width())));
    }
    for (const QPushButton *button : face->findChildren<QPushButton *>()) {
        const double ratio = ContrastRatio(button->palette().color(QPalette::ButtonText),
                                           button->palette().color(QPalette::Button));
        QVERIFY2(ratio >= MinimumContrast,
                 qPrintable(QStringLiteral("%1: %2:1").arg(button->text()).arg(ratio)));
        QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()),
                 qPrintable(button->text()));
    }
    const auto *table = face->findChild<QTableWidget *>(QStringLiteral("VariablesTable"));
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            const QColor text = item->foreground().style() == Qt::NoBrush
                                  ? table->palette().color(QPalette::Text)
                                  : item->foreground().color();
            const double ratio = ContrastRatio(text, table->palette().color(QPalette::Base));
            QVERIFY2(
                ratio >= MinimumContrast,
                qPrintable(QStringLiteral("%1 on %2 (%3): %4:1")
                               .arg(text.name(), table->palette().color(QPalette::Base).name(), item->text())
                               .arg(ratio, 0, 'f', 2)));
            // The grid line takes a pixel of the column, and a text exactly as wide as what is
            // left is drawn cut off.
            QVERIFY2(
                table->columnWidth(column) > ItemWidth(*table, row, column) + 1,
                qPrintable(
                    QStringLiteral("%1 cut to %2 px").arg(item->text()).arg(table->columnWidth(column))));
        }
    }
    // The brick window's toolbars show every button, its status bar every word.
    for (const QToolBar *bar : brickWindow.findChildren<QToolBar *>())
        QVERIFY2(bar->sizeHint().width() <= bar->width(), qPrintable(QStringLiteral("%1: %2 of %3 px")
                                                                         .arg(bar->objectName())
                                                                         .arg(bar->width())
                                                                         .arg(bar->sizeHint().width())));
    for (const QLabel *label : brickWindow.statusBar()->findChildren<QLabel *>()) {
        if (label->isVisible() && !label->text().isEmpty())
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                     qPrintable(label->text()));
    }
    // Both windows whole on the screen.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(screen.contains(form->frameGeometry()));
    QVERIFY2(screen.contains(brickWindow.frameGeometry()),
             qPrintable(QStringLiteral("%1 x %2")
                            .arg(brickWindow.frameGeometry().width())
                            .arg(brickWindow.frameGeometry().height())));
}

int main(int argc, char **argv)
{
    X11Desktop ownDesktop;
    if (!ownDesktop.startForThisProcess(QSize(1600, 1200)))
        return 1;
    VeltApplication app(argc, argv);
    InstallTranslations();
    TstDesktopFonts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktop_fonts.moc"
