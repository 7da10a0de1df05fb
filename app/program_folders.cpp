// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velt {

ProgramFolders::ProgramFolders(QStringList dataFolders)
    : dataFolders_(std::move(dataFolders))
{
}

void ProgramFolders::remember(const QString &programFile)
{
    lastFolder_ = QFileInfo(programFile).absolutePath();
}

QString ProgramFolders::examplesFolder() const
{
    for (const QString &folder : dataFolders_) {
        const QString examples = QDir(folder).filePath(QStringLiteral("examples"));
        if (QFileInfo(examples).isDir())
            return QDir::cleanPath(examples);
    }
    return {};
}

QString ProgramFolders::startFolder() const
{
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        return lastFolder_;
    if (const QString examples = examplesFolder(); !examples.isEmpty())
        return examples;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

} // namespace velt
