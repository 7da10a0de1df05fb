// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>
#include <QStringList>

namespace velt {

// Where the program file dialogs start when they propose no file of their own: the folder of the
// program file last opened or saved; before any, the example programs that come with VELT; where
// there are none, the user's documents folder (else the home folder). Never the process's current
// folder, which is wherever VELT was started from (a source checkout, for the run script).
class ProgramFolders {
public:
    // The data folders of VELT (see HelpDataFolders); the examples are their "examples".
    explicit ProgramFolders(QStringList dataFolders);

    void setDataFolders(const QStringList &folders) { dataFolders_ = folders; }

    // A program file was opened or saved there.
    void remember(const QString &programFile);
    QString startFolder() const;
    // The first data folder's examples that exist; empty when none does.
    QString examplesFolder() const;

private:
    QStringList dataFolders_;
    QString lastFolder_;
};

} // namespace velt
