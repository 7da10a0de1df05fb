// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"
#include "command_walker.h"

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace velt {

// A list of "CODE ARGUMENT" entries, as no checker need have written it.
inline CommandList listOf(const QStringList &entries)
{
    // Entries are numbered from 1, so the count goes up before the entry is fetched.
    CommandList list;
    for (const QString &line : entries) {
        CommandEntry &e = list.entry(++list.CommandCount);
        e.setCode(line.section(u' ', 0, 0));
        // Everything after the first space is the argument: "D1 4" gives code "D1" and argument
        // "4". A line without a space leaves the argument empty.
        e.setArgument(line.section(u' ', 1));
    }
    return list;
}

// A random program in the robot language: nested, side-by-side and unbracketed REPEATs, turns,
// directions, missions and the odd negative count, small enough to draw quickly.
inline QString randomProgram(QRandomGenerator &random, int depth = 0, int repeatsBudget = 400)
{
    // Angles outside 0 to 359 are mixed in with the compass names on purpose.
    static const QStringList directions = {"N", "NE", "E", "SSW", "W", "90", "-45", "370"};
    static const QStringList missions = {"ALPHA", "BETA", "GAMMA", "DELTA", "EPSILON", "7"};
    QString text;
    const int items = 1 + random.bounded(5);
    for (int k = 0; k < items; ++k) {
        // Values 6 and 7 fall to the REPEAT branch, so from depth 3 on no REPEAT is drawn and the
        // recursion ends.
        switch (random.bounded(depth < 3 ? 8 : 6)) {
        case 0:
        case 1:
            text += QStringLiteral("FORWARD %1 ").arg(random.bounded(-30, 80));
            break;
        case 2:
            text += QStringLiteral("RIGHT %1 ").arg(random.bounded(0, 200));
            break;
        case 3:
            text += QStringLiteral("LEFT %1 ").arg(random.bounded(0, 200));
            break;
        case 4:
            text += QStringLiteral("DIRECTION %1 ").arg(directions[random.bounded(int(directions.size()))]);
            break;
        case 5:
            text += QStringLiteral("MISSION %1 ").arg(missions[random.bounded(int(missions.size()))]);
            break;
        default: {
            static const int counts[] = {1, 2, 3, 4, 7, -1};
            // The -1 in the last place is in reach for one draw in 20, and is then picked one time
            // in six, so about one REPEAT in 120 is negative.
            int count = counts[random.bounded(random.bounded(20) == 0 ? 6 : 5)];
            if (depth == 0 && random.bounded(6) == 0)
                count = 0;
            // A negative count is budgeted as a single run, which also keeps the divisor below
            // from being negative.
            const int runs = count == 0 ? RepeatsOfZero : std::max(count, 1);
            if (runs > repeatsBudget)
                count = 1;
            // Worked out from count again, since it may just have been set to 1. Bracketed REPEATs
            // divide the budget among their levels: with 400, a count of 7 leaves 57, a 7 inside
            // it leaves 8 and a third leaves 1.
            const int inner = repeatsBudget / std::max(1, count == 0 ? RepeatsOfZero : std::max(count, 1));
            if (random.bounded(8) == 0)  // no brackets: the body runs to the end of the list
                text += QStringLiteral("REPEAT %1 ").arg(count);
            else
                text += QStringLiteral("REPEAT %1 [ %2] ")
                            .arg(count)
                            .arg(randomProgram(random, depth + 1, inner));
        }
        }
    }
    // Only the outermost call ends the program with the star; the nested texts go between
    // brackets.
    return depth == 0 ? text + QStringLiteral("*") : text;
}

// A random list as no checker would write it: levels that cross, closing entries without a
// REPEAT, codes and arguments that are not numbers.
inline CommandList randomList(QRandomGenerator &random)
{
    CommandList list;
    list.CommandCount = 1 + random.bounded(24);
    int repeats = 0;
    for (int i = 1; i <= list.CommandCount; ++i) {
        CommandEntry &e = list.entry(i);
        // Opening and closing entries draw from the same few levels, -1 to 3, so that they pair
        // up, cross or miss each other by chance.
        const int level = random.bounded(-1, 4);
        switch (random.bounded(11)) {
        case 0:
        case 1:
            e.setCode("F");
            e.setArgument(QString::number(random.bounded(-20, 60)));
            break;
        case 2:
            e.setCode(random.bounded(2) ? "L" : "R");
            e.setArgument(QString::number(random.bounded(0, 180)));
            break;
        case 3:
            e.setCode("K");
            e.setArgument(QString::number(random.bounded(-400, 400)));
            break;
        case 4:
            e.setCode("P");
            e.setArgument(QString::number(random.bounded(-1, 7)));
            break;
        case 5:
        case 6:
            // Five such entries at most, as five nested counts of 3 already make 243 passes; later
            // draws become a plain move.
            if (repeats++ < 5) {
                e.setCode(QStringLiteral("D%1").arg(level));
                static const int counts[] = {1, 2, 3, -1};
                // A negative count turns up in one of 16 draws: a quarter of the time all four
                // values are open, otherwise the first three.
                e.setArgument(QString::number(counts[random.bounded(random.bounded(4) == 0 ? 4 : 3)]));
            } else {
                e.setCode("F");
                e.setArgument("3");
            }
            break;
        case 7:
        case 8:
            e.setCode(QStringLiteral("]%1").arg(level));
            e.setArgument("0");
            break;
        case 9:
            e.setCode("12");
            e.setArgument("5");
            break;
        default:
            e.setCode(random.bounded(2) ? "F" : "Dx");
            e.setArgument(random.bounded(2) ? "" : "$A");
            break;
        }
    }
    return list;
}

}  // namespace velt
