// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_runner.h"

namespace velt {

namespace {
// Steps between looks at the clock: at most a few milliseconds of drawing, even when every step
// rasterises a wide line or a disc.
constexpr qint64 StepsBetweenClockChecks = 1024;
// A slice of drawing between two turns of the event loop, in milliseconds.
constexpr int SliceMilliseconds = 10;
}  // namespace

PathRunner::PathRunner(QObject *parent)
    : QObject(parent)
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &PathRunner::runSlice);
}

PathRunner::~PathRunner() = default;

void PathRunner::start(std::unique_ptr<PathDrawing> drawing)
{
    stop();
    drawing_ = std::move(drawing);
    if (!drawing_)
        return;
    runSlice();
    if (drawing_)
        timer_.start();
}

void PathRunner::stop()
{
    timer_.stop();
    if (!drawing_)
        return;
    drawing_->stop();
    const QRect rect = drawing_->takeChangedRect();
    drawing_.reset();
    if (!rect.isEmpty())
        emit changed(rect);
    emit stopped();
}

bool PathRunner::isRunning() const
{
    return drawing_ != nullptr;
}

void PathRunner::runSlice()
{
    QElapsedTimer clock;
    clock.start();
    while (drawing_->step(StepsBetweenClockChecks) && !clock.hasExpired(SliceMilliseconds)) {
    }
    const QRect rect = drawing_->takeChangedRect();
    const qint64 done = drawing_->movesDone();
    const qint64 total = drawing_->totalMoves();
    const bool complete = drawing_->finished();
    const bool ended = drawing_->done();
    // A receiver may start a new drawing or stop this one; nothing below touches drawing_ after
    // the signals unless it is still the same and still running.
    if (ended) {
        timer_.stop();
        drawing_.reset();
    }
    if (!rect.isEmpty())
        emit changed(rect);
    emit progress(done, total);
    if (ended)
        emit complete ? finished() : stopped();
}

}  // namespace velt
