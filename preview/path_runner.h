// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "path_drawing.h"

#include <QElapsedTimer>
#include <QObject>
#include <QRect>
#include <QTimer>

#include <memory>

namespace velt {

// Draws a PathDrawing from the event loop in slices of about 10 ms, so the window
// repaints and takes input (Escape, menus) between slices.
class PathRunner : public QObject {
    Q_OBJECT
public:
    explicit PathRunner(QObject *parent = nullptr);
    ~PathRunner() override;

    // Stops a drawing still running, then runs the first slice of drawing at once: a short
    // program is finished (and finished() emitted) before start returns.
    void start(std::unique_ptr<PathDrawing> drawing);
    // Ends a running drawing where it is and emits stopped(); nothing happens when none runs.
    void stop();
    bool isRunning() const;

signals:
    // After every slice: forward moves drawn so far and in all.
    void progress(qint64 done, qint64 total);
    // After every slice that painted: the part of the bitmap to show again.
    void changed(QRect rect);
    // The drawing is complete.
    void finished();
    // The drawing was ended before its end, by stop() or because the picture was cleared.
    void stopped();

private:
    void runSlice();

    std::unique_ptr<PathDrawing> drawing_;
    QTimer timer_;
};

}  // namespace velt
