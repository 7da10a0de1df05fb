// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_input.h"

#include "file_names.h"
#include "program_check.h"

#include "course_file.h"

namespace veltc {

// Turns a course file into a course, or into an empty optional after a fault: a status from
// ReadProgram means the text was not read, and ParseCourse yields either a course or an error.
std::optional<velt::Course> ReadCourse(const QString &path, QTextStream &err)
{
    QString text;
    if (ReadProgram(path, text, err))
        return std::nullopt;
    auto read = velt::ParseCourse(text);
    if (const auto *error = std::get_if<velt::CourseError>(&read)) {
        err << "veltc: " << velt::FormatCourseError(ProgramName(path), text, *error);
        return std::nullopt;
    }
    return std::get<velt::Course>(std::move(read));
}

}  // namespace veltc
