// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "language_level.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace velt {

// Converts between level numbers, names and level lines, and settles the level a text is checked
// at. LevelOfText asks LevelLineOf, which takes the number from the first line and leaves the
// range check to LevelFromNumber; a number out of range counts as no level line.
std::optional<LanguageLevel> LevelFromNumber(int number)
{
    if (number < int(LowestLevel) || number > int(HighestLevel))
        return std::nullopt;
    return LanguageLevel(number);
}

QString LevelName(LanguageLevel level)
{
    switch (level) {
    case LanguageLevel::FirstSteps:
        return QCoreApplication::translate("velt::LanguageLevel", "First steps");
    case LanguageLevel::ProceduresAndPen:
        return QCoreApplication::translate("velt::LanguageLevel", "Procedures and pen");
    }
    return {};
}

QString LevelLine(LanguageLevel level)
{
    return QStringLiteral("/ level %1").arg(int(level));
}

std::optional<LanguageLevel> LevelLineOf(QStringView text)
{
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
        ++end;
    // Three digits at most keep toInt from overflowing: "/ level 002" gives 2, "/ level 1000" does
    // not match.
    static const QRegularExpression levelLine(
        QStringLiteral("^[ \\t]*/[ \\t]*level[ \\t]+([0-9]{1,3})[ \\t]*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = levelLine.match(text.left(end));
    if (!match.hasMatch())
        return std::nullopt;
    return LevelFromNumber(match.captured(1).toInt());
}

LanguageLevel LevelOfText(QStringView text, LanguageLevel chosen)
{
    const std::optional<LanguageLevel> named = LevelLineOf(text);
    // With level 2 chosen, a text that names level 1 stays at 2.
    return named ? std::max(*named, chosen) : chosen;
}

}  // namespace velt
