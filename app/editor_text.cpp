// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "editor_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>

namespace velt {

QString EditorText(const QPlainTextEdit *editor)
{
    QString text = editor->document()->toRawText();
    std::replace(text.begin(), text.end(), QChar(QChar::ParagraphSeparator), QChar(u'\n'));
    return text;
}

} // namespace velt
