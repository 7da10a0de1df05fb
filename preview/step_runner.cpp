// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "step_runner.h"

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

double speedFactor(StepSpeed speed)
{
    switch (speed) {
    case StepSpeed::Robot:
        return 1;
    case StepSpeed::Twice:
        return 2;
    case StepSpeed::FiveTimes:
        return 5;
    case StepSpeed::TenTimes:
        return 10;
    case StepSpeed::Screen:
        break;
    }
    return 0;
}

}  // namespace

StepRunner::StepRunner(QObject *parent)
    : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &StepRunner::advance);
}

StepRunner::~StepRunner() = default;

void StepRunner::start(std::unique_ptr<StepRun> run, RobotTime robotTime, bool startPaused)
{
    stop();
    run_ = std::move(run);
    robotTime_ = std::move(robotTime);
    paused_ = startPaused;
    clock_.start();
    due_ = 0;
    if (!runOneStep())
        return;
    if (!startPaused)
        scheduleNext();
}

void StepRunner::pause()
{
    if (!run_ || paused_)
        return;
    timer_.stop();
    paused_ = true;
    emit paused();
}

void StepRunner::resume()
{
    if (!run_ || !paused_)
        return;
    paused_ = false;
    // The current command gets its whole time again from now.
    due_ = double(clock_.elapsed());
    scheduleNext();
    emit resumed();
}

void StepRunner::stepOnce()
{
    if (!run_)
        return;
    const bool wasRunning = !paused_;
    timer_.stop();
    paused_ = true;
    due_ = double(clock_.elapsed());
    if (runOneStep() && wasRunning)
        emit paused();
}

void StepRunner::stop()
{
    if (run_)
        end(false);
}

void StepRunner::setSpeed(StepSpeed speed)
{
    speed_ = speed;
}

void StepRunner::setFrameMilliseconds(double milliseconds)
{
    frameMilliseconds_ = std::max(1.0, milliseconds);
}

void StepRunner::advance()
{
    if (run_ && runOneStep())
        scheduleNext();
}

// Runs the next command and works out how long it stays current. False when the run ended:
// the last command's time was over, or the picture was cleared.
bool StepRunner::runOneStep()
{
    if (!run_->step()) {
        end(!run_->cleared());
        return false;
    }
    const double robot = robotTime_ ? robotTime_(*run_) : 0;
    const double factor = speedFactor(speed_);
    currentMilliseconds_ = factor == 0 ? frameMilliseconds_ : std::max(frameMilliseconds_, robot / factor);
    const QRect rect = run_->takeChangedRect();
    if (!rect.isEmpty())
        emit changed(rect);
    emit stepped();
    return run_ != nullptr;
}

void StepRunner::scheduleNext()
{
    // Deadlines add up from the planned times, not from when the timer fired, so that the run
    // keeps the robot's pace over many commands.
    due_ += currentMilliseconds_;
    timer_.start(std::max(0, int(std::ceil(due_ - double(clock_.elapsed())))));
}

void StepRunner::end(bool complete)
{
    timer_.stop();
    run_.reset();
    if (complete)
        emit finished();
    else
        emit stopped();
}

}  // namespace velt
