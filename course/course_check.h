// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"

#include "checker.h"
#include "robot_path_sink.h"

#include <functional>
#include <optional>
#include <vector>

namespace velt {

// How near a path's missions of one name came to their target.
struct TargetOutcome {
    int mission = 0;
    bool ran = false;     // a MISSION of that name ran at all
    double missedBy = 0;  // cm from the target's rim to the nearest of those missions; 0 when within
    bool reached() const { return ran && missedBy == 0; }
};

// The first place where a path crosses or touches a wall, and the command that drove it there.
struct WallHit {
    int entry = 0;  // 1-based
    FloorPoint at;
};

struct CourseOutcome {
    std::vector<TargetOutcome> targets;  // in the course's order
    std::optional<WallHit> wallHit;
    bool passed() const;
};

// One path held against a course as it is driven: moves and missions on the floor, in the order
// they run. The path goes on past a wall; only the first hit is kept.
class CourseCheck {
public:
    explicit CourseCheck(const Course &course);

    void move(int entry, const FloorPoint &from, const FloorPoint &to);
    void mission(int mission, const FloorPoint &at);

    const CourseOutcome &outcome() const { return outcome_; }

private:
    const Course &course_;
    CourseOutcome outcome_;
};

// Where a robot that drives from..to stands once the walls have had their say: robots::WallGap
// before the first wall it would cross, as the virtual brick's robot stops; a move along a wall's
// line is not stopped by it.
FloorPoint StoppedByWalls(const FloorPoint &from, const FloorPoint &to, const std::vector<Wall> &walls);

// The interpreter's moves held against a course twice: as the preview draws the program (its
// exact path in cm) and as the chosen robot drives it (robotpath/), both put on the floor at the
// course's start. The preview's path goes on through a wall; the robot stops at it as the brick's
// does, while its move's time or impulses run out, and drives its next move from there, so that
// its missions run where the brick's robot stands. The robot's steps, so stopped, are kept for a
// picture when asked for (keepSteps).
class CourseSink final : public MoveSink {
public:
    CourseSink(const Course &course, const CommandList &list, const RobotPathOptions &options,
               bool keepSteps = false);

    void move(const Move &move) override;
    // The robot's time counts the resident program's loop instructions too.
    void repetitionBegun(int entry, bool first) override { path_.repetitionBegun(entry, first); }
    void loopLeft(int entry) override { path_.loopLeft(entry); }
    void emptyLoopPassed(int entry, qint64 repetitions) override
    {
        path_.emptyLoopPassed(entry, repetitions);
    }

    const CourseOutcome &preview() const { return preview_.outcome(); }
    const CourseOutcome &robot() const { return robot_.outcome(); }
    const RobotPath &robotPath() const { return path_.path(); }
    std::vector<RobotPathStep> takeSteps() { return std::exchange(steps_, {}); }

private:
    FloorPoint onFloor(const PathPoint &point) const { return OnFloor(start_, point.x, point.y); }

    StartPose start_;
    std::vector<Wall> walls_;
    RobotPathSink path_;
    CourseCheck preview_;
    CourseCheck robot_;
    PathPoint lastExact_;
    PathPoint lastRobot_;
    FloorPoint robotAt_;  // where the robot stands on the floor, held back by the walls
    bool keepSteps_;
    std::vector<RobotPathStep> steps_;
    std::vector<RobotPathStep> taken_;  // the last move's steps, its buffer kept between moves
};

// Runs a checked list into the sink for at most maxSteps steps of the interpreter (an entry acted
// on, a repetition begun); false when the path was longer than that and the outcome is partial.
// afterSlice, when given, runs after every slice of about a million steps (to take the steps).
bool RunAgainstCourse(const CommandList &list, CourseSink &sink, qint64 maxSteps,
                      const std::function<void()> &afterSlice = {});

// Enough for any classroom program, reached within seconds: three nested REPEAT 32767 would
// otherwise run for days.
inline constexpr qint64 CourseStepLimit = 1'000'000'000;

// "ALPHA reached", "ALPHA missed by 12.3 cm", "ALPHA missed: no MISSION ALPHA ran".
QString TargetText(const TargetOutcome &target);

// "wall hit at 3:1 FORWARD 100" for the first wall hit, with the place of its command in the
// checked text (CommandPlaceText); "no wall hit".
QString WallText(const std::optional<WallHit> &hit, const QString &place);

}  // namespace velt
