// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "preview_marks.h"

#include "path_runner.h"
#include "preview_view.h"
#include "surface.h"

#include <QCoreApplication>

namespace velt {

PreviewMarks::PreviewMarks(PreviewView *view, Surface &surface, PathRunner &runner, QObject *parent)
    : QObject(parent)
    , view_(view)
    , surface_(surface)
{
    connect(&runner, &PathRunner::finished, this, &PreviewMarks::showTurtle);
}

void PreviewMarks::drawingBegins()
{
    // Remembers which clearing this drawing belongs to. Both testFailed and showTurtle compare it
    // with the surface's present count, so a clearing that was not reported through cleared() is
    // noticed too.
    drawnAt_ = surface_.clearCount();
    drawn_ = true;
    view_->setStaleLine({});
    view_->setTurtles({});
}

void PreviewMarks::cleared()
{
    drawn_ = false;
    view_->setStaleLine({});
    view_->setTurtles({});
}

void PreviewMarks::testFailed()
{
    if (drawn_ && surface_.clearCount() == drawnAt_)
        view_->setStaleLine(QCoreApplication::translate(
            "PreviewMarks", "Not the program in the editor: Test found a mistake."));
}

TurtleMark TurtleOfPath(const Surface &surface)
{
    const Turtle &turtle = surface.turtle();
    // The half side is doubled to the full side that TurtleMark wants: 5 gives 10. The empty last
    // value leaves the tint invalid, which keeps the marker's own colours.
    return {QPointF(turtle.PosX, turtle.PosY), turtle.Heading, 2 * surface.StartMarkerHalfSide(), {}};
}

void PreviewMarks::showTurtle()
{
    // The runner may finish after the picture was cleared; a turtle would then stand at the end of
    // no path.
    if (!drawn_ || surface_.clearCount() != drawnAt_)
        return;
    view_->setTurtles({TurtleOfPath(surface_)});
}

}  // namespace velt
