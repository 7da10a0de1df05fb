// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "robot_path_sink.h"

#include <algorithm>

namespace velt {

namespace {

// Runs a command list through the interpreter and feeds its moves to the robot path, which yields
// a step for each movement command carried out. The constructor readies the path before the first
// move: the pen at the start if the list uses it, then the call places. After that move() queues
// steps and takeSteps() hands them over; RobotPathPoints does all of this in one go and keeps just
// the robot's positions.
std::vector<QString> CallPlaces(const CommandList &list)
{
    std::vector<QString> places(std::max(list.CommandCount, 0) + 1);
    for (int entry = 1; entry <= list.CommandCount; ++entry) {
        if (list.entry(entry).call != 0)
            places[entry] = QStringLiteral("%1:%2").arg(list.entry(entry).line).arg(list.entry(entry).column)
                          + CallsOf(list, entry);
    }
    return places;
}

}  // namespace

RobotPathSink::RobotPathSink(const CommandList &list, const RobotPathOptions &options)
    : commands_(list)
    , path_(options)
{
    if (UsesPen(commands_))
        path_.PenAtStart();
    path_.namePlaces(CallPlaces(list));
}

void RobotPathSink::move(const Move &move)
{
    const Command &command = commands_.at(move.entry);
    if (IsPen(command)) {
        // A pen command queues no step of its own; later steps carry the new pen state.
        path_.Pen(command.kind == CommandKind::PenDown);
        return;
    }
    if (!command.argument)
        return;
    const qint32 argument = *command.argument;
    switch (command.kind) {
    case CommandKind::Forward:
        path_.Forward(move.entry, argument);
        break;
    case CommandKind::Left:
        path_.Left(move.entry, argument);
        break;
    case CommandKind::Right:
        path_.Right(move.entry, argument);
        break;
    case CommandKind::Direction:
        path_.Direction(move.entry, argument);
        break;
    // Returns instead of breaking, so that no step is queued.
    case CommandKind::Mission:
        path_.Mission();
        return;
    default:
        return;
    }
    steps_.push_back({move.entry, path_.robot(), path_.exact(), path_.robotPenDown(), path_.exactPenDown()});
}

void RobotPathSink::takeSteps(std::vector<RobotPathStep> &steps)
{
    steps.clear();
    steps.swap(steps_);
}

std::unique_ptr<PathDrawing> TraceRobotPath(const CommandList &list, RobotPathSink &sink)
{
    // The robot path takes only the entries and arguments of the moves, not the turtle's pixels.
    return TracePath(PathGeometry{}, list, sink);
}

std::vector<QPointF> RobotPathPoints(const CommandList &list, const RobotPathOptions &options,
                                     qint64 maxMoves)
{
    RobotPathSink sink(list, options);
    const std::unique_ptr<PathDrawing> run = TraceRobotPath(list, sink);
    // Checked before finish(), so that a run over the limit is not carried to its end.
    if (run->totalMoves() > maxMoves)
        return {};
    run->finish();
    std::vector<RobotPathStep> steps;
    sink.takeSteps(steps);
    std::vector<QPointF> points;
    for (const RobotPathStep &step : steps)
        points.emplace_back(step.robot.x, step.robot.y);
    return points;
}

}  // namespace velt
