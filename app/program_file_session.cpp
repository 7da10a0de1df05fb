// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "program_file_session.h"

#include "app_error.h"
#include "editor_text.h"
#include "file_save.h"
#include "program_tokens.h"
#include "status_sentences.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <memory>

namespace velt {

namespace {

const QString Caption = QStringLiteral("VELT");
// Description, then the patterns Qt's dialog matches; the dialog shows only the description.
// Linux file names are case-sensitive, so the lower-case extension is offered too.
QString programFileFilter()
{
    //: The description, then the patterns in the last parentheses, which stay as they are.
    return QCoreApplication::translate("ProgramFileDialog", "*.VLT (VELT-Files) (*.VLT *.vlt)");
}

const QString DefaultExtension = QStringLiteral("VLT");

// The chosen folder must exist: like the open dialog with a missing file, the save dialog keeps
// the pupil in it rather than taking a path that no save can write to.
// The examples that come with VELT are never saved over.
class ProgramFileDialog : public QFileDialog {
public:
    ProgramFileDialog(QWidget *parent, const ProgramFolders &folders)
        : QFileDialog(parent)
        , folders_(folders)
    {
    }

protected:
    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (acceptMode() == AcceptSave && !chosen.isEmpty() && folders_.isExample(chosen.constFirst())) {
            QMessageBox::warning(
                this, windowTitle(),
                QCoreApplication::translate("ProgramFileDialog",
                                            "The examples that come with VELT stay as they are: save "
                                            "your program in a folder of your own, such as %1.")
                    .arg(folders_.pupilsFolder()));
            return;
        }
        if (acceptMode() == AcceptSave && !chosen.isEmpty()) {
            const QFileInfo file(chosen.constFirst());
            if (!file.isDir() && !QFileInfo(file.path()).isDir()) {
                // Qt's own wording for a missing folder, translated with the dialog.
                const QString message = QCoreApplication::translate(
                    "QFileDialog",
                    "%1\nDirectory not found.\nPlease verify the correct directory name was given.");
                QMessageBox::warning(this, windowTitle(), message.arg(file.path()));
                return;
            }
        }
        QFileDialog::accept();
    }

private:
    const ProgramFolders &folders_;
};

// Shows a program file dialog proposing the given path, else starting in the given folder; the
// chosen path, or empty when cancelled.
QString RunProgramFileDialog(QWidget *parent, const QString &objectName, QFileDialog::AcceptMode mode,
                             const QString &proposed, const ProgramFolders &folders)
{
    auto dialog = std::make_unique<ProgramFileDialog>(parent, folders);
    dialog->setObjectName(objectName);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(mode);
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog->setNameFilter(programFileFilter());
    dialog->setDefaultSuffix(DefaultExtension);
    dialog->setSidebarUrls(folders.sidebar());
    // A save that failed in a system folder does not make the next dialog start there.
    if (proposed.isEmpty() || ProgramFolders::IsSystemFolder(proposed))
        dialog->setDirectory(folders.startFolder());
    else
        dialog->selectFile(proposed);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
}

}  // namespace

ProgramFileSession::ProgramFileSession(QWidget *window, QPlainTextEdit *editor, StatusSentences &status,
                                       QStringList dataFolders)
    : QObject(window)
    , window_(window)
    , editor_(editor)
    , status_(status)
    , folders_(std::move(dataFolders))
{
    window_->setWindowTitle(Caption);
}

bool ProgramFileSession::askToSave()
{
    if (!modified_)
        return true;
    QMessageBox box(QMessageBox::Question, tr("Confirm"), tr("Do you want to save?"),
                    QMessageBox::Yes | QMessageBox::No, window_);
    box.setObjectName(QStringLiteral("SaveQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return true;
    return save();
}

bool ProgramFileSession::startNew()
{
    if (!askToSave())
        return false;
    editor_->clear();
    modified_ = false;
    window_->setWindowTitle(Caption);
    editor_->setFocus();
    fileName_.clear();
    encoding_ = TextEncoding::Utf8;
    return true;
}

bool ProgramFileSession::openExample(const QString &program)
{
    if (!startNew())
        return false;
    editor_->setPlainText(program);
    modified_ = false;
    tellLevelOfText();
    return true;
}

QString ProgramFileSession::chooseFileToOpen()
{
    if (!askToSave())
        return {};
    return RunProgramFileDialog(window_, QStringLiteral("OpenDialog1"), QFileDialog::AcceptOpen,
                                openedFileName_, folders_);
}

void ProgramFileSession::open(const QString &path)
{
    openedFileName_ = path;
    folders_.remember(path);
    showCaption(path);
    QString error;
    QString reason;
    const std::optional<ProgramText> program = ReadProgramFile(path, &error, &reason);
    if (!program)
        throw AppError(error, reason);
    SetEditorText(editor_, program->text);
    encoding_ = program->encoding;
    // An example is opened untitled: Save asks where, and the examples stay as they came.
    fileName_ = folders_.isExample(path) ? QString() : path;
    modified_ = false;
    editor_->setFocus();
    tellLevelOfText();
}

void ProgramFileSession::tellLevelOfText()
{
    const LanguageLevel read = LevelOfText(EditorText(editor_), level_);
    if (read > level_)
        status_.say(
            tr("This program names language level %1, %2, in its first line: it is read at that level.")
                .arg(int(read))
                .arg(LevelName(read)),
            StatusSentences::SaveMilliseconds);
}

bool ProgramFileSession::save()
{
    if (fileName_.isEmpty())
        return saveAs();
    write(fileName_);
    modified_ = false;
    editor_->setFocus();
    return true;
}

bool ProgramFileSession::saveAs()
{
    const QString path = RunProgramFileDialog(window_, QStringLiteral("SaveDialog1"), QFileDialog::AcceptSave,
                                              fileName_, folders_);
    if (path.isEmpty())
        return false;
    fileName_ = path;
    folders_.remember(path);
    showCaption(path);
    write(path);
    modified_ = false;
    editor_->setFocus();
    return true;
}

// The editor gets the line too, as an edit the pupil can undo: the file holds the editor's text.
void ProgramFileSession::putLevelLine()
{
    const std::optional<LevelLineEdit> edit = LevelLineToSave(EditorText(editor_), level_);
    if (!edit)
        return;
    QTextCursor cursor(editor_->document());
    cursor.setPosition(edit->replaced, QTextCursor::KeepAnchor);
    cursor.insertText(edit->line);
}

void ProgramFileSession::write(const QString &path)
{
    putLevelLine();
    QString error;
    TextEncoding written = encoding_;
    FileSave save;
    // An atomic write: a failure leaves the old file as it was.
    if (!WriteProgramFile(path, EditorFileText(editor_), encoding_, &error, &written, &save))
        throw AppError(error, save.reason);
    // A character typed that Windows-1252 lacks: the file is now UTF-8, which the pupil is told.
    const bool nowUtf8 = encoding_ == TextEncoding::Windows1252 && written != encoding_;
    encoding_ = written;
    if (save.inPlace)
        status_.say(tr("Saved in place: the folder of %1 allows no temporary file.").arg(path),
                    StatusSentences::SaveMilliseconds);
    else if (nowUtf8)
        status_.say(tr("Saved as UTF-8: the program holds characters that Windows-1252 has not."),
                    StatusSentences::SaveMilliseconds);
}

void ProgramFileSession::showCaption(const QString &path)
{
    window_->setWindowTitle(Caption + u' ' + path);
}

}  // namespace velt
