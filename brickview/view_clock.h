// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace velt::brick {
class Brick;
}

namespace velt {

// Runs the brick's clock from the window's timer, in the user-interface thread: every frame the
// wall time since the last frame, times the speed, is run on the brick, and the window then shows
// the brick as it is at its new time. So the view can never lag behind the brick: they are
// advanced together. The accounting is kept so that it can be checked against the brick's clock.
class ViewClock : public QObject {
    Q_OBJECT
public:
    // Speeds the window offers: real time and faster.
    static constexpr int Speeds[] = {1, 2, 5, 10};
    static constexpr int FrameMilliseconds = 16;
    // A frame that comes later than this (the computer was suspended or a debugger held it) runs
    // only this much wall time, so the brick pauses with the computer instead of leaping ahead.
    static constexpr double LongestFrame = 250;

    explicit ViewClock(brick::Brick &brick, QObject *parent = nullptr);

    void setSpeed(int factor);
    int speed() const { return speed_; }

    void start();
    void stop();
    bool isRunning() const { return timer_.isActive(); }

    // Runs wallMilliseconds of the computer's time on the brick at the current speed; the
    // fractions of a brick millisecond are carried to the next call. Emits advanced().
    void elapse(double wallMilliseconds);

    // Brick milliseconds run by this clock so far.
    qint64 accountedMilliseconds() const { return accounted_; }

signals:
    void advanced();
    void speedChanged(int factor);

private:
    void frame();

    brick::Brick &brick_;
    QTimer timer_;
    QElapsedTimer wall_;
    int speed_ = 1;
    double owed_ = 0;  // brick milliseconds due but not yet run, below one
    qint64 accounted_ = 0;
};

}  // namespace velt
