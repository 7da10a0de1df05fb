// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velt {

// A command of the path as the program's REPEATs unroll it, with the passes running around it
// ("entry:pass/passes", outermost first).
struct Unrolled {
    int entry;
    QStringList passes;
};

// The run of a list unrolled by plain recursion over the entries' texts, written straight from the
// rules of REPEAT apart from the walker under test: a body runs up to the first "]" of its nesting
// number after it (to the end of the list when there is none), REPEAT 0 runs 500 times, a negative
// count ends the range it stands in and no body begins after it, the ranges around going on with
// their own entries; an entry whose argument is no number does nothing, but for the pen's, which
// take none.
class UnrolledRun {
public:
    explicit UnrolledRun(const CommandList &list)
        : list_(list)
    {
        range(1, list.CommandCount, {});
    }

    const QList<Unrolled> &commands() const { return out_; }
    bool metNegativeCount() const { return failed_; }

private:
    int closingOf(int repeat) const
    {
        const auto level = TextToInt(QStringView(list_.entry(repeat).Code).mid(1));
        for (int j = repeat + 1; level && j <= list_.CommandCount; ++j) {
            const QString &code = list_.entry(j).Code;
            if (code.startsWith(u']') && TextToInt(QStringView(code).mid(1)) == level)
                return j;
        }
        return list_.CommandCount + 1;
    }

    void range(int first, int last, const QStringList &passes)
    {
        static const QStringList acting{"F", "L", "R", "K", "P"};
        static const QStringList pen{"PU", "PD"};
        if (failed_)
            return;
        for (int i = first; i <= last; ++i) {
            const CommandEntry &e = list_.entry(i);
            if (pen.contains(e.Code)) {
                out_.append({i, passes});
                continue;
            }
            const auto argument = TextToInt(e.Argument);
            if (!argument)
                continue;
            if (acting.contains(e.Code)) {
                out_.append({i, passes});
            } else if (e.Code.startsWith(u'D')) {
                if (*argument < 0) {
                    failed_ = true;
                    return;
                }
                const int closing = closingOf(i);
                const int times = *argument == 0 ? 500 : *argument;
                for (int k = 1; k <= times; ++k)
                    range(i + 1, closing - 1,
                          passes + QStringList{QStringLiteral("%1:%2/%3").arg(i).arg(k).arg(times)});
                i = closing;
            }
        }
    }

    const CommandList &list_;
    QList<Unrolled> out_;
    bool failed_ = false;
};

}  // namespace velt
