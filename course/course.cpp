// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course.h"

#include "word_table.h"

#include <cmath>
#include <numbers>

namespace velt {

// Maps mission numbers to the language's words and back, and points between a program's path frame
// and the floor. MissionName gives an empty string and MissionOfName -1 for what is no mission.
// OnFloor and InPathFrame undo each other for the same start.
QString MissionName(int mission)
{
    if (mission < 0 || mission >= MissionCount)
        return {};
    return QString::fromUtf16(WordAt(FirstMissionWord + mission).word);
}

int MissionOfName(QStringView word)
{
    const int index = FindWord(word, LowestLevel);
    if (index < FirstMissionWord || index >= FirstMissionWord + MissionCount)
        return -1;
    return index - FirstMissionWord;
}

FloorPoint OnFloor(const StartPose &start, double x, double y)
{
    const double turn = start.heading * std::numbers::pi / 180;
    // Facing east (90), the path's (0, 10) lands 10 cm east of the start.
    return {start.at.x + x * std::cos(turn) + y * std::sin(turn),
            start.at.y - x * std::sin(turn) + y * std::cos(turn)};
}

FloorPoint InPathFrame(const StartPose &start, const FloorPoint &point)
{
    const double turn = start.heading * std::numbers::pi / 180;
    const double dx = point.x - start.at.x;
    const double dy = point.y - start.at.y;
    return {dx * std::cos(turn) - dy * std::sin(turn), dx * std::sin(turn) + dy * std::cos(turn)};
}

}  // namespace velt
