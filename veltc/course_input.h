// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"

#include <QTextStream>

#include <optional>

namespace veltc {

// A course file, read as veltc reads a program (ReadProgram: any name, "-" for standard input),
// then parsed. A fault is told on err: why the file cannot be read, or the course's error as
// "veltc: FILE:LINE:COLUMN: Error : MESSAGE" with its line, the name escaped.
std::optional<velt::Course> ReadCourse(const QString &path, QTextStream &err);

}  // namespace veltc
