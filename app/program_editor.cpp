// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_editor.h"

#include "editor_text.h"
#include "program_highlighter.h"
#include "word_kinds.h"

#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace velt {

namespace {

// Pixels between the margin's numbers and its edges.
constexpr int MarginPadding = 4;

// Holds nothing but the editor it belongs to. The painting goes back to the editor, since the
// positions of the text blocks can be asked only from within a QPlainTextEdit subclass.
class LineNumberMargin : public QWidget {
public:
    explicit LineNumberMargin(ProgramEditor *editor)
        : QWidget(editor)
        , editor_(editor)
    {
    }

    QSize sizeHint() const override { return {editor_->lineNumberMarginWidth(), 0}; }

protected:
    void paintEvent(QPaintEvent *event) override { editor_->paintLineNumbers(event); }

private:
    ProgramEditor *editor_;
};

// The cursor is a separate one on the same document, so the caret and the person's selection stay
// as they are. Both start and start + length must be positions inside the document.
QTextEdit::ExtraSelection markedRange(QTextDocument *document, int start, int length,
                                      const QTextCharFormat &format)
{
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(document);
    selection.cursor.setPosition(start);
    selection.cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    selection.format = format;
    return selection;
}

}  // namespace

// The margin and the highlighter are made before the body runs because setPalette can call
// changeEvent at once, and applyPalette uses both.
ProgramEditor::ProgramEditor(QWidget *parent)
    : QPlainTextEdit(parent)
    , margin_(new LineNumberMargin(this))
    , highlighter_(new ProgramHighlighter(document()))
{
    margin_->setObjectName(QStringLiteral("LineNumbers"));
    // The selection marks the command of a step run and the error of a Test: it must show also
    // while the focus is elsewhere (on a menu, or on the Test button).
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
    // Called directly as well, because setPalette sends no change event when the palette is
    // already the same.
    applyPalette();

    connect(this, &QPlainTextEdit::blockCountChanged, this, &ProgramEditor::updateMarginWidth);
    connect(this, &QPlainTextEdit::updateRequest, this, &ProgramEditor::updateMargin);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &ProgramEditor::findMatchingBracket);
    connect(document(), &QTextDocument::contentsChange, this, &ProgramEditor::textEdited);
    // After the change, so that colouring again does not run inside the document's own change.
    connect(this, &QPlainTextEdit::textChanged, this, &ProgramEditor::readWordContext);
    // The signal for the number of blocks tells only of changes, so the width for the first, empty
    // block is set here.
    updateMarginWidth();
}

void ProgramEditor::setLanguageLevel(LanguageLevel level)
{
    level_ = level;
    readWordContext();
}

// Reads the whole text anew, as an edit in one place can change how words elsewhere are coloured.
// It runs after each change of the text and when the chosen level changes.
void ProgramEditor::readWordContext()
{
    highlighter_->setContext(ContextOfText(EditorText(this), level_));
}

int ProgramEditor::lineNumberMarginWidth() const
{
    int digits = 2;
    for (int lines = std::max(1, blockCount()); lines >= 100; lines /= 10)
        ++digits;
    return 2 * MarginPadding + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void ProgramEditor::updateMarginWidth()
{
    // The viewport gives up this strip on its left and placeMargin lays the number widget over it;
    // both must use the same width, or numbers and text would overlap.
    setViewportMargins(lineNumberMarginWidth(), 0, 0, 0);
    placeMargin();
}

void ProgramEditor::placeMargin()
{
    const QRect area = contentsRect();
    margin_->setGeometry(area.left(), area.top(), lineNumberMarginWidth(), area.height());
}

void ProgramEditor::updateMargin(const QRect &rect, int dy)
{
    // A dy other than 0 means the text was scrolled by that many pixels, so the numbers are moved
    // along; otherwise only the strip beside the repainted text is drawn again.
    if (dy != 0)
        margin_->scroll(0, dy);
    else
        margin_->update(0, rect.y(), margin_->width(), rect.height());
}

void ProgramEditor::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    placeMargin();
}

