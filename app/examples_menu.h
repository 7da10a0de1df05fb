// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "lessons.h"

#include <QObject>
#include <QString>

#include <functional>

class QMenu;

namespace velt {

class ProgramFolders;

// File > Examples: the example programs that come with VELT, by title in the person's language,
// and below them the submenu Lessons, the lessons by title. Choosing an example hands its text on,
// to be opened as an untitled program (so that Save asks where, and no example is saved over);
// choosing a lesson hands on the lesson. The lists are read again each time the menu opens.
class ExamplesMenu : public QObject {
    Q_OBJECT
public:
    using OpenExample = std::function<void(const QString &program)>;
    using OpenLesson = std::function<void(const Lesson &lesson)>;

    ExamplesMenu(QMenu *fileMenu, const ProgramFolders &folders, OpenExample openExample,
                 OpenLesson openLesson, QObject *parent = nullptr);

    QMenu *menu() const { return menu_; }

private:
    void fill();
    void fillLessons();

    QMenu *menu_;
    QMenu *lessons_;
    const ProgramFolders &folders_;
    OpenExample openExample_;
    OpenLesson openLesson_;
};

}  // namespace velt
