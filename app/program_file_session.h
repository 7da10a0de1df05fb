// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "language_level.h"
#include "program_folders.h"
#include "program_text.h"

#include <QObject>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace velt {

class StatusSentences;

// The program file behind the editor: New, Open, Save and Save as with the save question before
// a program is left, the file dialogs and the folders they start in, the encoding the file was
// read in (and is saved back in), whether the editor holds unsaved changes, and the window's
// caption naming the file. A file that cannot be read or written throws AppError.
class ProgramFileSession : public QObject {
    Q_OBJECT
public:
    // The window is the dialogs' parent and carries the caption; the status bar hears of a save
    // that had to write in place.
    ProgramFileSession(QWidget *window, QPlainTextEdit *editor, StatusSentences &status,
                       QStringList dataFolders);

    // The level chosen in the View menu: a program saved that needs a higher one than the first,
    // and has it, gets its level line (LevelLineToSave); a program opened whose level line names
    // a higher one is said to be read at that.
    void setLanguageLevel(LanguageLevel level) { level_ = level; }

    // The pupil changed the editor's text.
    void markModified() { modified_ = true; }
    bool modified() const { return modified_; }
    // The path that Save writes to; empty while the program is untitled.
    const QString &fileName() const { return fileName_; }
    ProgramFolders &folders() { return folders_; }

    // The save question. True when the command that asked may go on: no unsaved changes, the
    // answer was not Yes, or the save it asked for was done.
    bool askToSave();
    // An empty untitled program; false when the save question called the New off.
    bool startNew();
    // After the save question, the open dialog (proposing the file last opened): the file chosen,
    // empty when the question or the dialog called the Open off.
    QString chooseFileToOpen();
    // An example's text as a new untitled program, after the save question (an example is never
    // saved over); false when the question called it off.
    bool openExample(const QString &program);
    // Reads the file into the editor; a file that cannot be read leaves the text as it was.
    void open(const QString &path);
    // Save and Save as; false when the save dialog was cancelled.
    bool save();
    bool saveAs();

private:
    void write(const QString &path);
    void putLevelLine();
    void tellLevelOfText();
    void showCaption(const QString &path);

    QWidget *window_;
    QPlainTextEdit *editor_;
    StatusSentences &status_;
    ProgramFolders folders_;
    bool modified_ = false;
    QString fileName_;        // SaveDialog1's file name: the current file
    QString openedFileName_;  // OpenDialog1's file name: the file last opened, proposed next time
    TextEncoding encoding_ = TextEncoding::Utf8;
    LanguageLevel level_ = LowestLevel;
};

}  // namespace velt
