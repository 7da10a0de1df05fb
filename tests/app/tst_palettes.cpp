// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "VELTHELP.h"
#include "VELT_Tobo1.h"
#include "editor_colours.h"
#include "program_editor.h"
#include "start_up.h"
#include "velt_application.h"

#include <QPlainTextEdit>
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
    // On the window colour this grey reaches about 2.1:1 by the WCAG formula, so text that took it
    // over unchanged would be hard to read.
    p.setColor(QPalette::PlaceholderText, QColor(100, 100, 100));
    p.setColor(QPalette::Button, QColor(53, 53, 53));
    p.setColor(QPalette::ButtonText, QColor(238, 238, 238));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::white);
    return p;
}

// Reads the formats that syntax highlighting lays over a block, which are kept in its layout and
// not in the character formats of the document.
QColor foregroundAt(const QTextBlock &block, int offset)
{
    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
        // A range includes its start but not its end: one that starts at 0 with length 6 covers
        // the letters of REPEAT and not the blank at 6.
        if (offset >= range.start && offset < range.start + range.length)
            return range.format.foreground().color();
    }
    // An invalid colour means that no format covers the place. The caller checks for it before it
    // computes a contrast.
    return {};
}

// One line with a word of every kind, and where each stands.
const QString Line = QStringLiteral("REPEAT NE [ ALPHA 10 ] * / note");

}  // namespace

// Builds the windows anew under a chosen palette and reads colours back from them. The application
// palette outlasts a test, so each test sets its own before it creates windows.
class TstPalettes : public QObject {
    Q_OBJECT
private slots:
    void everyTextReadable_data();
    void everyTextReadable();
    void previewStaysWhite();
};

void TstPalettes::everyTextReadable_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("text");
    // These names are also the keys of the map in everyTextReadable(). A name without an entry
    // there would make at() throw.
    const QStringList texts = {
        "plain text", "command", "compass word", "mission word",      "number",          "bracket",
        "star",       "comment", "line numbers", "error line number", "matched bracket", "help text"};
    // Two palettes times 12 texts give 24 rows, named like "dark: comment", so a failure tells
    // both the palette and the text.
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
    // The palette has to be in place before the windows exist, because colours worked out during
    // their construction come from it.
    QApplication::setPalette(palette);
    const std::unique_ptr<VeltWindows> windows = CreateWindows();
    auto *editor = windows->FormVelt->findChild<ProgramEditor *>(QStringLiteral("Memo1"));
    auto *help = windows->FormHelp->findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(editor && help);
    // The colours are read straight after this call, without showing the window or running the
    // event loop, so the highlighting must be done by then.
    editor->setPlainText(Line);
    const QTextBlock block = editor->document()->firstBlock();
    const QColor base = editor->palette().color(QPalette::Base);
    const EditorColours &colours = editor->colours();

    // The whole map is built for each row and one entry is used. Each entry pairs the text colour
    // with its background: offsets come from searching the sample line, for example 7 for NE and
    // 12 for ALPHA, and the margin and the marked places have backgrounds of their own.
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
    const auto [foreground, background] = pairs.at(text);
    // An invalid colour here means that the word was not highlighted, which would make the ratio
    // below meaningless.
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
    // The picture is grabbed after the window is really on screen, so that its first layout and
    // painting have happened.
    QVERIFY(QTest::qWaitForWindowExposed(windows->FormVelt.get()));
    auto *preview = windows->FormVelt->findChild<QWidget *>(QStringLiteral("Image1"));
    const QImage shown = preview->grab().toImage();
    // Samples near the top right corner: in a picture 228 pixels wide this is x = 223, y = 5. A
    // picture filled with the palette's base colour would give a dark grey here.
    QCOMPARE(shown.pixelColor(shown.width() - 5, 5), QColor(Qt::white));
}

// The application object must exist before a palette can be set or a widget built, and must
// outlive both.
int main(int argc, char **argv)
{
    VeltApplication app(argc, argv);
    TstPalettes test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_palettes.moc"
