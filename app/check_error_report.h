// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "checker.h"

#include <QObject>
#include <QString>

#include <functional>

class QStatusBar;
class QWidget;

namespace velt {

class ProgramEditor;

// How the window tells a check's error: the checker's selection in the editor, the error mark
// where the pupil should look (the bracket without partner, the REPEAT with the negative count),
// the box "Error : MESSAGE" with what to do as its informative text, and the same line on the
// status bar until the text is edited. F1 in the box closes it and opens the guide at that error.
class CheckErrorReport : public QObject {
    Q_OBJECT
public:
    using GuideOpener = std::function<void(const QString &heading)>;

    CheckErrorReport(ProgramEditor *editor, QStatusBar *statusBar, QWidget *boxParent, GuideOpener openGuide);

    // The checker's last error, in the text that it checked.
    void show(const QString &checkedText, const Checker &checker);

    // The last error told, as one sentence ("Error : MESSAGE" and what to do), and its mark in
    // the editor's positions.
    const QString &lastSentence() const { return lastSentence_; }
    const EditorSelection &lastMark() const { return lastMark_; }

private:
    ProgramEditor *editor_;
    QStatusBar *statusBar_;
    QWidget *boxParent_;
    GuideOpener openGuide_;
    QString shownLine_;
    QString lastSentence_;
    EditorSelection lastMark_;  // the advice on the status bar, taken away by the next edit
};

}  // namespace velt
