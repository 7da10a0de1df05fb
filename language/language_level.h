// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace velt {

// The words a class has: each word of the table belongs to one level, and a program is checked at
// a level, which knows its own words and those of every level below. A word of a higher level is
// read as an unknown word, exactly as the language without it reads it.
enum class LanguageLevel : int {
    FirstSteps = 1,        // FORWARD, LEFT, RIGHT, REPEAT, DIRECTION, MISSION
    ProceduresAndPen = 2,  // LEARN and the procedures, PENUP, PENDOWN
};

inline constexpr LanguageLevel LowestLevel = LanguageLevel::FirstSteps;
inline constexpr LanguageLevel HighestLevel = LanguageLevel::ProceduresAndPen;

// The level of a number, nothing when there is no such level.
std::optional<LanguageLevel> LevelFromNumber(int number);

// The level's name as the View menu and the advice give it ("Procedures and pen"), translated.
QString LevelName(LanguageLevel level);

// The first line a program of a level above the first begins with: "/ level 2". It is a comment
// in every level, so the program reads the same wherever it is checked.
QString LevelLine(LanguageLevel level);

// The level a text's first line names: "/", blanks, the word "level" in any case, blanks, the
// level's number, blanks up to the line's end. Nothing when the first line is no such line or
// names a level that does not exist.
std::optional<LanguageLevel> LevelLineOf(QStringView text);

// The level a text is checked at: the chosen one, or the one its level line names when that is
// higher. A level line never lowers the level.
LanguageLevel LevelOfText(QStringView text, LanguageLevel chosen);

}  // namespace velt
