// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "language_level.h"

#include <QSet>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace velt {

// What a stretch of program text is, for the editor's colours. Text that is none of these (a word
// the checker would refuse, blanks) gets no span and stays plain.
enum class WordKind { Command, Compass, Mission, Number, Comment, Bracket, Star, Procedure, Parameter };
inline constexpr std::size_t WordKindCount = 9;

// What the words of a line are read against: the level (its words are commands, those of higher
// levels plain), and on the second level the names of the text's procedures and parameters, in
// the keys NameKey gives.
struct WordContext {
    LanguageLevel level = LowestLevel;
    QSet<QString> procedures;
    QSet<QString> parameters;

    friend bool operator==(const WordContext &, const WordContext &) = default;
};

// The context of a whole text at the level chosen: its level line raises the level, and the
// LEARNs of a text of the second level name its procedures and parameters.
WordContext ContextOfText(const QString &text, LanguageLevel chosen);

// A stretch of one line: offsets in characters from the start of the line.
struct WordSpan {
    int start = 0;
    int length = 0;
    WordKind kind = WordKind::Command;

    friend bool operator==(const WordSpan &, const WordSpan &) = default;
};

// The spans of one line, in order, read as the checker reads it: blanks and * end a word, a "["
// inside a word is skipped (FOR[WARD is FORWARD, its letters are a command and the "[" a bracket),
// a "]" belongs to its word (10] is no word), a tab is part of a word, and "/" begins a comment
// that runs to the end of the line. A "]" standing alone is a bracket.
std::vector<WordSpan> ClassifyLine(QStringView line, const WordContext &context = {});

// The bracket that matches the "[" or "]" at position (a 0-based offset into text, lines
// separated by "\n"), counting the bracket characters outside comments as the checker counts
// them; nothing when the character there is no such bracket or it has no partner.
std::optional<int> MatchingBracket(const QString &text, int position);

// The brackets outside comments that have no partner, in the order of the text (offsets as for
// MatchingBracket): each "]" met while no "[" is open, and the "[" still open at the end.
std::vector<int> UnmatchedBrackets(const QString &text);

}  // namespace velt
