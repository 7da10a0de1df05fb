// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "guide_outline.h"

#include <QStringList>

namespace velt {

namespace {

// Collects the chapters, examples and lessons of a guide in one pass over its lines. A run of
// indented lines is held open by its start index and judged by its last line once it ends. The
// lesson and title tests run beside that, so a lesson named inside an indented block still counts.
const QString Indentation = QStringLiteral("    ");

// "    lessons/1-square": the lesson's name, else empty.
QString LessonNamed(const QString &line)
{
    static const QString prefix = QStringLiteral("lessons/");
    if (!line.startsWith(Indentation))
        return {};
    const QString link = line.trimmed();
    const QString name = link.mid(prefix.size());
    const bool plain =
        !name.isEmpty() && !name.contains(u'/') && !name.contains(u' ') && !name.contains(u'\t');
    return link.startsWith(prefix) && plain ? name : QString();
}

bool IsUnderline(const QString &line)
{
    const QString trimmed = line.trimmed();
    return trimmed.size() >= 3 && trimmed.count(u'-') == trimmed.size();
}

}  // namespace

GuideOutline OutlineOfGuide(const QString &text)
{
    GuideOutline outline;
    const QStringList lines = text.split(u'\n');
    int blockStart = -1;
    // Runs one step past the last line to close a block that reaches the end of the text: with six
    // lines and a block from 3 to 5, that happens at i = 6. Hence the bounds tests before
    // lines[i].
    for (int i = 0; i <= int(lines.size()); ++i) {
        const bool indented = i < lines.size() && lines[i].startsWith(Indentation);
        if (indented && blockStart < 0)
            blockStart = i;
        if (!indented && blockStart >= 0) {
            if (lines[i - 1].trimmed() == u"*") {
                QStringList program;
                for (int k = blockStart; k < i; ++k)
                    program << lines[k].mid(Indentation.size());
                outline.examples.push_back({blockStart, i - 1, program.join(u'\n')});
            }
            blockStart = -1;
        }
        if (i < lines.size()) {
            if (const QString lesson = LessonNamed(lines[i]); !lesson.isEmpty())
                outline.lessons.push_back({i, lesson});
        }
        if (i > 0 && i < lines.size() && IsUnderline(lines[i]) && !lines[i - 1].trimmed().isEmpty()
            && !lines[i - 1].startsWith(Indentation))
            outline.chapters.push_back({lines[i - 1].trimmed(), i - 1});
    }
    return outline;
}

}  // namespace velt