void ProgramEditor::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    // The numbers are in the editor's font: a new font needs a new width.
    if (event->type() == QEvent::FontChange)
        updateMarginWidth();
    else if (event->type() == QEvent::PaletteChange)
        applyPalette();
}

void ProgramEditor::applyPalette()
{
    // The new colours must be stored first: the highlighter and showExtraSelections take theirs
    // from colours_. The palette itself is not set here, so a PaletteChange event does not start
    // another one.
    colours_ = EditorColoursFor(palette());
    highlighter_->setColours(colours_);
    showExtraSelections();
    margin_->update();
}

void ProgramEditor::paintLineNumbers(QPaintEvent *event)
{
    QPainter painter(margin_);
    painter.fillRect(event->rect(), colours_.marginBackground);
    const std::optional<int> markedLine = errorLine();
    QTextBlock block = firstVisibleBlock();
    // The content offset turns document coordinates into those of the viewport. They serve for the
    // margin too, since the viewport has no margin at the top and both start at the same height.
    int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
    while (block.isValid() && top <= event->rect().bottom()) {
        const int height = qRound(blockBoundingRect(block).height());
        // Blocks above the strip to repaint are not drawn, but their height still counts below, or
        // the following numbers would stand too high.
        if (block.isVisible() && top + height >= event->rect().top()) {
            // Only one text row high, so a wrapped line has its number beside its first row; the
            // error background below covers all its rows.
            const QRect line(0, top, margin_->width() - MarginPadding, fontMetrics().height());
            QFont font = painter.font();
            // Without an error markedLine is empty and equals no block number.
            if (markedLine == block.blockNumber()) {
                painter.fillRect(QRect(0, top, margin_->width(), height), colours_.errorLineBackground);
                painter.setPen(colours_.errorLineNumber);
                font.setBold(true);
            } else {
                painter.setPen(colours_.marginNumbers);
                font.setBold(false);
            }
            painter.setFont(font);
            painter.drawText(line, Qt::AlignRight | Qt::AlignTop, QString::number(block.blockNumber() + 1));
        }
        top += height;
        block = block.next();
    }
}

void ProgramEditor::markError(int start, int length)
{
    // For "ab]" characterCount() is 4, so end is 3. An empty error at 2 is then widened to cover
    // the "]". At a line break or at the end of the text the length stays 0, though errorLine
    // still gives the line.
    const int end = document()->characterCount() - 1;  // without the document's closing break
    start = std::clamp(start, 0, end);
    length = std::clamp(length, 0, end - start);
    if (length == 0 && start < end && document()->characterAt(start) != QChar(QChar::ParagraphSeparator))
        length = 1;
    errorMark_ = std::pair(start, length);
    showExtraSelections();
    margin_->update();
}

void ProgramEditor::clearErrorMark()
{
    if (!errorMark_)
        return;
    errorMark_.reset();
    showExtraSelections();
    margin_->update();
}

std::optional<std::pair<int, int>> ProgramEditor::errorMark() const
{
    return errorMark_;
}

std::optional<int> ProgramEditor::errorLine() const
{
    if (!errorMark_)
        return std::nullopt;
    return document()->findBlock(errorMark_->first).blockNumber();
}

std::optional<std::pair<int, int>> ProgramEditor::matchedBrackets() const
{
    return brackets_;
}

// An edit anywhere takes the mark away, even one behind it, because the error was found in the
// earlier text. A report with nothing removed or added leaves it.
void ProgramEditor::textEdited(int, int charsRemoved, int charsAdded)
{
    if (charsRemoved != 0 || charsAdded != 0)
        clearErrorMark();
}

