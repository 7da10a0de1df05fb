// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_summary.h"

#include "path_drawing.h"
#include "turtle.h"

#include <cmath>

namespace velt {

namespace {

// Adds up the forward moves, and those with the pen up; the turns only turn.
class LengthSink final : public MoveSink {
public:
    void move(const Move &move) override
    {
        if (!move.forward)
            return;
        const double length = std::hypot(move.to.PosX - move.from.PosX, move.to.PosY - move.from.PosY);
        centimetres += length;
        if (!move.to.PenDown)
            penUpCentimetres += length;
    }
    double centimetres = 0;
    double penUpCentimetres = 0;
};

}  // namespace

PathSummary SummarisePath(const CommandList &list)
{
    // One pixel a centimetre: cells of 10 pixels that are 1 dm each.
    PathGeometry geometry;
    geometry.gridStep = 10;
    geometry.gridUnit = 1;
    LengthSink sink;
    const std::unique_ptr<PathDrawing> drawing = TracePath(geometry, list, sink);
    PathSummary summary;
    summary.moves = drawing->totalMoves();
    if (summary.moves > MostSummarisedMoves)
        return summary;
    drawing->finish();
    summary.followed = true;
    summary.centimetres = sink.centimetres;
    summary.penUpCentimetres = sink.penUpCentimetres;
    const Turtle &end = drawing->turtle();
    summary.endFromStart = std::hypot(end.PosX - geometry.startX, end.PosY - geometry.startY);
    return summary;
}

}  // namespace velt
