// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_runner.h"

#include "brick.h"

#include <QTimer>

namespace velt::brick {

namespace {
constexpr int IntervalMs = 5;
// At full speed, brick milliseconds run per turn of the event loop, so that the pty and the
// commands are still served in between.
constexpr int FastSliceMs = 2000;
}  // namespace

BrickRunner::BrickRunner(Brick &brick, QObject *parent)
    : QObject(parent)
    , brick_(brick)
    , timer_(new QTimer(this))
{
    timer_->setTimerType(Qt::PreciseTimer);
    connect(timer_, &QTimer::timeout, this, &BrickRunner::step);
}

void BrickRunner::start()
{
    clock_.start();
    owed_ = 0;
    timer_->start(IntervalMs);
}

void BrickRunner::stop()
{
    timer_->stop();
}

void BrickRunner::step()
{
    const double realMs = clock_.nsecsElapsed() / 1e6;
    clock_.restart();
    if (speed_ <= 0 && brick_.isBusy()) {
        brick_.advance(FastSliceMs);
        timer_->setInterval(0);
    } else {
        owed_ += realMs * (speed_ > 0 ? speed_ : 1);
        const auto whole = static_cast<qint64>(owed_);
        owed_ -= double(whole);
        brick_.advance(whole);
        timer_->setInterval(IntervalMs);
    }
    emit advanced();
}

}  // namespace velt::brick
