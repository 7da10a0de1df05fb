// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "trace.h"

#include <cmath>

namespace velt::brick {

namespace {
QString seconds(qint64 ms)
{
    return QStringLiteral("%1 s").arg(ms / 1000.0, 8, 'f', 3);
}

// Makes room for one more, a tenth of the capacity at a time, so that dropping stays cheap.
template <class T>
void dropOldest(QList<T> &list, qsizetype capacity)
{
    if (list.size() >= capacity)
        list.remove(0, list.size() - capacity + capacity / 10);
}

// Whether c lies ahead of b on the line from a through b, all three with one heading: the robot
// drove straight on, and b marks no corner.
bool goesStraightOn(const Pose &a, const Pose &b, const Pose &c)
{
    if (a.heading != b.heading || b.heading != c.heading)
        return false;
    const double abx = b.x - a.x, aby = b.y - a.y;
    const double bcx = c.x - b.x, bcy = c.y - b.y;
    const double cross = abx * bcy - aby * bcx;
    const double dot = abx * bcx + aby * bcy;
    // The sine of the angle between the two legs: rounding only, never a real corner.
    constexpr double Tolerance = 1e-6;
    return dot > 0
        && std::abs(cross) <= Tolerance * std::sqrt((abx * abx + aby * aby) * (bcx * bcx + bcy * bcy));
}
}  // namespace

QString kindName(TraceEvent::Kind kind)
{
    switch (kind) {
    case TraceEvent::Kind::Motor:
        return QStringLiteral("motor");
    case TraceEvent::Kind::Sound:
        return QStringLiteral("sound");
    case TraceEvent::Kind::Task:
        return QStringLiteral("task");
    case TraceEvent::Kind::Program:
        return QStringLiteral("program");
    case TraceEvent::Kind::Download:
        return QStringLiteral("download");
    case TraceEvent::Kind::Message:
        return QStringLiteral("message");
    case TraceEvent::Kind::Fault:
        return QStringLiteral("fault");
    case TraceEvent::Kind::Command:
        return QStringLiteral("command");
    }
    return {};
}

QString formatEvent(const TraceEvent &event)
{
    return QStringLiteral("%1  %2  %3").arg(seconds(event.time), kindName(event.kind), event.text);
}

QString formatPathPoint(const PathPoint &point)
{
    return QStringLiteral("%1  path  x %2 cm  y %3 cm  heading %4%5")
        .arg(seconds(point.time))
        .arg(point.pose.x, 0, 'f', 1)
        .arg(point.pose.y, 0, 'f', 1)
        .arg(point.pose.heading, 0, 'f', 1)
        .arg(point.penDown ? QString() : QStringLiteral("  pen up"));
}

QList<TraceEvent> Trace::events(TraceEvent::Kind kind) const
{
    QList<TraceEvent> matching;
    for (const TraceEvent &event : events_) {
        if (event.kind == kind)
            matching << event;
    }
    return matching;
}

void Trace::addEvent(qint64 time, TraceEvent::Kind kind, const QString &text)
{
    dropOldest(events_, EventCapacity);
    events_.append({time, kind, text});
    ++eventsAdded_;
    if (onEvent)
        onEvent(events_.last());
}

void Trace::addPathPoint(qint64 time, const Pose &pose, bool penDown)
{
    if (!path_.isEmpty()) {
        const Pose &last = path_.last().pose;
        if (last.x == pose.x && last.y == pose.y && last.heading == pose.heading) {
            stoppedAtLast_ = true;
            return;
        }
    }
    if (path_.size() >= 2 && !stoppedAtLast_ && path_.last().penDown == penDown
        && goesStraightOn(path_[path_.size() - 2].pose, path_.last().pose, pose)) {
        path_.last() = {time, pose, penDown};
    } else {
        dropOldest(path_, PathCapacity);
        path_.append({time, pose, penDown});
        ++pathPointsAdded_;
    }
    stoppedAtLast_ = false;
    if (onPathPoint)
        onPathPoint(path_.last());
}

}  // namespace velt::brick
