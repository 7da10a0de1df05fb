// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_check.h"

#include "tobo_robots.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

// Holds a driven path against a course's walls and targets, once as drawn and once as the robot
// drives it. RunAgainstCourse steps the interpreter, whose moves reach CourseSink::move; there
// they become steps, which one CourseCheck per path judges while StoppedByWalls holds the robot
// back. A move's mission is judged after its steps, at the place where they ended. TargetText and
// WallText put the outcome into words.
double cross(const FloorPoint &o, const FloorPoint &a, const FloorPoint &b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double distance(const FloorPoint &a, const FloorPoint &b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Closer than this (cm) is on the wall: a path ending on a wall has touched it.
constexpr double Touch = 1e-9;

// Where along from..to (0..1) the segment first meets the wall, nothing when it does not.
std::optional<double> meets(const FloorPoint &from, const FloorPoint &to, const Wall &wall)
{
    const double length = distance(from, to);
    const double d1 = cross(wall.from, wall.to, from);
    const double d2 = cross(wall.from, wall.to, to);
    const double wallLength = distance(wall.from, wall.to);
    // Each cross product is the wall's length times the point's distance from the wall's line, so
    // Touch is scaled by that length to stay a distance in cm.
    if (std::fabs(d1) <= Touch * wallLength && std::fabs(d2) <= Touch * wallLength) {
        // Along the wall's line: the first point of the overlap.
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        const auto along = [&](const FloorPoint &p) {
            // The projection onto from..to, 0 at from and 1 at to. It divides by the length
            // squared, so the caller must not pass a move of no length.
            return ((p.x - from.x) * dx + (p.y - from.y) * dy) / (length * length);
        };
        const double a = along(wall.from);
        const double b = along(wall.to);
        const double first = std::max(0.0, std::min(a, b));
        // Wall ends at 1.2 and 1.5 lie beyond the move: first is 1.2, more than 1. Ends at -0.5
        // and -0.2 lie behind it: first is 0, more than -0.2.
        if (first > std::min(1.0, std::max(a, b)))
            return std::nullopt;
        return first;
    }
    if ((d1 > 0 && d2 > 0) || (d1 < 0 && d2 < 0))
        return std::nullopt;
    const double e1 = cross(from, to, wall.from);
    const double e2 = cross(from, to, wall.to);
    if ((e1 > Touch * length && e2 > Touch * length) || (e1 < -Touch * length && e2 < -Touch * length))
        return std::nullopt;
    // The ends are not both on one side and not both on the line, so the divisor is not 0 and the
    // share lies in 0..1: d1 = 30 and d2 = -10 give 30 / 40 = 0.75.
    return d1 / (d1 - d2);
}

}  // namespace

std::vector<robots::WallSegment> WallSegmentsOf(const std::vector<Wall> &walls)
{
    std::vector<robots::WallSegment> segments;
    segments.reserve(walls.size());
    for (const Wall &wall : walls)
        segments.push_back({wall.from.x, wall.from.y, wall.to.x, wall.to.y});
    return segments;
}

FloorPoint StoppedByWalls(const FloorPoint &from, const FloorPoint &to,
                          const std::vector<robots::WallSegment> &walls)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    // Also keeps the gap's division by length below from dividing by zero.
    if (length == 0)
        return to;
    const double first = robots::FirstWallMeeting(from.x, from.y, dx, dy, walls);
    if (first > 1)
        return to;
    // The gap is turned into a share of this move. The clamp leaves a robot that is already nearer
    // to the wall than the gap where it stands, instead of moving it backwards.
    const double share = std::max(0.0, first - robots::WallGap / length);
    return {from.x + dx * share, from.y + dy * share};
}

CourseTouchFloor::CourseTouchFloor(const Course &course, const robots::Bumper &bumper)
    : start_(course.start)
    , walls_(WallSegmentsOf(course.walls))
    , bumper_(bumper)
{
}

std::optional<double> CourseTouchFloor::contact(double x, double y, double heading, double limit) const
{
    return contactOnFloor(OnFloor(start_, x, y), heading, limit);
}

std::optional<double> CourseTouchFloor::contactOnFloor(const FloorPoint &at, double heading,
                                                       double limit) const
{
    // heading is relative to the path's north, so the start's heading is added here. The sum is
    // not wrapped: a start of 270 and a heading of 180 are passed as 450.
    return robots::BumperContact({at.x, at.y, start_.heading + heading}, bumper_, walls_, limit);
}

bool CourseTouchFloor::pressedOnFloor(const FloorPoint &at, double heading) const
{
    return robots::BumperPressed({at.x, at.y, start_.heading + heading}, bumper_, walls_);
}

bool CourseOutcome::passed() const
{
    // With no targets all_of is true, so such a course is passed by hitting no wall.
    return !wallHit
        && std::all_of(targets.begin(), targets.end(), [](const TargetOutcome &t) { return t.reached(); });
}

// Keeps a reference to the course, which must outlive the check. The outcomes are laid out in the
// order of the course's targets because mission() pairs the two by index.
CourseCheck::CourseCheck(const Course &course)
    : course_(course)
{
    for (const Target &target : course.targets)
        outcome_.targets.push_back({target.mission, false, 0, target.touching, false});
}

void CourseCheck::move(int entry, const FloorPoint &from, const FloorPoint &to)
{
    // A move of no length must not reach meets, which divides by the squared length.
    if (outcome_.wallHit || distance(from, to) == 0)
        return;
    std::optional<double> first;
    for (const Wall &wall : course_.walls) {
        const auto at = meets(from, to, wall);
        if (at && (!first || *at < *first))
            first = at;
    }
    if (first)
        outcome_.wallHit =
            WallHit{entry, {from.x + (to.x - from.x) * *first, from.y + (to.y - from.y) * *first}};
}

