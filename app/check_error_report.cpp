// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "check_error_report.h"

#include "error_advice.h"
#include "program_editor.h"

#include <QMessageBox>
#include <QShortcut>
#include <QStatusBar>
#include <QTextDocument>

namespace velt {

// Shows a failed check in three places at once: the editor, the status bar and a modal box. show()
// takes the text that was checked, because the error's positions refer to it, and turns them into
// editor positions. The status line lives until the next edit, which the constructor watches for
// through shownLine_. The call returns only after the box has closed and the guide, if asked for,
// has been opened.
CheckErrorReport::CheckErrorReport(ProgramEditor *editor, QStatusBar *statusBar, QWidget *boxParent,
                                   GuideOpener openGuide)
    : QObject(editor)
    , editor_(editor)
    , statusBar_(statusBar)
    , boxParent_(boxParent)
    , openGuide_(std::move(openGuide))
{
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        // Another sentence may have replaced the advice meanwhile; the comparison keeps an edit
        // from wiping that one.
        if (!shownLine_.isEmpty() && statusBar_->currentMessage() == shownLine_)
            statusBar_->clearMessage();
        shownLine_.clear();
    });
}

void CheckErrorReport::show(const QString &checkedText, const Checker &checker)
{
    const CheckError &error = checker.lastError();
    const ErrorAdvice advice = AdviseOn(checkedText, checker);

    const EditorSelection selection = ToEditorSelection(checkedText, error);
    QTextCursor cursor = editor_->textCursor();
    // The first call drops the old selection, the second extends it: start 10 and length 3 put the
    // anchor at 10 and the caret at 13.
    cursor.setPosition(selection.start);
    cursor.setPosition(selection.start + selection.length, QTextCursor::KeepAnchor);
    editor_->setTextCursor(cursor);
    // The advice may point elsewhere than the checker's selection, so the mark is converted
    // separately.
    const EditorSelection mark = ToEditorSelection(checkedText, advice.mark);
    editor_->markError(mark.start, mark.length);
    lastMark_ = mark;
    lastSentence_ = tr("Error : ") + error.message + u' ' + advice.line;

    shownLine_ = advice.line;
    statusBar_->showMessage(advice.line);

    QMessageBox box(QMessageBox::Critical, tr("Error"), tr("Error : ") + error.message, QMessageBox::Ok,
                    boxParent_);
    box.setObjectName(QStringLiteral("ErrorBox"));
    // The advice quotes the pupil's words, escaped for a terminal; in a box that takes rich text
    // they are escaped as HTML too, so that "<b>" stands as typed.
    box.setInformativeText(Qt::convertFromPlainText(advice.line));
    // The shortcut only notes the wish and closes the box. The guide opens after exec() has
    // returned, so that the modal box does not block it.
    bool guideAsked = false;
    auto *help = new QShortcut(QKeySequence::HelpContents, &box);
    connect(help, &QShortcut::activated, &box, [&] {
        guideAsked = true;
        box.done(QMessageBox::Ok);
    });
    box.exec();
    if (guideAsked)
        openGuide_(advice.guideHeading);
}

}  // namespace velt
