// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "editor_colours.h"
#include "language_level.h"

#include <QPlainTextEdit>

#include <optional>
#include <vector>

namespace velt {

class ProgramHighlighter;

// The program editor Memo1: a plain text editor with the line numbers in a margin on its left,
// the language's words in colour, the bracket that matches the one at the caret shown, and the
// error of the last Test marked (a wavy underline, and its line in the margin) until the text
// changes. None of this touches the text, the undo history or the modified flag.
class ProgramEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit ProgramEditor(QWidget *parent = nullptr);

    // Marks the error's text: editor positions, a line break counted as one. An empty selection
    // marks the character after it, so that an error before a "]" still shows.
    void markError(int start, int length);
    void clearErrorMark();
    // The marked characters (start, length) and the 0-based line of their start.
    std::optional<std::pair<int, int>> errorMark() const;
    std::optional<int> errorLine() const;

    // Marks the command a step run is at (editor positions), without moving the caret or the
    // selection, and scrolls it into sight; typing goes on at the caret. The calls of procedures
    // that led to a command of a procedure (start, length each) get a paler mark of their own.
    void markStep(int start, int length, const std::vector<std::pair<int, int>> &calls = {});
    void clearStepMark();
    std::optional<std::pair<int, int>> stepMark() const { return stepMark_; }
    const std::vector<std::pair<int, int>> &callMarks() const { return callMarks_; }

    // The level chosen in the View menu: the words are coloured as the checker reads them at the
    // level of the text (its level line may raise it), procedures and parameters of their own
    // colours.
    void setLanguageLevel(LanguageLevel level);

    // The positions of the matched pair of brackets at the caret, if there is one.
    std::optional<std::pair<int, int>> matchedBrackets() const;

    // Width of the line-number margin, in pixels.
    int lineNumberMarginWidth() const;
    // The margin, for painting its lines (used by the margin widget).
    void paintLineNumbers(QPaintEvent *event);

    // The colours in use, chosen for the editor's palette (light or dark).
    const EditorColours &colours() const { return colours_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateMarginWidth();
    void placeMargin();
    void updateMargin(const QRect &rect, int dy);
    void findMatchingBracket();
    void textEdited(int position, int charsRemoved, int charsAdded);
    void showExtraSelections();
    void applyPalette();
    void readWordContext();
    void scrollToShow(int position);

    QWidget *margin_ = nullptr;
    ProgramHighlighter *highlighter_ = nullptr;
    EditorColours colours_;
    std::optional<std::pair<int, int>> errorMark_;
    std::optional<std::pair<int, int>> brackets_;
    std::optional<std::pair<int, int>> stepMark_;
    std::vector<std::pair<int, int>> callMarks_;
    LanguageLevel level_ = LowestLevel;
};

}  // namespace velt
