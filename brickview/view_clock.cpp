// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "view_clock.h"

#include "brick.h"

#include <algorithm>
#include <cmath>

namespace velt {

// Turns the window's timer ticks into brick time. Each tick takes the wall time since the last
// one, capped at LongestFrame, and elapse scales it by the speed and runs whole milliseconds on
// the brick. start restarts the wall clock, so stopped time is not run.
ViewClock::ViewClock(brick::Brick &brick, QObject *parent)
    : QObject(parent)
    , brick_(brick)
{
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(FrameMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &ViewClock::frame);
}

void ViewClock::setSpeed(int factor)
{
    if (factor < 1 || factor == speed_)
        return;
    speed_ = factor;
    emit speedChanged(factor);
}

void ViewClock::start()
{
    wall_.start();
    timer_.start();
}

void ViewClock::stop()
{
    timer_.stop();
}

void ViewClock::frame()
{
    const double wall = wall_.nsecsElapsed() / 1e6;
    wall_.restart();
    elapse(std::min(wall, LongestFrame));
}

void ViewClock::elapse(double wallMilliseconds)
{
    if (wallMilliseconds > 0) {
        owed_ += wallMilliseconds * speed_;
        // With 0.5 owed, 16.7 ms at speed 1 make 17.2: 17 run, 0.2 stays.
        const double whole = std::floor(owed_);
        owed_ -= whole;
        const auto milliseconds = static_cast<qint64>(whole);
        brick_.advance(milliseconds);
        accounted_ += milliseconds;
    }
    emit advanced();
}

}  // namespace velt
