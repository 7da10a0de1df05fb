// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command_walker.h"

#include <limits>
#include <optional>

namespace velt {

CommandWalker::CommandWalker(const DecodedCommands &commands, int first, int last, WalkOrder order)
    : commands_(commands)
    , order_(order)
{
    if (first <= last)
        frames_.push_back(Frame{first, first, last});
}

void CommandWalker::enterBody()
{
    if (offered_.event == WalkEvent::Loop)
        pushBody(offered_.entry, offered_.passes);
    offered_ = {};
}

void CommandWalker::pushBody(int repeat, qint64 passes)
{
    frames_.push_back(Frame{repeat + 1, repeat + 1, commands_.at(repeat).closing - 1, repeat, 1, passes});
}

std::vector<RunningPass> CommandWalker::running() const
{
    std::vector<RunningPass> passes;
    for (const Frame &frame : frames_) {
        if (frame.repeat != 0)
            passes.push_back({frame.repeat, frame.pass, frame.passes});
    }
    return passes;
}

std::vector<bool> BodiesThatAct(const DecodedCommands &commands)
{
    std::vector<bool> acting(commands.count() + 2, false);
    // From the end, so that a body's entries are known before the REPEAT around them.
    for (int i = commands.count(); i >= 1; --i) {
        const Command &c = commands.at(i);
        if (Acts(c)) {
            acting[i] = true;
        } else if (IsLoop(c)) {
            for (int j = i + 1; j < c.closing && !acting[i]; ++j)
                acting[i] = acting[j];
        }
    }
    return acting;
}

bool UsesPen(const DecodedCommands &commands)
{
    for (int i = 1; i <= commands.count(); ++i) {
        if (IsPen(commands.at(i)))
            return true;
    }
    return false;
}

namespace {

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

// The walk of a range with what every REPEAT body does remembered, so that each body is walked
// once: a body that meets no negative count is passed over and counted as often as it runs; one
// that does is entered, since its first pass is all that runs of it.
class Summary {
public:
    explicit Summary(const DecodedCommands &commands)
        : commands_(commands)
        , bodies_(commands.count() + 1)
    {
    }

    CommandWalk range(int first, int last)
    {
        CommandWalk result;
        CommandWalker walker(commands_, first, last);
        for (WalkStep step = walker.next(); step.event != WalkEvent::End; step = walker.next()) {
            switch (step.event) {
            case WalkEvent::Act:
                if (commands_.at(step.entry).kind == CommandKind::Forward)
                    result.forwardMoves = saturatingAdd(result.forwardMoves, 1);
                break;
            case WalkEvent::Loop: {
                const CommandWalk &body = bodyOf(step.entry);
                if (body.negativeRepeat)
                    walker.enterBody();
                else
                    result.forwardMoves =
                        saturatingAdd(result.forwardMoves, saturatingMul(step.passes, body.forwardMoves));
                break;
            }
            case WalkEvent::NegativeCount:
                if (!result.negativeRepeat)
                    result.firstNegativeRepeat = step.entry;
                result.negativeRepeat = true;
                break;
            case WalkEvent::Passed:
            case WalkEvent::NextPass:
            case WalkEvent::LoopLeft:
            case WalkEvent::End:
                break;
            }
        }
        return result;
    }

private:
    const CommandWalk &bodyOf(int repeat)
    {
        std::optional<CommandWalk> &body = bodies_[repeat];
        if (!body)
            body = range(repeat + 1, commands_.at(repeat).closing - 1);
        return *body;
    }

    const DecodedCommands &commands_;
    std::vector<std::optional<CommandWalk>> bodies_;
};

}  // namespace

CommandWalk WalkCommands(const DecodedCommands &commands)
{
    return Summary(commands).range(1, commands.count());
}

}  // namespace velt
