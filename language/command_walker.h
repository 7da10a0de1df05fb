// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"

#include <vector>

namespace velt {

// One REPEAT 0 runs its body this many times, in the preview and on the brick alike.
inline constexpr int RepeatsOfZero = 500;

// How often a REPEAT with this count runs its body (0 means RepeatsOfZero; a negative count is an
// error and runs nothing).
inline qint64 Repetitions(qint32 count)
{
    return count == 0 ? RepeatsOfZero : count;
}

// An entry that does something of its own where it stands (FORWARD, LEFT, RIGHT, DIRECTION,
// MISSION given their number; PENUP and PENDOWN, which take none). A new command that acts is one
// more case here.
inline bool Acts(const Command &command)
{
    switch (command.kind) {
    case CommandKind::Forward:
    case CommandKind::Left:
    case CommandKind::Right:
    case CommandKind::Direction:
    case CommandKind::Mission:
        return command.argument.has_value();
    case CommandKind::PenUp:
    case CommandKind::PenDown:
        return true;
    case CommandKind::Repeat:
    case CommandKind::Close:
    case CommandKind::Other:
        return false;
    }
    return false;
}

// The pen's commands: they move nothing, they lift or lower the pen.
inline bool IsPen(const Command &command)
{
    return command.kind == CommandKind::PenUp || command.kind == CommandKind::PenDown;
}

// The list lifts or lowers the pen somewhere (a PENUP or a PENDOWN among its entries, run or not):
// such a program's task on the brick lowers the pen first, as the preview starts with it down.
bool UsesPen(const DecodedCommands &commands);

// A REPEAT given its number: the one entry that steers the walk.
inline bool IsLoop(const Command &command)
{
    return command.kind == CommandKind::Repeat && command.argument.has_value();
}

// How the walker goes through the list.
enum class WalkOrder : quint8 {
    // As the path runs it: a body as often as its REPEAT says (0 means RepeatsOfZero), a negative
    // count ends the range it stands in, and once one has, no body begins again; the ranges that
    // were running go on with their own entries.
    AsRun,
    // As a machine that runs its own loops is given it (the brick): every entry once, in the
    // order written; a REPEAT opens a loop whatever its count, every closing entry closes the
    // innermost open one (none, for a "]" that closes no REPEAT), and a REPEAT without its "]"
    // stays open to the end.
    AsWritten,
};

// What the walker came to.
enum class WalkEvent : quint8 {
    Act,     // an entry that acts (Acts)
    Passed,  // an entry that does nothing here: a closing entry, a number in command position, an
             // entry without its number, a REPEAT once a count has failed
    // A REPEAT whose body is to run `passes` times. AsRun, enterBody() begins its first pass;
    // without it the body is passed over at once, however often it would run. AsWritten, a loop
    // opens, and the entries after it follow.
    Loop,
    NextPass,  // the body of the REPEAT `entry` begins again
    // AsRun: the body of the REPEAT `entry` has run its last pass. AsWritten: the closing entry
    // `entry` closes a loop.
    LoopLeft,
    NegativeCount,  // AsRun: a REPEAT with a negative count; the range it stands in ends here
    End,            // the walk is over
};

struct WalkStep {
    WalkEvent event = WalkEvent::End;
    int entry = 0;      // the entry acted on or passed; the REPEAT, for the loop events
    qint64 passes = 0;  // Loop, AsRun: how often its body runs
};

// A REPEAT whose body is running: its entry, and which pass of how many (1-based).
struct RunningPass {
    int repeat = 0;
    qint64 pass = 0;
    qint64 passes = 0;
};

// The one interpreter of the list's control flow: every reader that follows the program (the
// preview's drawing, the step run, the robot path and the course through the drawing, the count
// of moves, the download) walks it here, one step at a time, so it can stop after any step and go
// on later. A REPEAT runs the entries after it up to its closing entry, to the end of the list
// when it has none. Control flow does not depend on where the turtle is, so the walk needs no
// picture.
class CommandWalker {
public:
    // Walks entries first to last (1-based) of commands, which must outlive the walker.
    CommandWalker(const DecodedCommands &commands, int first, int last, WalkOrder order = WalkOrder::AsRun);
    explicit CommandWalker(const DecodedCommands &commands, WalkOrder order = WalkOrder::AsRun)
        : CommandWalker(commands, 1, commands.count(), order)
    {
    }

