// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "word_kinds.h"

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <array>

namespace velt {

struct EditorColours;

// Colours the words of the robot language in the program editor, line by line as the checker
// reads them (word_kinds.h); words it does not know stay plain. Only the look changes: the text,
// the undo history and the modified flag are untouched.
class ProgramHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit ProgramHighlighter(QTextDocument *document);

    // The words' colours, for the editor's palette; the text is coloured again.
    void setColours(const EditorColours &colours);
    // The level and the names of procedures and parameters the words are read against; the text
    // is coloured again when they change.
    void setContext(const WordContext &context);

protected:
    void highlightBlock(const QString &text) override;

private:
    std::array<QTextCharFormat, WordKindCount> formats_;  // indexed by WordKind
    WordContext context_;
};

}  // namespace velt
