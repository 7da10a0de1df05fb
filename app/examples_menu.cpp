// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "examples_menu.h"

#include "app_error.h"
#include "program_folders.h"
#include "program_text.h"

#include <QDir>
#include <QMenu>

namespace velt {

// The folders are held by reference and asked again at each fill, so they must outlive this
// object.
ExamplesMenu::ExamplesMenu(QMenu *fileMenu, const ProgramFolders &folders, OpenExample open, QObject *parent)
    : QObject(parent)
    , menu_(fileMenu->addMenu(tr("E&xamples")))
    , folders_(folders)
    , open_(std::move(open))
{
    menu_->setObjectName(QStringLiteral("Examples1"));
    connect(menu_, &QMenu::aboutToShow, this, &ExamplesMenu::fill);
    fill();
}

void ExamplesMenu::fill()
{
    // Clearing deletes the actions the menu owns, and their connections with them, so refilling
    // leaves no doubles.
    menu_->clear();
    const QString folder = folders_.examplesFolder();
    // An empty folder name is kept from QDir, which would take it for the current directory.
    const QFileInfoList files =
        folder.isEmpty() ? QFileInfoList()
                         : QDir(folder).entryInfoList({QStringLiteral("*.vlt"), QStringLiteral("*.VLT")},
                                                      QDir::Files, QDir::Name | QDir::IgnoreCase);
    if (files.isEmpty()) {
        menu_->addAction(tr("(none found)"))->setEnabled(false);
        return;
    }
    for (const QFileInfo &file : files) {
        QAction *action = menu_->addAction(file.completeBaseName());
        const QString path = file.absoluteFilePath();
        // The path is captured by value, as the file list is gone by the time of a click; the file
        // is read only then.
        connect(action, &QAction::triggered, this, [this, path] {
            // The read and the hand-over stay inside the guard because an exception must not pass
            // through Qt's signal delivery.
            RunGuarded([&] {
                QString error;
                QString reason;
                const std::optional<ProgramText> program = ReadProgramFile(path, &error, &reason);
                if (!program)
                    throw AppError(error, reason);
                open_(program->text);
            });
        });
    }
}

}  // namespace velt
