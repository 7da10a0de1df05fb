// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "command.h"

#include "course_verdict.h"

namespace veltc {

namespace {

const bool registered = registerCommand({CourseLine, nullptr, CourseHelper});

}  // namespace

}  // namespace veltc
