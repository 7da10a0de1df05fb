// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velt {

// The example programs and the lessons that come with VELT, in its data folders as
// LanguageFolders lists them (each folder's language folder first, "share/velt/de"): a file in
// the person's language where there is one, else the English one beside it.
//   examples/NAME.vlt                  an example; its first line, a comment, is its title
//   lessons/NAME/course.VCOURSE        a lesson's course (in the English folder only)
//   lessons/NAME/task.vlt              what the pupil is asked to do; its first line is the title
//   lessons/NAME/solution.vlt          a program that passes the course, for the teacher
//   lessons/NAME/mat.pdf               its floor mat, made by the build (veltc mat)

struct ProgramExample {
    QString title;
    QString path;
};

struct Lesson {
    QString name;  // the folder's name, "1-square"; the guide links it as "lessons/1-square"
    QString title;
    QString course;
    QString task;
    QString solution;
    QString mat;  // empty where there is none
};

// The examples by title, in the person's alphabetical order.
std::vector<ProgramExample> FindExamples(const QStringList &dataFolders);

// The lessons with a course and a task, in the order of their names ("2-..." before "10-...").
std::vector<Lesson> FindLessons(const QStringList &dataFolders);
std::optional<Lesson> FindLesson(const QStringList &dataFolders, const QString &name);

// The guide's link to a lesson: "lessons/NAME".
QString LessonLink(const QString &name);

// A program's title: its first line when that is a comment, without the "/" (the line after the
// level line of a program that has one); else empty.
QString ProgramTitle(const QString &program);

}  // namespace velt
