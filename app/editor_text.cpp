// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "editor_text.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace velt {

namespace {
// A block's user state: the line was begun by a U+2029 of the file, not by a line break.
constexpr int BegunByParagraphSeparator = 0x2029;
}  // namespace

QString EditorText(const QPlainTextEdit *editor)
{
    QString text = editor->document()->toRawText();
    std::replace(text.begin(), text.end(), QChar(QChar::ParagraphSeparator), QChar(u'\n'));
    return text;
}

void SetEditorText(QPlainTextEdit *editor, const QString &text)
{
    editor->setPlainText(text);
    QTextBlock block = editor->document()->firstBlock();
    for (const QChar c : text) {
        if (c != u'\n' && c != QChar::ParagraphSeparator)
            continue;
        block = block.next();
        if (c == QChar::ParagraphSeparator)
            block.setUserState(BegunByParagraphSeparator);
    }
}

QString EditorFileText(const QPlainTextEdit *editor)
{
    QString text;
    const QTextBlock first = editor->document()->firstBlock();
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block != first)
            text += block.userState() == BegunByParagraphSeparator ? QChar(QChar::ParagraphSeparator)
                                                                   : QChar(u'\n');
        text += block.text();
    }
    return text;
}

}  // namespace velt
