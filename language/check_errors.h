// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QList>
#include <QString>

namespace velt {

// The checker's errors by the numbers they have always had, which the guide, the pupils' notes and
// `veltc check` know. Each has one row in check_errors.cpp: its number, its text, its advice; its
// heading in the guide is made of its text. A new error is one row there and one name here.
enum class CheckErrorNumber : int {
    NoCode = 0,              // "No Code": the editor holds no line
    CodeError = 1,           // a token is neither a number nor a word of the language
    UnbalancedBrackets = 7,  // the counts of "[" and "]" differ
    NoStar = 8,              // no * outside comments
    UnknownCommand = 10,     // a parameter word where a command is expected
    TooManyLines = 12,       // more than MaxLines lines
    CloseBeforeOpen = 13,    // a "]" before its "["
    TooManyCommands = 14,    // more than MaxCommands entries
    NumberOutOfRange = 15,   // a number beyond 16 bits
    UnknownParameter = 30,   // a command word where an argument is expected
    MissingParameter = 31,   // the last command has no argument
    NegativeRepeat = 32,     // a REPEAT with a negative count, found by the walk after the text passed
    // Level 2: procedures.
    UnknownProcedure = 33,    // a word where a command is expected that no LEARN defines
    WrongArgumentCount = 34,  // a call with more or fewer numbers than its procedure's parameters
    ParameterOutside = 35,    // a procedure's parameter outside that procedure
    DefinedTwice = 36,        // a second LEARN of one name
    LearnInside = 37,         // LEARN inside a procedure's or a REPEAT's [ ]
    CallsItself = 38,         // a procedure that calls itself, directly or through others
    NameNotAllowed = 39,      // a name that is a word of the language, a number, or taken
    LearnWithoutBody = 40,    // LEARN without a name or without its [ ]
    TooManyParameters = 41,   // more than MaxParameters parameters
};

// Every error of the table, in its order.
const QList<CheckErrorNumber> &CheckErrorNumbers();

// The message of an error, as the pupil reads it after "Error : ".
QString ErrorMessage(CheckErrorNumber number);
// The same by the plain number; empty for a number the language does not know.
QString ErrorMessage(int number);

// The heading of the guide's paragraph on the error ("Error : " and its message), which the help
// window opens at.
QString ErrorGuideHeading(CheckErrorNumber number);

}  // namespace velt
