// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

#include <vector>

namespace velt {

// The guide HELP1.txt is plain text; these are its conventions, also written in the guide:
// - a chapter's title is a line underlined by a line of three or more "-";
// - an example program is a block of lines indented by four blanks whose last line is the
//   closing "*" (other indented blocks, such as the list of keys, are no examples);
// - a lesson is named on a line of its own indented by four blanks, by its folder: "lessons/NAME".
struct GuideChapter {
    QString title;
    int line = 0;  // 0-based, of the title
};

struct GuideExample {
    int firstLine = 0;  // 0-based, both included
    int lastLine = 0;
    QString program;  // without the indentation, lines separated by "\n"
};

struct GuideLesson {
    int line = 0;  // 0-based
    QString name;  // the lesson's folder, "1-square"
};

struct GuideOutline {
    std::vector<GuideChapter> chapters;
    std::vector<GuideExample> examples;
    std::vector<GuideLesson> lessons;
};

// The chapters, examples and lessons of a guide whose lines are separated by "\n".
GuideOutline OutlineOfGuide(const QString &text);

}  // namespace velt
