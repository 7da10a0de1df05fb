// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"

#include "bumper.h"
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
    // A touching target counts only the missions that ran with the bumper pressed against a wall.
    bool touching = false;
    bool ranAgainstAWall = false;
    bool reached() const { return ran && missedBy == 0 && (!touching || ranAgainstAWall); }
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
    // pressed: the robot's bumper was pressed against a wall there.
    void mission(int mission, const FloorPoint &at, bool pressed);

    const CourseOutcome &outcome() const { return outcome_; }

private:
    const Course &course_;
    CourseOutcome outcome_;
};

// Where a robot that drives from..to stands once the walls have had their say: robots::WallGap
// before the first wall it would cross, as the virtual brick's robot stops; a move along a wall's
// line is not stopped by it.
FloorPoint StoppedByWalls(const FloorPoint &from, const FloorPoint &to,
                          const std::vector<robots::WallSegment> &walls);

// The course's walls as the robots' geometry takes them.
std::vector<robots::WallSegment> WallSegmentsOf(const std::vector<Wall> &walls);

// The course's walls as the floor that a drive until touch meets, for a robot with that bumper:
// asked in the path's frame (cm from the start point, the path starting north), answered on the
// floor through the course's start.
class CourseTouchFloor final : public TouchFloor {
public:
    CourseTouchFloor(const Course &course, const robots::Bumper &bumper);

    std::optional<double> contact(double x, double y, double heading, double limit) const override;
    // The same for a robot standing at a floor point, facing heading in the path's frame.
    std::optional<double> contactOnFloor(const FloorPoint &at, double heading, double limit) const;
    bool pressedOnFloor(const FloorPoint &at, double heading) const;

private:
    StartPose start_;
    std::vector<robots::WallSegment> walls_;
    robots::Bumper bumper_;
};

// The interpreter's moves held against a course twice: as the preview draws the program (its
// exact path in cm) and as the chosen robot drives it (robotpath/), both put on the floor at the
// course's start. The preview's path goes on through a wall; the robot stops at it as the brick's
// does, while its move's time or impulses run out, and drives its next move from there, so that
// its missions run where the brick's robot stands. Each drive until touch ends where the model's
// bumper meets a wall (the preview's path from where it is, the robot's from where the walls left
// it), or at its limit. The robot's steps, so stopped, are kept for a picture when asked for
// (keepSteps).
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
    // Where the robot stands for a pose of its unstopped path: held back by the walls as it was.
    FloorPoint robotOnFloor(const PathPoint &point) const;

    // The robot's floor: asked with the poses of the robot's path, which goes through walls.
    class RobotFloor final : public TouchFloor {
    public:
        explicit RobotFloor(const CourseSink &sink)
            : sink_(sink)
        {
        }
        std::optional<double> contact(double x, double y, double heading, double limit) const override;

    private:
        const CourseSink &sink_;
    };

    StartPose start_;
    std::vector<robots::WallSegment> walls_;
    CourseTouchFloor floor_;
    RobotFloor robotFloor_{*this};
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
