// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QStringView>

#include <array>

namespace velt {

struct WordTableEntry {
    const char16_t *word;         // upper case, as the pupil may type it in any case
    const char16_t *translation;  // the entry code of a command word, the value of a parameter word
};

inline constexpr int WordCount = 28;

// Indices 1 to 7 are command words (the "]" counts as one), 8 to 28 parameter words: the Greek
// letters give mission numbers, the compass points degrees clockwise from north.
extern const std::array<WordTableEntry, WordCount> WordTable;

inline constexpr int LastCommandWord = 7;
// The mission words ALPHA to EPSILON follow the command words, in the order of their numbers
// (0 to MissionCount - 1); the compass points follow them.
inline constexpr int FirstMissionWord = LastCommandWord + 1;
inline constexpr int MissionCount = 5;
inline constexpr int LastMissionWord = FirstMissionWord + MissionCount - 1;

// The 1-based index of the first table word equal to the token, letters a to z matched without
// case; 0 when none is.
int FindWord(QStringView token);

inline const WordTableEntry &WordAt(int index)
{
    return WordTable[index - 1];
}

}  // namespace velt
