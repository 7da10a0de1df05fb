// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"
#include "command_walker.h"
#include "turtle.h"

#include <QRect>

#include <memory>

namespace velt {

class Surface;

// Runs entries first to last (1-based) of list on the surface from where its turtle stands, all
// at once, each heading turned into sin and cos afresh: the measure the tests hold the sliced
// drawing to, and the step run's one command. True when it met a negative REPEAT count, which
// ends its range; no body runs after that.
bool RunCommands(Surface &surface, const CommandList &list, int first, int last);

// A path being run, a bounded slice at a time, so that the window stays responsive; each move
// goes to a sink. Created by DrawPath (onto a surface) or TracePath (into any sink). The
// finished picture of DrawPath is exactly the one RunCommands draws for the same list.
class PathDrawing {
public:
    ~PathDrawing();
    PathDrawing(const PathDrawing &) = delete;
    PathDrawing &operator=(const PathDrawing &) = delete;

    // Runs at most budget steps (a step is one entry acted on or one repetition of a body begun)
    // and closes the surface's painter. False once the drawing is finished or stopped.
    bool step(qint64 budget);
    // Runs to the end (for the command line and tests).
    void finish();
    // Ends the drawing where it is; step does nothing afterwards.
    void stop();

    bool done() const;      // finished or stopped
    bool finished() const;  // every move was made
    bool stopped() const;   // stop() was called, or the picture was cleared meanwhile

    // Forward moves made so far, and in all (known before the first step; saturates at the
    // largest 64-bit value for programs that could never be drawn anyway).
    qint64 movesDone() const;
    qint64 totalMoves() const;
    // The drawing will meet a negative REPEAT count (error 32), known before the first step.
    bool meetsNegativeRepeat() const;

    // Where the turtle stands now.
    const Turtle &turtle() const;

    // The part of the bitmap painted since the last call (empty when not drawing on a surface).
    QRect takeChangedRect();

private:
    friend std::unique_ptr<PathDrawing> DrawPath(Surface &, const CommandList &);
    friend std::unique_ptr<PathDrawing> TracePath(const PathGeometry &, const CommandList &, MoveSink &);
    struct Program;
    PathDrawing(MoveSink &sink, Surface *surface, const PathGeometry &geometry, const CommandList &list);
    template <class Sink>
    void run(Sink &sink, qint64 budget);

    MoveSink &sink_;
    Surface *const surface_;            // the picture drawn on, when there is one
    std::unique_ptr<Program> program_;  // the list and its walker
    Turtle turtle_;
    CommandWalk walk_;
    bool stopped_ = false;
    quint64 clearCount_ = 0;
    qint64 movesDone_ = 0;
};

// Test's drawing of the compiled program: clears the picture (DrawGrid) and prepares the drawing
// of entries 1 to CommandCount from the start point. The list is copied: the caller may check a
// new program while this one is drawn. Call it only for a list whose text check passed.
std::unique_ptr<PathDrawing> DrawPath(Surface &surface, const CommandList &list);

// The same run into sink, from geometry's start point with heading 0 at its scale; nothing is
// drawn. The sink must outlive the drawing.
std::unique_ptr<PathDrawing> TracePath(const PathGeometry &geometry, const CommandList &list, MoveSink &sink);

}  // namespace velt
