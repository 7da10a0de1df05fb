// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "robot_path.h"

#include "command_list.h"
#include "path_drawing.h"

#include <QPointF>

#include <memory>
#include <vector>

namespace velt {

// One movement command as both paths took it, and whether each drew it (the pen down all the
// way; the pen moves only while the wheels stand).
struct RobotPathStep {
    int entry = 0;  // 1-based
    PathPoint robot;
    PathPoint exact;
    bool robotPenDown = true;
    bool exactPenDown = true;
};

// The robot's path fed by the interpreter's moves: every FORWARD, LEFT, RIGHT and DIRECTION that
// the run makes goes to the robot path with its entry's argument, every PENUP and PENDOWN and
// every REPEAT's loop to its clock (and a program with the pen's commands lowers the pen first).
// A MISSION moves nothing: neither resident program has its subroutine. The steps pile up until
// they are taken.
class RobotPathSink final : public MoveSink {
public:
    RobotPathSink(const CommandList &list, const RobotPathOptions &options);

    void move(const Move &move) override;
    void repetitionBegun(int, bool) override { path_.RepetitionBegun(); }
    void loopLeft(int) override { path_.LoopLeft(); }
    void emptyLoopPassed(int, qint64 repetitions) override { path_.EmptyLoopPassed(repetitions); }

    const RobotPath &path() const { return path_; }
    // The steps made since the last call, in order, into steps (what it held goes). The two
    // buffers change places, so neither grows from nothing again slice after slice.
    void takeSteps(std::vector<RobotPathStep> &steps);

private:
    DecodedCommands commands_;
    RobotPath path_;
    std::vector<RobotPathStep> steps_;
};

// The interpreter's run of a list into the sink, a slice at a time as Test's drawing runs; the
// control flow is Test's, which is also the downloaded task's for every list that can be
// downloaded. The sink must outlive the run.
std::unique_ptr<PathDrawing> TraceRobotPath(const CommandList &list, RobotPathSink &sink);

// Where the robot stands after each of its movement commands, cm east and north of the start:
// what a picture must show of the robot's path. Empty when the run makes more than maxMoves
// forward moves.
std::vector<QPointF> RobotPathPoints(const CommandList &list, const RobotPathOptions &options,
                                     qint64 maxMoves);

}  // namespace velt
