// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// `veltc course`: a program held against a course. It follows the path interpreter, which lives
// with the preview in a QtGui library, so it runs in the helper veltc-course.

#include "command.h"

namespace veltc {

inline constexpr const char *CourseHelper = "veltc-course";

int runCourse(const QStringList &args, QTextStream &out, QTextStream &err);

}  // namespace veltc
