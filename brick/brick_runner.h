// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// Drives a brick's clock from the computer's: in real time, N times faster, or (speed 0) as
// fast as the machine can while something happens on the brick and in real time while it idles.

#include <QElapsedTimer>
#include <QObject>

class QTimer;

namespace velt::brick {

class Brick;

class BrickRunner : public QObject {
    Q_OBJECT
public:
    explicit BrickRunner(Brick &brick, QObject *parent = nullptr);

    // 1 = real time; N > 1 faster; 0 = as fast as possible.
    void setSpeed(double speed) { speed_ = speed; }
    double speed() const { return speed_; }

    void start();
    void stop();

signals:
    // After every advance of the brick's clock, for views and printers.
    void advanced();

private:
    void step();

    Brick &brick_;
    QTimer *timer_;
    QElapsedTimer clock_;
    double speed_ = 1;
    double owed_ = 0;  // brick milliseconds due but not yet run, below one
};

}  // namespace velt::brick
