// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace velt {

// Where the program file dialogs start when they propose no file of their own: the folder of the
// program file last opened or saved; before any, the pupils' own folder "VELT" in the user's
// documents folder, made when it is first needed (the documents or home folder itself where it
// cannot be made). Never the process's current folder, which is wherever VELT was started from
// (a source checkout, for the run script), and never the examples that come with VELT: they are
// offered in the dialogs' sidebar and in File > Examples, but a pupil's work does not go there.
class ProgramFolders {
public:
    // The data folders of VELT, each language's first (LanguageFolders); the examples are their
    // "examples", the lessons their "lessons" (lessons.h).
    explicit ProgramFolders(QStringList dataFolders, QString documentsFolder = UsersDocuments());

    void setDataFolders(const QStringList &folders) { dataFolders_ = folders; }
    const QStringList &dataFolders() const { return dataFolders_; }
    void setDocumentsFolder(const QString &folder) { documentsFolder_ = folder; }

    // A program file was opened or saved there; one of the examples leaves the start as it was.
    void remember(const QString &programFile);
    QString startFolder() const;
    // The pupils' folder, made if it is not there yet.
    QString pupilsFolder() const;
    // The first data folder's examples that exist; empty when none does.
    QString examplesFolder() const;
    // The file is one of the examples or a file of the lessons that come with VELT, in any language.
    bool isExample(const QString &path) const;
    // The dialogs' sidebar: the pupils' folder, the examples, the home folder.
    QList<QUrl> sidebar() const;

    static QString UsersDocuments();
    // A folder of the system's own (/proc, /sys, /dev), where a file dialog can block reading a
    // device and no pupil keeps a program: no dialog starts there or proposes a file there.
    static bool IsSystemFolder(const QString &path);

private:
    QStringList dataFolders_;
    QString documentsFolder_;
    QString lastFolder_;
};

}  // namespace velt
