// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

#include <vector>

namespace velt {

// The guide HELP1.txt is plain text; these are its conventions, also written in the guide:
// - a chapter's title is a line underlined by a line of three or more "-";
// - an example program is a block of lines indented by four blanks whose last line is the
//   closing "*" (other indented blocks, such as the list of keys, are no examples).
struct GuideChapter {
    QString title;
    int line = 0;  // 0-based, of the title
};

struct GuideExample {
    int firstLine = 0;  // 0-based, both included
    int lastLine = 0;
    QString program;  // without the indentation, lines separated by "\n"
};

struct GuideOutline {
    std::vector<GuideChapter> chapters;
    std::vector<GuideExample> examples;
};

// The chapters and examples of a guide whose lines are separated by "\n".
GuideOutline OutlineOfGuide(const QString &text);

}  // namespace velt
