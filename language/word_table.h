// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "language_level.h"

#include <QStringView>

#include <array>

namespace velt {

// What a word of the table is.
enum class WordGroup : quint8 {
    Command,       // a command that takes the next word as its argument (FORWARD 10)
    WholeCommand,  // a command without an argument (PENUP): its entry is complete at once
    Learn,         // LEARN, which defines a procedure: no entry of its own
    Close,         // the "]", a command of its own that closes a REPEAT
    Mission,       // a parameter word: the number of a mission
    Compass,       // a parameter word: a heading in degrees
};

struct WordTableEntry {
    const char16_t *word;         // upper case, as the pupil may type it in any case
    const char16_t *translation;  // the entry code of a command word, the value of a parameter word
    WordGroup group;
    LanguageLevel level;  // the lowest level that has the word
};

inline constexpr int WordCount = 31;

// Indices 1 to 7 are the first level's command words (the "]" counts as one), 8 to 28 its
// parameter words: the Greek letters give mission numbers, the compass points degrees clockwise
// from north. The words of higher levels follow.
extern const std::array<WordTableEntry, WordCount> WordTable;

inline constexpr int LastCommandWord = 7;
// The mission words ALPHA to EPSILON follow the command words, in the order of their numbers
// (0 to MissionCount - 1); the compass points follow them.
inline constexpr int FirstMissionWord = LastCommandWord + 1;
inline constexpr int MissionCount = 5;
inline constexpr int LastMissionWord = FirstMissionWord + MissionCount - 1;

// The 1-based index of the first table word equal to the token that the level has, letters a to
// z matched without case; 0 when none is.
int FindWord(QStringView token, LanguageLevel level);

inline const WordTableEntry &WordAt(int index)
{
    return WordTable[index - 1];
}

// A command word, a command without an argument, LEARN or the "]" (index 1-based; 0 is no word).
inline bool IsCommandWord(int index)
{
    return index >= 1 && WordAt(index).group <= WordGroup::Close;
}

// A mission or a compass word, which stands where a number may.
inline bool IsParameterWord(int index)
{
    return index >= 1 && WordAt(index).group >= WordGroup::Mission;
}

}  // namespace velt
