// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "lessons.h"

#include "language_level.h"
#include "program_text.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <set>

namespace velt {

namespace {

// Finds the example programs and the lessons in an ordered list of data folders and titles them
// from their own text. Names are gathered over all the folders first, then each file is looked up
// by itself, the earlier folder winning. The files of one lesson may therefore come from different
// folders, say a task from the first and a mat from the second. FindLessons builds on FindLesson,
// which decides what counts as a lesson.
const QString LessonsFolder = QStringLiteral("lessons");

// The first of the folders that holds the file, in the order given (the person's language first).
QString FirstFound(const QStringList &dataFolders, const QString &relative)
{
    for (const QString &folder : dataFolders) {
        const QString path = QDir(folder).filePath(relative);
        if (QFileInfo(path).isFile())
            return QDir::cleanPath(path);
    }
    // Empty means found nowhere, which FindLesson tests for.
    return {};
}

// The names in that folder of every data folder, each once.
QStringList NamesIn(const QStringList &dataFolders, const QString &folder, QDir::Filters filters,
                    const QStringList &patterns = {})
{
    // The set drops a name that several folders share and leaves the names sorted, which
    // FindLessons relies on for ties.
    std::set<QString> names;
    for (const QString &data : dataFolders) {
        const QStringList found = QDir(QDir(data).filePath(folder)).entryList(patterns, filters);
        names.insert(found.begin(), found.end());
    }
    return QStringList(names.begin(), names.end());
}

// The other name serves both when the file cannot be read and when it has no title line.
QString TitleOf(const QString &path, const QString &otherwise)
{
    const std::optional<ProgramText> program = ReadProgramFile(path);
    const QString title = program ? ProgramTitle(program->text) : QString();
    return title.isEmpty() ? otherwise : title;
}

}  // namespace

QString ProgramTitle(const QString &program)
{
    // The level line of a program of a higher level comes before the title.
    const int line = LevelLineOf(program) ? 1 : 0;
    // "/ Square" gives "Square". A first line that is not a comment gives no title, even if a
    // comment follows later.
    const QString first = program.section(u'\n', line, line).trimmed();
    return first.startsWith(u'/') ? first.mid(1).trimmed() : QString();
}

QString LessonLink(const QString &name)
{
    return LessonsFolder + u'/' + name;
}

std::vector<ProgramExample> FindExamples(const QStringList &dataFolders)
{
    std::vector<ProgramExample> examples;
    const QStringList names = NamesIn(dataFolders, QStringLiteral("examples"), QDir::Files,
                                      {QStringLiteral("*.vlt"), QStringLiteral("*.VLT")});
    for (const QString &name : names) {
        const QString path = FirstFound(dataFolders, QStringLiteral("examples/") + name);
        examples.push_back({TitleOf(path, QFileInfo(name).completeBaseName()), path});
    }
    // Titles are compared by the locale's rules and without regard to case, not by character
    // codes.
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(examples.begin(), examples.end(), [&](const ProgramExample &a, const ProgramExample &b) {
        return collator.compare(a.title, b.title) < 0;
    });
    return examples;
}

std::optional<Lesson> FindLesson(const QStringList &dataFolders, const QString &name)
{
    const QString folder = LessonLink(name) + u'/';
    // The solution and the mat may be missing: their paths then stay empty, and whoever uses the
    // lesson must check them.
    Lesson lesson{name,
                  {},
                  FirstFound(dataFolders, folder + QStringLiteral("course.VCOURSE")),
                  FirstFound(dataFolders, folder + QStringLiteral("task.vlt")),
                  FirstFound(dataFolders, folder + QStringLiteral("solution.vlt")),
                  FirstFound(dataFolders, folder + QStringLiteral("mat.pdf"))};
    // A lesson is one folder directly under the lessons folder, so a name with a slash is none.
    // The course and the task are required.
    if (name.contains(u'/') || lesson.course.isEmpty() || lesson.task.isEmpty())
        return std::nullopt;
    lesson.title = TitleOf(lesson.task, name);
    return lesson;
}

std::vector<Lesson> FindLessons(const QStringList &dataFolders)
{
    QStringList names = NamesIn(dataFolders, LessonsFolder, QDir::Dirs | QDir::NoDotAndDotDot);
    // By the number a name begins with, then by the name: the order of the term.
    const auto number = [](const QString &name) {
        // "2-turns" gives 2 and "10-maze" gives 10, so 2 comes first, where sorting by name would
        // put "10-maze" ahead. A name without leading digits counts as 0 and goes to the front.
        qsizetype digits = 0;
        while (digits < name.size() && name.at(digits).isDigit())
            ++digits;
        return name.left(digits).toLongLong();
    };
    // The sort must be stable: lessons with the same number keep the name order they came in.
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString &a, const QString &b) { return number(a) < number(b); });
    std::vector<Lesson> lessons;
    for (const QString &name : names) {
        // A folder that lacks its course or task is passed over without an error.
        if (std::optional<Lesson> lesson = FindLesson(dataFolders, name))
            lessons.push_back(std::move(*lesson));
    }
    return lessons;
}

}  // namespace velt
