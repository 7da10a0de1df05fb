// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// `veltc mat`: the floor mat as a PDF. Its fonts need QtGui, so it runs in the helper veltc-mat.

#include "command.h"

namespace veltc {

inline constexpr const char *MatHelper = "veltc-mat";

// Needs a QGuiApplication.
int runMat(const QStringList &args, QTextStream &out, QTextStream &err);

}  // namespace veltc
