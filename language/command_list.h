// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace velt {

// Both fields of an entry are fixed-capacity texts: a longer text keeps its first characters.
inline constexpr int EntryFieldCapacity = 10;
inline constexpr int MaxCommands = 2000;

// One compiled command: a code ("F", "L", "R", "K", "P", "D<n>", "]<n>", "PU", "PD" or the text of
// a number) and its operand, stored as the text that was typed (empty for PU and PD, which take
// none; "0" for a "]"); and where it stands in the text, from the
// first character of its word (as a compiler's line table keeps it) to the last of its argument
// (of the word itself for a closing "]"): lines and columns 1-based, counting characters, a line
// break as one (0 for an entry no checker wrote).
struct CommandEntry {
    QString Code;
    QString Argument;
    int line = 0;
    int column = 0;
    int endLine = 0;
    int endColumn = 0;
    // The call of a procedure that put the entry into the list (1-based, into CommandList::calls),
    // the innermost one when calls lead to it; 0 for an entry of the main program. Its place is
    // then the command's in the procedure.
    int call = 0;

    void setCode(const QString &text) { Code = text.left(EntryFieldCapacity); }
    void setArgument(const QString &text) { Argument = text.left(EntryFieldCapacity); }
};

// Where a procedure was called: the procedure's name through the call's last argument, in the
// places of CommandEntry, and the call whose procedure holds this one (1-based into
// CommandList::calls), 0 for a call in the main program.
struct CallSite {
    int line = 0;
    int column = 0;
    int endLine = 0;
    int endColumn = 0;
    int caller = 0;
    QString text;  // the call's words as written, one blank apart: "SQUARE 20"
};

// The compiled program. Entry numbers are 1-based everywhere; entries 1 to CommandCount are the
// program in source order, with each call of a procedure replaced by the procedure's commands.
struct CommandList {
    std::array<CommandEntry, MaxCommands> entries;
    int CommandCount = 0;
    std::vector<CallSite> calls;

    CommandEntry &entry(int number) { return entries[number - 1]; }
    const CommandEntry &entry(int number) const { return entries[number - 1]; }

    // The hidden listing's line for an entry: code, one blank, argument ("D1 4", "]1 0"); the code
    // alone for a command without an argument ("PU").
    QString listingLine(int number) const;
    // The calls that put entry number in, the innermost first; none for an entry of the main
    // program.
    std::vector<const CallSite *> callsOf(int number) const;
};

// Where something the brick is sent came from: the command entry (1-based) and its place in the
// text. Entry 0 for what no entry issued (the select, the task's opening and closing).
struct SourcePlace {
    int entry = 0;
    int line = 0;
    int column = 0;
};
SourcePlace PlaceOf(const CommandList &list, int number);
// The calls that put entry number in, the innermost first, as a sentence names them:
// ", called at 7:1 SQUARE 20, called at 9:1 ROW"; empty for an entry of the main program.
QString CallsOf(const CommandList &list, int number);

// The one text-to-integer conversion: an optional sign and decimal digits fitting in 32 bits, or
// "$" and hexadecimal digits whose 32-bit pattern is read as a signed number ($FFFFFFFF is -1).
std::optional<qint32> TextToInt(QStringView text);

// The nesting number of a "D" or "]" entry: its code without the first character, read as a number.
std::optional<qint32> EntryLevel(const CommandList &list, int number);

// What an entry's code asks for. Movement and pen codes are compared as a whole; REPEAT and closing
// entries are told by their first character; anything else (the text of a number standing where a
// command belongs) is Other, which neither the preview nor the brick acts on.
enum class CommandKind : quint8 {
    Other,
    Forward,
    Left,
    Right,
    Direction,
    Mission,
    Repeat,
    Close,
    PenUp,
    PenDown
};

CommandKind KindOfCode(QStringView code);

// An entry as its readers act on it, decoded once.
struct Command {
    CommandKind kind = CommandKind::Other;
    // The Argument read with TextToInt; nothing when it is no number (only the last entry of a
    // list can lack one, as an empty text, and the pen's entries, which take none). An entry that
    // needs a number and has none is acted on by no reader.
    std::optional<qint32> argument;
    // Repeat: the number of its closing entry, the first "]" of its own nesting number after it,
    // looked for up to the end of the list; CommandCount + 1 when there is none, so a REPEAT
    // without its bracket repeats everything up to the last entry.
    int closing = 0;
};

// Entries 1 to CommandCount of a list, decoded. Numbers are 1-based, as in the list.
class DecodedCommands {
public:
    explicit DecodedCommands(const CommandList &list);

    int count() const { return int(commands_.size()); }
    const Command &at(int number) const { return commands_[number - 1]; }

private:
    std::vector<Command> commands_;
};

}  // namespace velt
