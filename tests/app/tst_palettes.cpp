// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELTHELP.h"
#include "VELT_Tobo1.h"
#include "editor_colours.h"
#include "program_editor.h"
#include "start_up.h"
#include "velt_application.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using namespace velt;

namespace {

// A light desktop: Fusion's own palette.
QPalette lightPalette()
{
    return QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
}

// A dark desktop like qt6ct's "darker" scheme, with a placeholder grey that reads badly on its
// window colour, as such schemes have it.
QPalette darkPalette()
{
    // setColor() without a colour group sets the active, inactive and disabled colours alike, so
    // the palette reads the same whether or not a window has the focus.
    QPalette p;
    p.setColor(QPalette::Window, QColor(53, 53, 53));
    p.setColor(QPalette::WindowText, QColor(238, 238, 238));
    p.setColor(QPalette::Base, QColor(42, 42, 42));
    p.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    p.setColor(QPalette::Text, QColor(238, 238, 238));
    // Grey 100 on the window's 53 has a contrast of only about 2:1 by the WCAG formula. Text drawn
    // in this colour as it stands would be hard to read.
    p.setColor(QPalette::PlaceholderText, QColor(100, 100, 100));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Returns the colour that the layout's extra formats, where a syntax highlighter puts its colours,
// give the character at offset. A range is half open: start 7 and length 2 cover 7 and 8, not 9.
// The first range that fits wins, and an offset in no range gives an invalid colour, which
// everyTextReadable() rejects.
QColor foregroundAt(const QTextBlock &block, int offset)
{
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        if (offset >= range.start && offset < range.start + range.length)
            return range.format.foreground().color();
    }
    return {};
}

// One line with a word of every kind, and where each stands.
const QString Line = QStringLiteral("REPEAT NE [ ALPHA 10 ] * / note");

}  // namespace

// The tests share no members, but palette, style and font belong to the whole application. Each
// test therefore sets what it needs and then creates windows of its own.
class TstPalettes : public QObject {
    Q_OBJECT
private slots:
    void everyTextReadable_data();
    void everyTextReadable();
    void previewStaysWhite();
    void buttonsWholeAndAboveTheStatusBar_data();
    void buttonsWholeAndAboveTheStatusBar();
};

// Makes a row for each text in each palette, 2 x 12 = 24. The names are also the keys of the map
// in everyTextReadable(), so a name added here needs an entry there.
void TstPalettes::everyTextReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("text");
    const QStringList texts = {
        "plain text", "command", "compass word", "mission word",      "number",          "bracket",
        "star",       "comment", "line numbers", "error line number", "matched bracket", "help text"};
    for (const auto &[name, palette] :
         {std::pair("light", lightPalette()), std::pair("dark", darkPalette())}) {
        for (const QString &text : texts)
            QTest::addRow("%s: %s", name, qPrintable(text)) << palette << text;
    }
}

// The colours the windows use, read from them, against the background each text stands on.
void TstPalettes::everyTextReadable()
{
    QFETCH(QPalette, palette);
    QFETCH(QString, text);
    // Set before the windows are created, so that colours worked out during construction already
    // come from this palette.
    QApplication::setPalette(palette);
    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    auto *editor = windows->FormVelt->findChild<ProgramEditor *>(QStringLiteral("Memo1"));
    auto *help = windows->FormHelp->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(editor && help);
    // The colours are read right after this call, with no event loop in between, so the
    // highlighting has to be done by the time it returns.
    editor->setPlainText(Line);
    const QTextBlock block = editor->document()->firstBlock();
    const QColor base = editor->palette().color(QPalette::Base);
    const EditorColours &colours = editor->colours();

    // The pairs are text colour and background. Offsets come from searching Line, and each search
    // hits the word meant: NE is found at 7, ALPHA at 12 and 10 at 18. The search heeds case, so
    // "note" does not count as NE.
    const std::map<QString, std::pair<QColor, QColor>> pairs = {
        {"plain text", {editor->palette().color(QPalette::Text), base}},
        {"command", {foregroundAt(block, 0), base}},
        {"compass word", {foregroundAt(block, int(Line.indexOf("NE"))), base}},
        {"mission word", {foregroundAt(block, int(Line.indexOf("ALPHA"))), base}},
        {"number", {foregroundAt(block, int(Line.indexOf("10"))), base}},
        {"bracket", {foregroundAt(block, int(Line.indexOf("["))), base}},
        {"star", {foregroundAt(block, int(Line.indexOf("*"))), base}},
        {"comment", {foregroundAt(block, int(Line.indexOf("note"))), base}},
        {"line numbers", {colours.marginNumbers, colours.marginBackground}},
        {"error line number", {colours.errorLineNumber, colours.errorLineBackground}},
        {"matched bracket", {colours.matchedBracketText, colours.matchedBracketBackground}},
        {"help text", {help->palette().color(QPalette::Text), help->palette().color(QPalette::Base)}},
    };
    // at() throws for a name that is not in the map, so a row without an entry cannot pass
    // unnoticed.
    const auto [foreground, background] = pairs.at(text);
    // An invalid colour means that the highlighter gave the word no format. Without this check the
    // ratio would be worked out from a colour that is not there.
    QVERIFY2(foreground.isValid(), "the text has a colour of its own");
    const double ratio = ContrastRatio(foreground, background);
    QVERIFY2(ratio >= MinimumContrast, qPrintable(QStringLiteral("%1 on %2: %3:1")
                                                      .arg(foreground.name(), background.name())
                                                      .arg(ratio, 0, 'f', 2)));
}