// The bracket just after the caret, else the one just before it, as most editors take it.
void ProgramEditor::findMatchingBracket()
{
    const QString text = EditorText(this);
    const int caret = textCursor().position();
    brackets_.reset();
    // With the caret between "]" and "[", the "[" after it is tried first. MatchingBracket is also
    // asked for -1 when the caret is at the start, and for the text's length when it is at the
    // end. The pair is stored with the smaller position first, whichever bracket the caret is at.
    for (const int position : {caret, caret - 1}) {
        if (const std::optional<int> partner = MatchingBracket(text, position)) {
            brackets_ = std::pair(std::min(position, *partner), std::max(position, *partner));
            break;
        }
    }
    showExtraSelections();
}

// Replaces the step and its calls together, so no call mark of the previous step remains.
void ProgramEditor::markStep(int start, int length, const std::vector<std::pair<int, int>> &calls)
{
    stepMark_ = std::pair(start, length);
    callMarks_ = calls;
    showExtraSelections();
    scrollToShow(start);
}

void ProgramEditor::clearStepMark()
{
    // Call marks are set only along with a step mark, so without a step there is nothing to clear.
    if (!stepMark_)
        return;
    stepMark_.reset();
    callMarks_.clear();
    showExtraSelections();
}

// Scrolls the line of a position to the middle of the view when it is out of sight; the caret
// stays where it is. The vertical scroll bar counts the lines on screen, a wrapped line as many.
void ProgramEditor::scrollToShow(int position)
{
    QTextCursor at(document());
    at.setPosition(std::clamp(position, 0, document()->characterCount() - 1));
    // Given in viewport coordinates: a negative top lies above the view, a bottom beyond its
    // height below it. A line only partly in sight is scrolled as well.
    const QRect place = cursorRect(at);
    if (place.top() >= 0 && place.bottom() <= viewport()->height())
        return;
    // Adds up the rows of all blocks before this one, then the row within its own block if that is
    // wrapped.
    int line = 0;
    for (QTextBlock block = document()->firstBlock(); block.isValid() && block != at.block();
         block = block.next())
        line += block.lineCount();
    if (const QTextLayout *layout = at.block().layout(); layout && layout->lineCount() > 0)
        line += layout->lineForTextPosition(at.positionInBlock()).lineNumber();
    const int visibleLines = std::max(1, viewport()->height() / fontMetrics().lineSpacing());
    // The value is the row at the top of the view: row 40 with 20 visible rows gives 30. Near the
    // start the result is negative, and the scroll bar limits it to its own range.
    verticalScrollBar()->setValue(line - visibleLines / 2);
}

// setExtraSelections replaces the whole list, so every change to one mark has to build all of them
// again: calls, step, brackets and error.
void ProgramEditor::showExtraSelections()
{
    QList<QTextEdit::ExtraSelection> selections;
    QTextCharFormat call;
    call.setBackground(colours_.callMarkBackground);
    call.setForeground(colours_.callMarkText);
    for (const auto &[start, length] : callMarks_)
        selections << markedRange(document(), start, length, call);
    if (stepMark_) {
        QTextCharFormat current;
        // The same colours as a selection has, which the constructor made equal for a window with
        // and without the focus.
        current.setBackground(palette().highlight());
        current.setForeground(palette().highlightedText());
        selections << markedRange(document(), stepMark_->first, stepMark_->second, current);
    }
    if (brackets_) {
        QTextCharFormat matched;
        matched.setBackground(colours_.matchedBracketBackground);
        matched.setForeground(colours_.matchedBracketText);
        matched.setFontWeight(QFont::Bold);
        selections << markedRange(document(), brackets_->first, 1, matched)
                   << markedRange(document(), brackets_->second, 1, matched);
    }
    if (errorMark_) {
        // Sets the underline alone, so the word colours and any other mark on the same text still
        // show.
        QTextCharFormat wavy;
        wavy.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        wavy.setUnderlineColor(colours_.errorUnderline);
        selections << markedRange(document(), errorMark_->first, errorMark_->second, wavy);
    }
    setExtraSelections(selections);
}

}  // namespace velt
