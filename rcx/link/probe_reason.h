// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "probe.h"

#include <QString>

namespace velt::rcx {

// Why no brick could be reached, in one sentence with what to do: the finding of the port that
// came closest to a brick (a brick without firmware or with low batteries, then a tower without
// a brick, a port that stays silent, one that may not be opened, and a missing device last; the
// lower port among equals). A missing device outside /dev is the link of a virtual brick that
// has ended. The "Communicationproblem" box's informative text; its details keep every port.
QString ClosestReason(const ProbeReport &report);

}  // namespace velt::rcx
