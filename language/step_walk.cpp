// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "step_walk.h"

#include "command_walk.h"

namespace velt {

namespace {

// An entry whose argument is missing does not act, so the walk passes over it.
bool actsOn(const Command &c)
{
    switch (c.kind) {
    case CommandKind::Forward:
    case CommandKind::Left:
    case CommandKind::Right:
    case CommandKind::Direction:
    case CommandKind::Mission:
        return c.argument.has_value();
    default:
        return false;
    }
}

bool isRepeat(const Command &c)
{
    return c.kind == CommandKind::Repeat && c.argument.has_value();
}

}  // namespace

StepWalk::StepWalk(const CommandList &list)
    : list_(list)
    , commands_(list_)
    , acts_(commands_.count() + 2, false)
{
    // From the end, so that a body's entries are known before the REPEAT around them.
    for (int i = commands_.count(); i >= 1; --i) {
        const Command &c = commands_.at(i);
        if (actsOn(c)) {
            acts_[i] = true;
        } else if (isRepeat(c)) {
            // Stops at the first acting entry. An inner REPEAT already has its own flag, because
            // positions are filled from the last to the first.
            for (int j = i + 1; j < c.closing && !acts_[i]; ++j)
                acts_[i] = acts_[j];
        }
    }
    if (commands_.count() >= 1)
        frames_.push_back(Frame{1, 1, commands_.count()});
}

// Frames form a stack with the innermost body on top. Each call resumes where the last one
// stopped, so position and passes live in the frames and not in local variables.
bool StepWalk::next()
{
    while (!frames_.empty()) {
        Frame &top = frames_.back();
        if (top.next > top.last) {
            // After a negative count the passes under way still run to their end, but no further
            // pass starts.
            if (top.pass < top.passes && !failed_) {
                ++top.pass;
                top.next = top.first;
                continue;
            }
            frames_.pop_back();
            continue;
        }
        const int position = top.next++;
        const Command &c = commands_.at(position);
        if (actsOn(c)) {
            entry_ = position;
            ++steps_;
            return true;
        }
        if (!isRepeat(c))
            continue;
        if (*c.argument < 0) {
            failed_ = true;
            frames_.pop_back();
            continue;
        }
        // Set before the push, which may move the frames and leave top dangling. With a REPEAT at
        // 2 closed at 5, the body is 3 to 4 and this frame goes on at 6.
        top.next = c.closing + 1;
        if (acts_[position] && !failed_)
            frames_.push_back(
                Frame{position + 1, position + 1, c.closing - 1, position, 1, Repetitions(*c.argument)});
    }
    entry_ = 0;
    return false;
}

std::vector<RepeatPass> StepWalk::repeats() const
{
    std::vector<RepeatPass> running;
    for (const Frame &frame : frames_) {
        // The bottom frame is the whole program and has no REPEAT to report.
        if (frame.repeat != 0)
            running.push_back({frame.repeat, list_.entry(frame.repeat).Argument, frame.pass, frame.passes});
    }
    return running;
}

}  // namespace velt
