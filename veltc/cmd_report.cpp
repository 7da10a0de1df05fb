// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "class_report.h"

namespace veltc {

namespace {

const bool registered = registerCommand({ReportLine, nullptr, ReportHelper});

}  // namespace

}  // namespace veltc
