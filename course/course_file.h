// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "course.h"

#include <QString>

#include <optional>
#include <variant>

namespace velt {

// The largest floor a course may have, cm a side; also the largest target radius.
inline constexpr double LargestFloor = 5000;
// The smallest, cm a side: less than a robot's length is a slip of the pen (0.01 for 10), and a
// floor mat of it would be a dot.
inline constexpr double SmallestFloor = 10;

// What is wrong with a course text and where: the line (1-based), the first character of the
// fault in it (0-based) and how many characters it takes.
struct CourseError {
    int line = 0;
    int column = 0;
    int length = 0;
    QString message;
};

// Reads a course text (one item a line, words in any case, comments after "/"):
//   name THE COURSE'S NAME      (the rest of the line; may be left out)
//   floor WIDTH HEIGHT
//   start X Y HEADING
//   target NAME X Y RADIUS     (NAME: ALPHA .. EPSILON)
//   wall X1 Y1 X2 Y2
// Lengths in cm from the floor's south-west corner, headings in degrees clockwise from north.
// The first error by line; a missing floor or start is named at the end of the text.
std::variant<Course, CourseError> ParseCourse(const QString &text);

// The text ParseCourse reads back as the same course, one item a line, numbers as short as they
// go without losing a digit.
QString CourseText(const Course &course);

// An error as a compiler prints it, as the checker's errors are printed: "FILE:LINE:COLUMN:
// Error : MESSAGE", the line, a caret under the fault.
QString FormatCourseError(const QString &fileName, const QString &text, const CourseError &error);

// A course file, read as a program file is read (any of its encodings and line breaks). On
// failure error gets the message: the file could not be read, or FormatCourseError's text.
std::optional<Course> ReadCourseFile(const QString &path, QString *error);
// Saved as a program file is saved (nothing lost on a failure); error gets the reason.
bool WriteCourseFile(const QString &path, const Course &course, QString *error);

}  // namespace velt
