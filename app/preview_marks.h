// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "preview_view.h"

#include <QObject>

namespace velt {

class PathRunner;
class Surface;

// The turtle Test shows where the path drawn on the surface stands, with its heading.
TurtleMark TurtleOfPath(const Surface &surface);

// What stands over Test's picture without being drawn into it: the turtle at the end of the path
// with its heading once the drawing is done, and, after a Test that failed, the picture dimmed
// with a line saying that it shows an earlier program, until the picture is drawn or cleared anew.
class PreviewMarks : public QObject {
    Q_OBJECT
public:
    PreviewMarks(PreviewView *view, Surface &surface, PathRunner &runner, QObject *parent = nullptr);

    // Test's drawing has begun on a picture it has just cleared.
    void drawingBegins();
    // The picture was cleared (zoom, grid, a click, New, Open, a resize).
    void cleared();
    // Test found a mistake: a picture still showing a drawing is of another program now.
    void testFailed();

private:
    void showTurtle();

    PreviewView *view_;
    Surface &surface_;
    quint64 drawnAt_ = 0;  // the surface's clearing that the last drawing began with
    bool drawn_ = false;
};

}  // namespace velt
