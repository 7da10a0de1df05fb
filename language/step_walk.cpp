#include "step_walk.h"

#include <QStringList>

namespace velt {

namespace {

// One REPEAT 0 runs its body this many times, as the path interpreter runs it.
constexpr qint64 RepeatsOfZero = 500;

bool isRepeat(const CommandEntry &entry)
{
    return entry.Code.startsWith(u'D') && TextToInt(entry.Argument).has_value();
}

bool acts(const CommandEntry &entry)
{
    static const QStringList acting{QStringLiteral("F"), QStringLiteral("L"), QStringLiteral("R"),
                                    QStringLiteral("K"), QStringLiteral("P")};
    return acting.contains(entry.Code) && TextToInt(entry.Argument).has_value();
}

// The first "]" of the REPEAT's level after it; CommandCount + 1 when there is none.
int closingOf(const CommandList &list, int position)
{
    const std::optional<qint32> level = EntryLevel(list, position);
    for (int j = position + 1; j <= list.CommandCount; ++j) {
        if (level && list.entry(j).Code.startsWith(u']') && EntryLevel(list, j) == level)
            return j;
    }
    return list.CommandCount + 1;
}

} // namespace

StepWalk::StepWalk(const CommandList &list)
    : list_(list)
    , closing_(list.CommandCount + 2, 0)
    , acts_(list.CommandCount + 2, false)
{
    for (int i = 1; i <= list_.CommandCount; ++i) {
        if (isRepeat(list_.entry(i)))
            closing_[i] = closingOf(list_, i);
    }
    // From the end, so that a body's entries are known before the REPEAT around them.
    for (int i = list_.CommandCount; i >= 1; --i) {
        const CommandEntry &entry = list_.entry(i);
        if (acts(entry)) {
            acts_[i] = true;
        } else if (isRepeat(entry)) {
            for (int j = i + 1; j < closing_[i] && !acts_[i]; ++j)
                acts_[i] = acts_[j];
        }
    }
    if (list_.CommandCount >= 1)
        frames_.push_back(Frame{1, 1, list_.CommandCount});
}

bool StepWalk::next()
{
    while (!frames_.empty()) {
        Frame &top = frames_.back();
        if (top.next > top.last) {
            if (top.pass < top.passes && !failed_) {
                ++top.pass;
                top.next = top.first;
                continue;
            }
            frames_.pop_back();
            continue;
        }
        const int position = top.next++;
        const CommandEntry &entry = list_.entry(position);
        if (acts(entry)) {
            entry_ = position;
            ++steps_;
            return true;
        }
        if (!isRepeat(entry))
            continue;
        const qint32 count = *TextToInt(entry.Argument);
        if (count < 0) {
            failed_ = true;
            frames_.pop_back();
            continue;
        }
        top.next = closing_[position] + 1;
        if (acts_[position] && !failed_) {
            frames_.push_back(Frame{position + 1, position + 1, closing_[position] - 1, position, 1,
                                    count == 0 ? RepeatsOfZero : count});
        }
    }
    entry_ = 0;
    return false;
}

std::vector<RepeatPass> StepWalk::repeats() const
{
    std::vector<RepeatPass> running;
    for (const Frame &frame : frames_) {
        if (frame.repeat != 0)
            running.push_back({frame.repeat, list_.entry(frame.repeat).Argument, frame.pass, frame.passes});
    }
    return running;
}

} // namespace velt