    inline WalkStep next();
    // Right after a Loop, AsRun: its body runs. Elsewhere it does nothing.
    void enterBody();

    // The walk is over (next() gives End).
    bool done() const { return frames_.empty(); }
    // A negative count has been met: no body begins again.
    bool failed() const { return failed_; }
    // The REPEATs whose bodies are running around the last step, the outermost first.
    std::vector<RunningPass> running() const;

private:
    struct Frame {
        int first = 1;
        int next = 1;
        int last = 0;
        int repeat = 0;  // the REPEAT whose body this is; 0 for the walked range
        qint64 pass = 1;
        qint64 passes = 1;
    };

    void pushBody(int repeat, qint64 passes);
    static WalkStep writtenStep(int position, const Command &c);

    const DecodedCommands &commands_;
    std::vector<Frame> frames_;
    WalkStep offered_;  // the last Loop, until the next step
    WalkOrder order_;
    bool failed_ = false;
};

inline WalkStep CommandWalker::next()
{
    offered_ = {};
    while (!frames_.empty()) {
        Frame &top = frames_.back();
        if (top.next > top.last) {
            if (top.repeat == 0) {
                frames_.pop_back();
                continue;
            }
            if (top.pass < top.passes && !failed_) {
                ++top.pass;
                top.next = top.first;
                return {WalkEvent::NextPass, top.repeat, top.passes};
            }
            const int repeat = top.repeat;
            frames_.pop_back();
            return {WalkEvent::LoopLeft, repeat, 0};
        }
        const int position = top.next++;
        const Command &c = commands_.at(position);
        if (Acts(c))
            return {WalkEvent::Act, position, 0};
        if (order_ == WalkOrder::AsWritten)
            return writtenStep(position, c);
        if (!IsLoop(c))
            return {WalkEvent::Passed, position, 0};
        if (*c.argument < 0) {
            failed_ = true;
            frames_.pop_back();
            return {WalkEvent::NegativeCount, position, 0};
        }
        top.next = c.closing + 1;
        if (failed_)
            return {WalkEvent::Passed, position, 0};
        offered_ = {WalkEvent::Loop, position, Repetitions(*c.argument)};
        return offered_;
    }
    return {};
}

inline WalkStep CommandWalker::writtenStep(int position, const Command &c)
{
    if (IsLoop(c))
        return {WalkEvent::Loop, position, 0};
    if (c.kind == CommandKind::Close)
        return {WalkEvent::LoopLeft, position, 0};
    return {WalkEvent::Passed, position, 0};
}

// Per entry (1-based, 0 unused): it acts, or it is a REPEAT whose body holds an entry that acts, at
// any depth.
std::vector<bool> BodiesThatAct(const DecodedCommands &commands);

// What running a list meets, found from its structure alone: each REPEAT body is walked once and
// what it does counted as often as it runs.
struct CommandWalk {
    // FORWARD moves run in all (saturates at the largest 64-bit value for programs that could
    // never run to their end anyway).
    qint64 forwardMoves = 0;
    // A negative REPEAT count is met: that REPEAT ends its own range, the ranges around it go on
    // with their own entries, but no body runs again.
    bool negativeRepeat = false;
    // The REPEAT with the first negative count the run meets; 0 when there is none.
    int firstNegativeRepeat = 0;
};

CommandWalk WalkCommands(const DecodedCommands &commands);

}  // namespace velt
