// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_list.h"
#include "turtle.h"

#include <QLineF>

#include <optional>

namespace velt {

// What a step run shows while a command's time runs: the turtle part of the way from where the
// command began to where it ends, and the part of a FORWARD's line already driven.
struct GlideFrame {
    Turtle turtle;
    std::optional<QLineF> drivenLine;  // pixels; only while a FORWARD draws
};

// The frame at progress 0..1 (clamped) of a command of this kind that took the turtle from
// `from` to `to`: a FORWARD moves along its line, LEFT and RIGHT turn through their whole angle
// (a LEFT 360 turns once round), a DIRECTION turns the shorter way to its heading; a MISSION and
// everything else shows the end at once.
GlideFrame GlideAt(CommandKind kind, const Turtle &from, const Turtle &to, double progress);

}  // namespace velt
