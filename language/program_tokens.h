// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "language_level.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace velt {

// A word of a program as the checker reads it: the characters between blanks, stars and line
// breaks before any "/" of the line, a "[" skipped (FOR[WARD is FORWARD), a "]" kept.
struct ProgramToken {
    QString text;
    int line = 0;    // 1-based
    int column = 0;  // of its first character, 1-based
    // The "[" met since the token before it ended, and those skipped inside it.
    int opensBefore = 0;
    int opensWithin = 0;
};

// Every token of a text whose lines are separated by "\n", "\r\n" or "\r", in order. Unlike the
// checker it also takes a token that the end of the text leaves pending.
std::vector<ProgramToken> ProgramTokens(QStringView text);

// A procedure as its LEARN names it: LEARN, its name, and its parameters up to the first "[" after
// the name began (LEARN SQUARE SIZE [ ... ]).
struct ProcedureHeader {
    QString name;  // as written
    QStringList parameters;
    int line = 0;  // of its name
    int column = 0;
};

// The headers of every LEARN of a text's tokens, in their order, read before the text is checked,
// so that a procedure may be called before its LEARN. A LEARN with no name before its "[" gives
// none.
std::vector<ProcedureHeader> ProcedureHeaders(const std::vector<ProgramToken> &tokens);

// A word that may name a procedure or a parameter, as far as its letters go: it begins with a
// letter and holds letters, digits and "_" (no number, no bracket). The words of the language are
// no names either.
bool IsNameWord(QStringView word);

// How names of procedures and parameters are compared: without regard to case.
inline QString NameKey(QStringView name)
{
    return name.toString().toUpper();
}

// The lowest level that has every word the text uses outside comments (a word no level has counts
// for none).
LanguageLevel NeededLevel(QStringView text);

// What saving a text (lines separated by "\n", as in the editor) puts at its start: the level line
// of the level it needs when that is above the first and the text does not name it already; a
// level line naming a lower level is put right. Nothing when the text stays as it is: it needs the
// first level only, names its level already, or needs a level above the one it is written at (its
// words are then faults there, and the teacher's choice stands).
struct LevelLineEdit {
    int replaced = 0;  // characters at the text's start that the line replaces
    QString line;      // the level line and its line break
};
std::optional<LevelLineEdit> LevelLineToSave(QStringView text, LanguageLevel writtenAt);
// The text with the edit made.
QString WithLevelLine(QStringView text, const LevelLineEdit &edit);

}  // namespace velt