// The picture is the paper the robot drives on: white in a dark palette too.
void TstPalettes::previewStaysWhite()
{
    QApplication::setPalette(darkPalette());
    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    windows->FormVelt->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows->FormVelt.get()));
    auto *preview = windows->FormVelt->findChild<QWidget *>(QStringLiteral("Image1"));
    const QImage shown = preview->grab().toImage();
    // The sample lies a few pixels in from the top right corner, so an edge line does not count as
    // the paper.
    QCOMPARE(shown.pixelColor(shown.width() - 5, 5), QColor(Qt::white));
}

// With the desktop's style and font as a pupil's desktop may have them: Test and Download as large
// as their words need, above the status bar, apart from each other and from the brick's picture,
// readable; at the default font exactly where the window's formulas put them.
void TstPalettes::buttonsWholeAndAboveTheStatusBar_data()
{
    // An empty style leaves the application's style as it is. Only the first row has both that and
    // 9 points, and so only it reaches the check of exact places at the end of the test.
    QTest::addColumn<QString>("style");
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<int>("points");
    QTest::newRow("the default font") << QString() << lightPalette() << 9;
    QTest::newRow("Fusion, dark") << "Fusion" << darkPalette() << 9;
    QTest::newRow("Fusion, dark, 12 pt") << "Fusion" << darkPalette() << 12;
    QTest::newRow("Fusion, dark, 18 pt") << "Fusion" << darkPalette() << 18;
    QTest::newRow("18 pt") << QString() << lightPalette() << 18;
}

void TstPalettes::buttonsWholeAndAboveTheStatusBar()
{
    QFETCH(QString, style);
    QFETCH(QPalette, palette);
    QFETCH(int, points);
    // Style and font hold for the whole application and are kept here, so that the next row starts
    // from the same ones.
    const QString styleBefore = QApplication::style()->name();
    const QFont fontBefore = QApplication::font();
    if (!style.isEmpty())
        QApplication::setStyle(style);
    QApplication::setPalette(palette);
    // A copy of the current font with another size: family and weight stay as the desktop has
    // them.
    QFont desktop = QApplication::font();
    desktop.setPointSize(points);
    QApplication::setFont(desktop);
    {
        // The inner block destroys the windows before the old font and style come back, so they do
        // not have to adapt to that change.
        const std::unique_ptr<VeltWindows> windows = CreateWindows();
        TFormVelt *form = windows->FormVelt.get();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Gives layout work that is still waiting time to finish before anything is measured.
        QTest::qWait(50);
        const auto *test = form->findChild<QPushButton *>(QStringLiteral("Button1"));
        const auto *download = form->findChild<QPushButton *>(QStringLiteral("Button2"));
        const auto *brick = form->findChild<QWidget *>(QStringLiteral("Spirit1"));
        // Brings a widget's rectangle into the window's coordinates. pos() and geometry() count
        // from the parent, so widgets with different parents could not be compared by them.
        const auto inWindow = [form](const QWidget *w) {
            return QRect(w->mapTo(form, QPoint(0, 0)), w->size());
        };
        for (const QPushButton *button : {test, download}) {
            // sizeHint() follows the style and font in use, so the room a button needs grows with
            // the row's point size, and a fixed 93 x 44 need not be enough.
            QVERIFY2(button->width() >= button->sizeHint().width()
                         && button->height() >= button->sizeHint().height(),
                     qPrintable(QStringLiteral("%1 is %2 x %3, its words need %4 x %5")
                                    .arg(button->text())
                                    .arg(button->width())
                                    .arg(button->height())
                                    .arg(button->sizeHint().width())
                                    .arg(button->sizeHint().height())));
            // bottom() is the last row inside the rectangle, top + height - 1. A button at y = 326
            // and 44 high ends at 369, so a status bar may start at 370 but not higher up.
            QVERIFY(inWindow(button).bottom() < form->statusBar()->y());
            QVERIFY(!inWindow(button).intersects(inWindow(brick)));
            QVERIFY(ContrastRatio(button->palette().color(QPalette::ButtonText),
                                  button->palette().color(QPalette::Button))
                    >= MinimumContrast);
        }
        QVERIFY(!inWindow(test).intersects(inWindow(download)));
        if (points == 9 && style.isEmpty()) {
            // The same places as in the first row of the layout test in tst_main_window.cpp: where
            // the words fit, the buttons must not grow or move.
            QCOMPARE(test->geometry(), QRect(73, 326, 93, 44));
            QCOMPARE(download->geometry(), QRect(311, 326, 93, 44));
        }
    }
    QApplication::setFont(fontBefore);
    QApplication::setStyle(styleBefore);
}

int main(int argc, char **argv)
{
    // Comes before the test object because the rows are made with styles and fonts, which need a
    // running application.
    VeltApplication app(argc, argv);
    TstPalettes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_palettes.moc"
