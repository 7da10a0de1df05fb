#include "trace.h"

namespace velt::brick {

namespace {
QString seconds(qint64 ms) { return QStringLiteral("%1 s").arg(ms / 1000.0, 8, 'f', 3); }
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
    return QStringLiteral("%1  path  x %2 cm  y %3 cm  heading %4")
        .arg(seconds(point.time))
        .arg(point.pose.x, 0, 'f', 1)
        .arg(point.pose.y, 0, 'f', 1)
        .arg(point.pose.heading, 0, 'f', 1);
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
    events_.append({time, kind, text});
    if (onEvent)
        onEvent(events_.last());
}

void Trace::addPathPoint(qint64 time, const Pose &pose)
{
    if (!path_.isEmpty()) {
        const Pose &last = path_.last().pose;
        if (last.x == pose.x && last.y == pose.y && last.heading == pose.heading)
            return;
    }
    path_.append({time, pose});
    if (onPathPoint)
        onPathPoint(path_.last());
}

}  // namespace velt::brick
