// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velt {

namespace {

// Works out the start folder and sidebar for program file dialogs, asking the file system afresh
// on each call; the only thing learned along the way is the last folder used. Paths are filtered
// before they are remembered, so no example or system folder gets in, and the folder is checked
// again when handed out, with the pupils' folder as the fallback. Comparisons use canonical paths
// where these exist, so links do not hide where a file really lies.
const QString PupilsFolderName = QStringLiteral("VELT");

}  // namespace

ProgramFolders::ProgramFolders(QStringList dataFolders, QString documentsFolder)
    : dataFolders_(std::move(dataFolders))
    , documentsFolder_(std::move(documentsFolder))
{
}

QString ProgramFolders::UsersDocuments()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void ProgramFolders::remember(const QString &programFile)
{
    if (!isExample(programFile) && !IsSystemFolder(programFile))
        lastFolder_ = QFileInfo(programFile).absolutePath();
}

bool ProgramFolders::IsSystemFolder(const QString &path)
{
    // Through links too: a name elsewhere may lead into them.
    const QFileInfo info(path);
    // A file about to be saved does not exist yet and would resolve to an empty path, so its
    // folder is resolved instead.
    QString where =
        info.exists() ? info.canonicalFilePath() : QFileInfo(info.absolutePath()).canonicalFilePath();
    if (where.isEmpty())
        where = QDir::cleanPath(info.absoluteFilePath());
    for (const QLatin1String system :
         {QLatin1String("/proc"), QLatin1String("/sys"), QLatin1String("/dev")}) {
        // The added slash keeps a folder such as /devices from matching /dev.
        if (where == system || where.startsWith(system + u'/'))
            return true;
    }
    return false;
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

bool ProgramFolders::isExample(const QString &path) const
{
    const QString folder = QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    for (const QString &data : dataFolders_) {
        const QString examples =
            QFileInfo(QDir(data).filePath(QStringLiteral("examples"))).canonicalFilePath();
        const QString lessons = QFileInfo(QDir(data).filePath(QStringLiteral("lessons"))).canonicalFilePath();
        // Examples lie directly in their folder, lesson files one folder deeper: lessons/a/b.vlt
        // counts, lessons/b.vlt does not.
        if ((!examples.isEmpty() && folder == examples)
            || (!lessons.isEmpty() && QFileInfo(folder).canonicalPath() == lessons))
            return true;
    }
    return false;
}

QString ProgramFolders::pupilsFolder() const
{
    QString base = QFileInfo(documentsFolder_).isDir() ? documentsFolder_ : QDir::homePath();
    QString own = QDir(base).filePath(PupilsFolderName);
    // mkdir fails on a folder that is already there, hence the look first.
    if (QFileInfo(own).isDir() || QDir(base).mkdir(PupilsFolderName))
        return own;
    return base;
}

QString ProgramFolders::startFolder() const
{
    if (!lastFolder_.isEmpty() && QFileInfo(lastFolder_).isDir())
        return lastFolder_;
    return pupilsFolder();
}

QList<QUrl> ProgramFolders::sidebar() const
{
    QList<QUrl> places{QUrl::fromLocalFile(pupilsFolder())};
    if (const QString examples = examplesFolder(); !examples.isEmpty())
        places << QUrl::fromLocalFile(examples);
    places << QUrl::fromLocalFile(QDir::homePath());
    return places;
}

}  // namespace velt
