// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// `veltc path`: the path of a program as points. It follows the path interpreter, which lives with
// the preview in a QtGui library, so it runs in the helper veltc-path and veltc itself stays on
// QtCore.

#include "command.h"

namespace veltc {

inline constexpr const char *PathHelper = "veltc-path";

int runPath(const QStringList &args, QTextStream &out, QTextStream &err);

}  // namespace veltc
