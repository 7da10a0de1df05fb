// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "guide_outline.h"

#include <QStringList>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace velt {

// The help window: the text of "HELP1.txt", read again each time the window becomes active, shown
// beside the main window without blocking it. Its chapters are listed on the left (a click goes
// there), a search field above finds a text (Ctrl+F; Return finds the next), and the example
// programs and the lessons in it are links: a click on one hands it to the main window.
class TFormHelp : public QWidget {
    Q_OBJECT
public:
    // The folders looked in when the current folder holds no "HELP1.txt": those of the
    // installed program's data, so that help works when VELT starts from a desktop menu.
    explicit TFormHelp(QStringList dataFolders, QWidget *parent = nullptr);

    void setDataFolders(const QStringList &folders) { dataFolders_ = folders; }

    // Loads "HELP1.txt" into Memo1; an unchanged text keeps its scroll position and selection.
    // A missing or unreadable file throws "Cannot open file HELP1.txt".
    void FormActivate();

    // Shows the window with the guide's line that begins with heading at its top (an error's
    // paragraph: "Error : Code error"), the caret before it.
    void showSection(const QString &heading);
    // Finds the text after the caret, from the start again past the end; false when it is nowhere.
    bool find(const QString &text);
    const GuideOutline &outline() const { return outline_; }

signals:
    // The pupil clicked an example: its program, without the guide's indentation.
    void exampleChosen(const QString &program);
    // The pupil clicked a lesson's line ("lessons/1-square"): the lesson's name.
    void lessonChosen(const QString &name);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString helpFilePath() const;
    void createContents();
    void createSearch();
    void outlineText();
    void showLine(int line);
    // The guide's line under the pointer, or -1 past the end of its text.
    int linkedLineAt(QPoint viewportPoint) const;
    // The example or the lesson linked on that line, if one is.
    const GuideExample *exampleOn(int line) const;
    const GuideLesson *lessonOn(int line) const;

    QStringList dataFolders_;
    QPlainTextEdit *Memo1 = nullptr;
    QListWidget *Contents1 = nullptr;
    QLineEdit *Search1 = nullptr;
    QLabel *SearchResult1 = nullptr;
    GuideOutline outline_;
    // The window last active before this one was a message box: becoming active again when the
    // box closes is no move into this window (and would repeat a missing file's error for ever).
    bool returnsFromMessageBox_ = false;
    // The program has just become active again, coming back from another program.
    bool returnsFromAnotherProgram_ = false;
};

// The help file's name, opened relative to the current folder.
inline constexpr char HelpFileName[] = "HELP1.txt";

}  // namespace velt
