// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// What the virtual brick did, for tests, the brick window and velt-brick's output: the robot's
// path on the floor and the events (motors, sounds, tasks, downloads) on the brick's clock.

#include "robot.h"

#include <QList>
#include <QString>

#include <functional>

namespace velt::brick {

struct PathPoint {
    qint64 time = 0;  // ms on the brick's clock
    Pose pose;
    bool penDown = true;  // the pen drew on the way here from the point before
};

struct TraceEvent {
    enum class Kind {
        Motor,     // an output changed: text like "A on fwd 3, C on rev 3"
        Sound,     // text: the sound's number and name
        Task,      // a task started or ended
        Program,   // a program started or ended, the brick was switched off or on
        Download,  // a piece was stored or deleted, a download was refused
        Message,   // an infrared message that a program sent
        Fault,     // a fault of the running program (unknown instruction, bad jump, nested call)
        Command,   // a request that the brick does not know
    };
    qint64 time = 0;  // ms on the brick's clock
    Kind kind = Kind::Program;
    QString text;
};

QString kindName(TraceEvent::Kind kind);

// "12.345 s  motor  A on fwd 3"
QString formatEvent(const TraceEvent &event);
// "12.345 s  path  x 10.0 cm  y 0.0 cm  heading 90.0", and "  pen up" after it for a point reached
// with the pen up.
QString formatPathPoint(const PathPoint &point);

// Both the path and the events are bounded, so that a brick can run for hours: a task that plays a
// sound in a tight loop adds millions of events a minute at full speed.
class Trace {
public:
    // The most recent events kept (a few hundred bytes each).
    static constexpr qsizetype EventCapacity = 10000;
    // The most recent path points kept (32 bytes each). Points on one straight line are merged, so
    // only a robot that keeps turning for hours reaches it.
    static constexpr qsizetype PathCapacity = 100000;

    const QList<PathPoint> &path() const { return path_; }
    const QList<TraceEvent> &events() const { return events_; }
    QList<TraceEvent> events(TraceEvent::Kind kind) const;
    // Counted since the start, kept or not: the owner of a view takes what came since it last
    // looked. A merge changes the last point and counts as no new point.
    qint64 eventsAdded() const { return eventsAdded_; }
    qint64 pathPointsAdded() const { return pathPointsAdded_; }

    void addEvent(qint64 time, TraceEvent::Kind kind, const QString &text);
    // Adds the point, reached with the pen down or up, unless the robot stands where the last
    // point has it. A point that goes on straight ahead from the last two (the same heading, the
    // same line, the same sense, the pen as it was) takes the last one's place instead, unless the
    // robot stopped there: a stop is kept, since what drove each move is read from where the
    // robot stood when its motors went off.
    void addPathPoint(qint64 time, const Pose &pose, bool penDown);

    // Called for every new event and path point, as they happen.
    std::function<void(const TraceEvent &)> onEvent;
    std::function<void(const PathPoint &)> onPathPoint;

private:
    QList<PathPoint> path_;
    QList<TraceEvent> events_;
    qint64 eventsAdded_ = 0;
    qint64 pathPointsAdded_ = 0;
    bool stoppedAtLast_ = false;  // the motors changed while the robot stood at the last point
};

}  // namespace velt::brick
