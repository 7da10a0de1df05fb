// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// `veltc report`: a class's programs on one self-contained HTML page. The pictures need QtGui,
// so it runs in the helper veltc-report.

#include "command.h"

namespace veltc {

inline constexpr const char *ReportHelper = "veltc-report";

// Needs a QGuiApplication.
int runReport(const QStringList &args, QTextStream &out, QTextStream &err);

}  // namespace veltc
