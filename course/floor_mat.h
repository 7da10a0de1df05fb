// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"

#include <QPageSize>
#include <QPagedPaintDevice>

#include <optional>

namespace velt {

// How a floor is cut into sheets of paper: the sheets' orientation, how many rows (north to
// south) and columns (west to east), and the part of the floor each sheet shows. All in mm on the
// paper, which is the floor at 1:1 (1 cm of floor is 10 mm of paper).
struct MatPlan {
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int rows = 1;
    int columns = 1;
    QSizeF tile;  // mm of floor on one sheet, the overlap included
    QSizeF step;  // mm from one sheet's floor to the next's: the tile less the overlap

    int pages() const { return rows * columns; }
};

// Around every sheet's print, for printers that cannot print to the edge (mm).
inline constexpr double MatMargin = 10;
// The band at a sheet's foot for its row and column and the scale bar (mm).
inline constexpr double MatLabelBand = 15;
// What neighbouring sheets both show, to glue one over the other (mm).
inline constexpr double MatOverlap = 10;
// More sheets than this are refused: a floor typed ten times too large would take thousands of
// pages (and as many seconds of a frozen window); a plotter's --single page suits a large floor.
inline constexpr int MostSheets = 500;

// "The mat would take 520 sheets of A4, more than 500: ..." for a plan past MostSheets, else empty.
QString TooManySheets(const MatPlan &plan);

// The scale bar: 10 cm of floor, to check that the printer did not scale the sheet.
inline constexpr double ScaleBarLength = 100;

// The sheets of the given paper for a floor, in the orientation that needs fewer of them
// (portrait when both need as many).
MatPlan PlanMat(const Course &course, const QPageSize &paper);

// Draws the mat onto a paged device (a QPdfWriter, a QPrinter): tiled on the plan's sheets, each
// with cut marks where its own part ends, its row and column and a scale bar; or, with no plan,
// on one page of exactly the floor's size. Sets the device's page layout itself; false when the
// device could not be painted on.
bool DrawFloorMat(const Course &course, const std::optional<MatPlan> &plan, QPagedPaintDevice &device);

// The mat as the bytes of a PDF file.
QByteArray FloorMatPdf(const Course &course, const std::optional<MatPlan> &plan);

}  // namespace velt