void CourseCheck::mission(int mission, const FloorPoint &at, bool pressed)
{
    for (std::size_t i = 0; i < course_.targets.size(); ++i) {
        const Target &target = course_.targets[i];
        if (target.mission != mission)
            continue;
        TargetOutcome &outcome = outcome_.targets[i];
        // A touching target is missed by a MISSION that ran with the bumper free, however near.
        if (target.touching && outcome.ranAgainstAWall && !pressed)
            continue;
        // Measured from the rim: 12 cm from the centre of a target of radius 10 misses by 2, and 7
        // cm from it by 0.
        const double missedBy = std::max(0.0, distance(at, target.centre) - target.radius);
        // For a touching target the first pressed mission replaces the distance left by earlier
        // ones with the bumper free: a free miss of 1 cm followed by a pressed miss of 4 cm counts
        // as 4.
        const bool first = !outcome.ran || (target.touching && pressed && !outcome.ranAgainstAWall);
        outcome.missedBy = first ? missedBy : std::min(outcome.missedBy, missedBy);
        outcome.ran = true;
        outcome.ranAgainstAWall = outcome.ranAgainstAWall || pressed;
    }
}

CourseSink::CourseSink(const Course &course, const CommandList &list, const RobotPathOptions &options,
                       bool keepSteps)
    : start_(course.start)
    , walls_(WallSegmentsOf(course.walls))
    , floor_(course, RobotOf(options.model).bumper)
    , path_(list, options)
    , preview_(course)
    , robot_(course)
    , robotAt_(course.start.at)
    , keepSteps_(keepSteps)
{
    // robotFloor_ holds a reference to this sink, so a copy of the sink would have a floor that
    // still asks the old one.
    path_.setFloors(&floor_, &robotFloor_);
}

FloorPoint CourseSink::robotOnFloor(const PathPoint &point) const
{
    // Only the displacement since the last step is taken from the unstopped path. If that path
    // stands at 60 cm and the robot was held at 48, a pose at 70 puts the robot at 58.
    const FloorPoint unstopped = onFloor(point);
    const FloorPoint before = onFloor(lastRobot_);
    return {robotAt_.x + unstopped.x - before.x, robotAt_.y + unstopped.y - before.y};
}

std::optional<double> CourseSink::RobotFloor::contact(double x, double y, double heading, double limit) const
{
    return sink_.floor_.contactOnFloor(sink_.robotOnFloor({x, y, heading}), heading, limit);
}

void CourseSink::move(const Move &move)
{
    // robotAt_ and lastRobot_ change only in the loop below, so a contact asked for while path_
    // takes this move is measured from where the previous move left the robot.
    path_.move(move);
    path_.takeSteps(taken_);
    for (RobotPathStep &step : taken_) {
        preview_.move(step.entry, onFloor(lastExact_), onFloor(step.exact));
        // The brick's robot drives its move from where it stands, which a wall may have held back.
        const FloorPoint wanted = robotOnFloor(step.robot);
        // The check gets the end the robot wanted, before the walls shorten the move: the
        // shortened one ends a gap before the wall and would show no hit there.
        robot_.move(step.entry, robotAt_, wanted);
        robotAt_ = StoppedByWalls(robotAt_, wanted, walls_);
        lastExact_ = step.exact;
        lastRobot_ = step.robot;
        if (keepSteps_) {
            const FloorPoint stood = InPathFrame(start_, robotAt_);
            steps_.push_back({step.entry,
                              {stood.x, stood.y, step.robot.heading},
                              step.exact,
                              step.robotPenDown,
                              step.exactPenDown});
        }
    }
    if (move.disc) {
        const FloorPoint exactAt = onFloor(lastExact_);
        preview_.mission(*move.disc, exactAt, floor_.pressedOnFloor(exactAt, lastExact_.heading));
        robot_.mission(*move.disc, robotAt_, floor_.pressedOnFloor(robotAt_, lastRobot_.heading));
    }
}

bool RunAgainstCourse(const CommandList &list, CourseSink &sink, qint64 maxSteps,
                      const std::function<void()> &afterSlice)
{
    const auto run = TracePath(PathGeometry{}, list, sink);
    constexpr qint64 Slice = 1 << 20;
    // The last slice is cut to what is left: 2,500,000 steps run as 1,048,576 twice and then
    // 402,848. A run that finishes on its very last allowed step still returns true, as done() is
    // asked before left.
    for (qint64 left = maxSteps; !run->done(); left -= std::min(left, Slice)) {
        if (left == 0)
            return false;
        run->step(std::min(left, Slice));
        if (afterSlice)
            afterSlice();
    }
    return true;
}

QString TargetText(const TargetOutcome &target)
{
    const QString name = MissionName(target.mission);
    if (!target.ran)
        return QCoreApplication::translate("velt::CourseCheck", "%1 missed: no MISSION %1 ran").arg(name);
    // Comes before the distance because missedBy then stems from missions with the bumper free,
    // which do not count for this target.
    if (target.touching && !target.ranAgainstAWall)
        return QCoreApplication::translate("velt::CourseCheck",
                                           "%1 missed: no MISSION %1 ran with the bumper against a wall")
            .arg(name);
    if (target.reached())
        return QCoreApplication::translate("velt::CourseCheck", "%1 reached").arg(name);
    return QCoreApplication::translate("velt::CourseCheck", "%1 missed by %2 cm")
        .arg(name, QLocale().toString(target.missedBy, 'f', 1));
}

QString WallText(const std::optional<WallHit> &hit, const QString &place)
{
    if (!hit)
        return QCoreApplication::translate("velt::CourseCheck", "no wall hit");
    return QCoreApplication::translate("velt::CourseCheck", "wall hit at %1").arg(place);
}

}  // namespace velt
