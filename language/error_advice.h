// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "checker.h"

#include <QString>

namespace velt {

// What the pupil should do about the last error of a check, beside the error's own message.
struct ErrorAdvice {
    // One sentence in the pupil's words: what is wrong there and how to put it right.
    QString line;
    // What the editor's error mark underlines, in CheckError's offsets (line breaks as two): the
    // bracket without partner, the REPEAT with the negative count, the * inside a comment, else
    // the error's own selection (a word cut short there is marked whole).
    Checker::CommandSpan mark;
    // The heading of the guide's paragraph on the error, as it stands in the guide.
    QString guideHeading;
};

// The advice on the checker's last error, for the text that it checked.
ErrorAdvice AdviseOn(const QString &text, const Checker &checker);

// The command word (or, where an argument was expected, the parameter word) of the level a
// misspelt token is nearest to, when one is near enough to be what was meant: one letter wrong,
// missing, extra or two letters swapped, two such slips in a word of six letters or more. Empty
// otherwise.
QString NearestWord(QStringView token, bool argumentExpected, LanguageLevel level);
// The same among any words (procedures' names), compared without case; the candidate as given.
QString NearestOf(QStringView token, const QStringList &candidates);

}  // namespace velt
