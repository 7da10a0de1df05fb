// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "step_run.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

namespace velt {

// How fast a step run goes: as fast as the robot drives each command, a multiple of that, or one
// command per refresh of the screen.
enum class StepSpeed { Robot, Twice, FiveTimes, TenTimes, Screen };

// Runs a StepRun from the event loop: each command is drawn when it begins and stays the current
// one for as long as the robot takes for it at the chosen speed (at least one frame, so that every
// command is seen). Can be paused, stepped by hand, continued and stopped.
class StepRunner : public QObject {
    Q_OBJECT
public:
    // The robot's time in milliseconds for the command that the run has just run, asked once per
    // command in the order they run (the robot's heading depends on the commands before).
    using RobotTime = std::function<double(const StepRun &)>;

    explicit StepRunner(QObject *parent = nullptr);
    ~StepRunner() override;

    // Stops a run still on, then runs the first command at once; paused, the run waits there for
    // stepOnce or resume.
    void start(std::unique_ptr<StepRun> run, RobotTime robotTime, bool startPaused = false);
    void pause();
    void resume();
    // The next command at once; a running run pauses there.
    void stepOnce();
    // Ends the run where it is, the picture as it stands; stopped() follows.
    void stop();

    bool isOn() const { return run_ != nullptr; }
    bool isPaused() const { return run_ && paused_; }
    const StepRun *run() const { return run_.get(); }

    void setSpeed(StepSpeed speed);
    StepSpeed speed() const { return speed_; }
    // A frame of the screen, in milliseconds: the shortest time a command stays current.
    void setFrameMilliseconds(double milliseconds);
    double frameMilliseconds() const { return frameMilliseconds_; }
    // How long the current command stays current at the chosen speed.
    double currentMilliseconds() const { return currentMilliseconds_; }

signals:
    // A command was run: the run's entry, repeats and turtle tell which and where.
    void stepped();
    // The part of the bitmap painted by the step.
    void changed(QRect rect);
    void paused();
    void resumed();
    // The last command's time is over.
    void finished();
    // Ended early: by stop(), or because the picture was cleared.
    void stopped();

private:
    void advance();
    bool runOneStep();
    void scheduleNext();
    void end(bool complete);

    std::unique_ptr<StepRun> run_;
    RobotTime robotTime_;
    QTimer timer_;
    QElapsedTimer clock_;
    double due_ = 0;  // milliseconds on clock_ when the current command's time is over
    double currentMilliseconds_ = 0;
    bool paused_ = false;
    StepSpeed speed_ = StepSpeed::Robot;
    double frameMilliseconds_ = 1000.0 / 60;
};

}  // namespace velt
