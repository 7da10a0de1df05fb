// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "floor_path.h"

#include "bumper.h"
#include "command_list.h"
#include "turtle.h"

#include <QString>

#include <memory>
#include <vector>

namespace velt {

// Cells of this many pixels per decimetre make the preview's whole-pixel moves exact to a
// thousandth of a centimetre, so the traced path is the program's own, not its picture's. No
// picture is made at that scale: the moves go straight into the path.
inline constexpr int FineGridStep = 10000;

// More moves than this are not traced: the overlay is for comparing, and a nested REPEAT 0 of
// many million moves would only paint the same loop again.
inline constexpr qint64 MostTracedMoves = 100000;

// The path Test draws for a compiled list, in floor centimetres from the start point (heading 0
// is north). The preview's own interpreter runs the list at gridStep pixels a decimetre, so the
// semantics (REPEAT 0, a negative count ending its range, a REPEAT without its bracket) are
// Test's; with gridStep 22 the points are those of Test's picture at start-up, divided back into
// centimetres.
// Its drives until touch end where the floor given presses the bumper (none: at their limits).
PreviewPath TracePreviewPath(const CommandList &list, int gridStep = FineGridStep,
                             qint64 mostMoves = MostTracedMoves,
                             std::shared_ptr<const TouchFloor> floor = nullptr);

// The brick's floor, its walls in the floor's own cm (the start at the origin, north up), as the
// floor of a robot with that bumper.
std::shared_ptr<const TouchFloor> WallsAsFloor(std::vector<robots::WallSegment> walls,
                                               const robots::Bumper &bumper);

// A program file for the overlay: read, checked, traced. On failure path is empty and error says
// why, as the pupil should read it ("FILE:LINE:COLUMN: Error : ..." for a program error).
struct PreviewFile {
    PreviewPath path;
    QString error;
};
PreviewFile LoadPreviewFile(const QString &filePath, std::shared_ptr<const TouchFloor> floor = nullptr);

}  // namespace velt
