// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command_walk.h"

#include <limits>
#include <optional>
#include <vector>

namespace velt {

namespace {

// Clamps to the largest value only, which is enough because the counts and moves that come here
// are not negative.
qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum;
    return __builtin_add_overflow(a, b, &sum) ? std::numeric_limits<qint64>::max() : sum;
}

qint64 saturatingMul(qint64 a, qint64 b)
{
    qint64 product;
    return __builtin_mul_overflow(a, b, &product) ? std::numeric_limits<qint64>::max() : product;
}

// A REPEAT without a number fails this test too, so the walk takes the entries of its body as
// ordinary ones, once.
bool actsOn(const Command &c, CommandKind kind)
{
    return c.kind == kind && c.argument;
}

// The walk with the result of every REPEAT body remembered, so that each body is walked once.
class Walker {
public:
    explicit Walker(const DecodedCommands &commands)
        : commands_(commands)
        , bodies_(commands.count() + 1)
    {
    }

    CommandWalk range(int first, int last)
    {
        CommandWalk result;
        for (int i = first; i <= last; ++i) {
            const Command &c = commands_.at(i);
            if (actsOn(c, CommandKind::Forward)) {
                result.forwardMoves = saturatingAdd(result.forwardMoves, 1);
            } else if (actsOn(c, CommandKind::Repeat)) {
                if (*c.argument < 0)
                    return {result.forwardMoves, true};
                const CommandWalk body = bodyOf(i);
                // The failure comes in the first pass, so the body's moves are not multiplied by
                // the count. In REPEAT 3 [ FORWARD 1 REPEAT -1 [ ] ] FORWARD 1 the body gives 1
                // and the rest of the range 1, together 2.
                if (body.negativeRepeat) {
                    const qint64 moves = saturatingAdd(result.forwardMoves, body.forwardMoves);
                    return {saturatingAdd(moves, movesAfterFailure(c.closing + 1, last)), true};
                }
                result.forwardMoves = saturatingAdd(
                    result.forwardMoves, saturatingMul(Repetitions(*c.argument), body.forwardMoves));
                // The loop's own step then goes past the closing entry; without one, closing lies
                // beyond the list and the range ends.
                i = c.closing;
            }
        }
        return result;
    }

private:
    const CommandWalk &bodyOf(int repeat)
    {
        // This reference stays good while range fills other slots, because bodies_ gets its full
        // size in the constructor. The recursion ends, since a body holds only entries numbered
        // higher than its REPEAT.
        std::optional<CommandWalk> &body = bodies_[repeat];
        if (!body)
            body = range(repeat + 1, commands_.at(repeat).closing - 1);
        return *body;
    }

    // Once a count has failed, a range goes on with its own entries but begins no body.
    qint64 movesAfterFailure(int first, int last) const
    {
        qint64 moves = 0;
        for (int i = first; i <= last; ++i) {
            const Command &c = commands_.at(i);
            if (actsOn(c, CommandKind::Forward)) {
                ++moves;
            } else if (actsOn(c, CommandKind::Repeat)) {
                // A further negative count ends this range too, keeping the moves counted up to
                // it.
                if (*c.argument < 0)
                    break;
                i = c.closing;
            }
        }
        return moves;
    }

    const DecodedCommands &commands_;
    // Indexed by the entry number of the REPEAT, so slot 0 stays unused.
    std::vector<std::optional<CommandWalk>> bodies_;
};

}  // namespace

CommandWalk WalkCommands(const DecodedCommands &commands)
{
    return Walker(commands).range(1, commands.count());
}

}  // namespace velt
