// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"

#include "surface.h"

#include <QPoint>

namespace velt {

// Draws the course on the preview's picture around its start point, turned so that the start's
// heading is up, as the path starts facing up: the floor's edge, the targets in the missions'
// colours with their names, the walls. Drawn over the grid; the path drawn after it goes over it.
void DrawCourse(Surface &surface, const Course &course);

// The preview's scale: GridStep pixels a cell of GridUnit decimetres.
double PixelsPerCentimetre(const Surface &surface);

// Where the start point goes (pixels) so that the middle of the floor, as DrawCourse turns it,
// stands in the middle of the surface's area.
QPoint StartShowingFloor(const Surface &surface, const Course &course);

}  // namespace velt
