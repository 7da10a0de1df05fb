// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_highlighter.h"

#include "word_kinds.h"

#include <QTextCharFormat>

#include <array>

namespace velt {

namespace {

QTextCharFormat format(const QColor &colour, bool bold = false, bool italic = false)
{
    QTextCharFormat f;
    f.setForeground(colour);
    if (bold)
        f.setFontWeight(QFont::Bold);
    f.setFontItalic(italic);
    return f;
}

// By WordKind: dark enough on white to read at the editor's 13 pixels, and apart from each other
// for a pupil who is not told what they mean.
const std::array<QTextCharFormat, 7> &formats()
{
    static const std::array<QTextCharFormat, 7> table = {
        format(QColor(0, 0, 160), true),          // command
        format(QColor(0, 110, 110)),              // compass word
        format(QColor(130, 0, 130)),              // mission word
        format(QColor(160, 60, 0)),               // number
        format(QColor(0, 120, 0), false, true),   // comment
        format(QColor(180, 0, 0), true),          // bracket
        format(QColor(180, 0, 0), true),          // the closing *
    };
    return table;
}

} // namespace

ProgramHighlighter::ProgramHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
}

void ProgramHighlighter::highlightBlock(const QString &text)
{
    for (const WordSpan &span : ClassifyLine(text))
        setFormat(span.start, span.length, formats()[std::size_t(span.kind)]);
}

} // namespace velt
