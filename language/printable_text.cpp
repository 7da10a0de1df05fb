// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "printable_text.h"

namespace velt {

namespace {

// Seen as it is: a printable character that ends no line (the line and paragraph separators
// break one in some terminals and boxes), and not the replacement character.
bool Shown(char32_t c)
{
    return QChar::isPrint(c) && c != QChar::ReplacementCharacter
        && QChar::category(c) != QChar::Separator_Line && QChar::category(c) != QChar::Separator_Paragraph;
}

QString Escape(char32_t c)
{
    if (c <= 0xFF)
        return QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
    if (c <= 0xFFFF)
        return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
    return QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'));
}

}  // namespace

QString PrintableText(QStringView text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // A pair of surrogates is one character; an unpaired one stays itself, which is no
        // printable character.
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c == u'\\')
            shown += QStringLiteral("\\\\");
        else if (Shown(c))
            shown += QString::fromUcs4(&c, 1);
        else
            shown += Escape(c);
    }
    return shown;
}

}  // namespace velt
