// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_highlighter.h"

#include "editor_colours.h"
#include "word_kinds.h"

namespace velt {

ProgramHighlighter::ProgramHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
}

void ProgramHighlighter::setColours(const EditorColours &colours)
{
    for (std::size_t i = 0; i < formats_.size(); ++i) {
        const auto kind = WordKind(i);
        QTextCharFormat &f = formats_[i];
        f = QTextCharFormat();
        f.setForeground(colours.words[i]);
        // Commands and the brackets that make a program's shape stand out in weight too, and a
        // comment in its slant: the kinds differ also for a pupil who does not tell the hues apart.
        if (kind == WordKind::Command || kind == WordKind::Bracket || kind == WordKind::Star
            || kind == WordKind::Procedure)
            f.setFontWeight(QFont::Bold);
        f.setFontItalic(kind == WordKind::Comment);
    }
    rehighlight();
}

void ProgramHighlighter::setContext(const WordContext &context)
{
    if (context == context_)
        return;
    context_ = context;
    rehighlight();
}

void ProgramHighlighter::highlightBlock(const QString &text)
{
    for (const WordSpan &span : ClassifyLine(text, context_))
        setFormat(span.start, span.length, formats_[std::size_t(span.kind)]);
}

}  // namespace velt
