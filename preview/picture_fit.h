// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"

#include <QPoint>
#include <QPointF>
#include <QSize>

#include <optional>
#include <vector>

namespace velt {

// One of the views the window offers: the grid's cell in decimetres (1, 10, 100; the grid
// dialog), the cells across (5 to 30 in steps of 5; the zoom) and the start point in pixels (a
// click on the picture).
struct PictureView {
    int gridUnit = 1;
    int cellsAcross = 10;
    QPoint start;
    // The whole path lies in the area; else even the smallest scale shows only its middle.
    bool whole = true;
};

// More forward moves than this are not traced for a fit, at each of the 18 scales.
inline constexpr qint64 MostMovesToFit = 2'000'000;

// The view of the largest scale offered in which the path that Test draws of the list, and the
// points given in cm east and north of the start (the robot's path), lie wholly inside an area of
// this size, with room for the pen, the mission discs and the start marker; its start point in
// the middle of the path's extent, on a grid crossing where the path fits from there too. The
// path is traced at each scale as the preview draws it, rounding included. Nothing when the list
// makes more than MostMovesToFit forward moves.
std::optional<PictureView> FitPicture(const CommandList &list, const std::vector<QPointF> &centimetres,
                                      QSize area);

}  // namespace velt
