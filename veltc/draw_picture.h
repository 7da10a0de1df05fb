// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// `veltc draw`: the one command that needs QtGui. It runs in the helper veltc-draw, so that
// every other command starts without loading the GUI libraries.

#include "command.h"

namespace veltc {

// The helper's executable, beside veltc in the build tree and in the installed libexec folder.
inline constexpr const char *DrawHelper = "veltc-draw";

// Draws a program as Test leaves it on the preview and writes the bitmap as PNG. Needs a
// QGuiApplication.
int runDraw(const QStringList &args, QTextStream &out, QTextStream &err);

}  // namespace veltc
