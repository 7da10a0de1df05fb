// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "examples_menu.h"

#include "app_error.h"
#include "program_folders.h"
#include "program_text.h"

#include <QMenu>

namespace velt {

// Keeps two submenus in step with what lies in the data folders and hands a chosen item to one of
// two callbacks. Each menu's aboutToShow runs its own fill method, which clears the list and
// builds it anew. An example's file is read only at the click, so its callback gets text, while a
// lesson goes out as it was found when the list was filled. The folders are held by reference and
// must outlive this object.
ExamplesMenu::ExamplesMenu(QMenu *fileMenu, const ProgramFolders &folders, OpenExample openExample,
                           OpenLesson openLesson, QObject *parent)
    : QObject(parent)
    , menu_(fileMenu->addMenu(tr("E&xamples")))
    , lessons_(new QMenu(tr("&Lessons"), menu_))
    , folders_(folders)
    , openExample_(std::move(openExample))
    , openLesson_(std::move(openLesson))
{
    menu_->setObjectName(QStringLiteral("Examples1"));
    lessons_->setObjectName(QStringLiteral("Lessons1"));
    connect(menu_, &QMenu::aboutToShow, this, &ExamplesMenu::fill);
    // Each list is read as its own menu opens: the lessons not again with the examples.
    connect(lessons_, &QMenu::aboutToShow, this, &ExamplesMenu::fillLessons);
    // Both menus thus have their items before they are first opened.
    fill();
    fillLessons();
}

void ExamplesMenu::fill()
{
    // The entry for lessons_ belongs to that submenu, so clearing takes it off without deleting
    // it, and it must be added again below.
    menu_->clear();
    const std::vector<ProgramExample> examples = FindExamples(folders_.dataFolders());
    if (examples.empty())
        menu_->addAction(tr("(none found)"))->setEnabled(false);
    for (const ProgramExample &example : examples) {
        QAction *action = menu_->addAction(example.title);
        // Copied into the lambda, since the list of examples is gone by the time of a click.
        const QString path = example.path;
        connect(action, &QAction::triggered, this, [this, path] {
            RunGuarded([&] {
                QString error;
                QString reason;
                const std::optional<ProgramText> program = ReadProgramFile(path, &error, &reason);
                // A file that has become unreadable since the list was filled ends here, before
                // the callback is reached.
                if (!program)
                    throw AppError(error, reason);
                openExample_(program->text);
            });
        });
    }
    menu_->addSeparator();
    menu_->addMenu(lessons_);
}

void ExamplesMenu::fillLessons()
{
    lessons_->clear();
    const std::vector<Lesson> lessons = FindLessons(folders_.dataFolders());
    if (lessons.empty())
        lessons_->addAction(tr("(none found)"))->setEnabled(false);
    for (const Lesson &lesson : lessons) {
        connect(lessons_->addAction(lesson.title), &QAction::triggered, this,
                [this, lesson] { RunGuarded([&] { openLesson_(lesson); }); });
    }
}

}  // namespace velt
