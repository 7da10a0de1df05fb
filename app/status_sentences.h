// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QStatusBar;

namespace velt {

// The main window's status bar below the buttons: the sentences of transfers, drawings, saves and
// hints on its left, and on its right the brick that the last probe found. The window is 476 px
// wide, so a sentence beside the brick found would be cut off: the brick found steps aside while
// any sentence stands, the bar's own or one that another part shows in a widget of its own (the
// robot path's message), and comes back when the last one goes.
class StatusSentences : public QObject {
    Q_OBJECT
public:
    // How long a sentence stands, in milliseconds.
    static constexpr int HintMilliseconds = 3000;   // a stopped drawing, a hint on a click
    static constexpr int SaveMilliseconds = 10000;  // a save that had to write in place
    // Long enough to be read after the brick's beep, short enough not to describe a later command.
    static constexpr int BrickMilliseconds = 20000;

    explicit StatusSentences(QStatusBar *bar);

    // A sentence that stands for the given time, or until the next one when it is 0.
    void say(const QString &sentence, int milliseconds);
    // The progress of a long drawing, its counts with their digits grouped ("125,000,000").
    void sayDrawingProgress(qint64 done, qint64 total);
    // The bar's own sentence goes, whoever said it.
    void clear();
    // The drawing's progress goes when it stands; another sentence (a check's advice) stays.
    void clearDrawingProgress();

    // The brick the last probe found, and the whole story (ports, advice) for whoever points at it.
    void showBrickFound(const QString &text, const QString &details);
    bool brickFoundVisible() const;

    // Another part's sentence, standing while standing() is true; that part calls arrange() when
    // its sentence comes or goes.
    void stepAsideWhile(std::function<bool()> standing);
    void arrange();

private:
    bool sentenceStands() const;

    QStatusBar *bar_;
    QLabel *brickFound_;
    QString drawingProgress_;  // the progress said last, while a drawing goes on
    std::vector<std::function<bool()>> otherSentences_;
};

}  // namespace velt
