// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "preview_description.h"

#include "path_summary.h"
#include "robot_path_view.h"
#include "step_summary.h"
#include "surface.h"

#include <QEvent>
#include <QWidget>

#include <cmath>

namespace velt {

// The preview is the QObject parent, so this object goes with it; the surface and the robot's path
// are held by reference and must outlive it. The closing show() sets the text for the bare grid,
// as path_ is still empty.
PreviewDescription::PreviewDescription(QWidget *preview, const Surface &surface, RobotPathView &robotPath)
    : QObject(preview)
    , preview_(preview)
    , surface_(surface)
    , robotPath_(robotPath)
{
    preview->installEventFilter(this);
    connect(&robotPath, &RobotPathView::messageChanged, this, &PreviewDescription::show);
    show();
}

QString PreviewDescription::PathSentence(const CommandList &list)
{
    const PathSummary summary = SummarisePath(list);
    const QString moves = tr("path of %1 move(s)", nullptr, PluralCount(summary.moves)).arg(summary.moves);
    if (!summary.followed)
        return tr("%1, too many to follow").arg(moves);
    // Lengths are rounded to whole centimetres: 80.4 reads "80 cm". The limit for the end below
    // fits this rounding: 0.4 is "at the start", 0.5 becomes "1 cm", so "0 cm from the start"
    // can't appear.
    QString length = tr("%1 cm").arg(std::llround(summary.centimetres));
    if (summary.penUpCentimetres > 0)
        length += tr(", %1 cm of them with the pen up").arg(std::llround(summary.penUpCentimetres));
    // Less than half a centimetre is the rounding of turns, not a place of its own.
    const QString end = summary.endFromStart < 0.5
                          ? tr("ends at the start")
                          : tr("ends %1 cm from the start").arg(std::llround(summary.endFromStart));
    // One arg() call fills all three places in a single pass, so a "%" within a piece is not taken
    // for a place marker.
    return QStringLiteral("%1, %2, %3").arg(moves, length, end);
}

void PreviewDescription::describe(const CommandList &list)
{
    path_ = PathSentence(list);
    // Taken after the drawing; any later difference from the surface's count means that the path
    // has been cleared away.
    drawnClearCount_ = surface_.clearCount();
    show();
}

bool PreviewDescription::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == preview_ && event->type() == QEvent::Paint && !path_.isEmpty()
        && surface_.clearCount() != drawnClearCount_) {
        path_.clear();
        show();
    }
    // The event is only watched: returning true would keep the control from painting.
    return false;
}

void PreviewDescription::show()
{
    QString text = path_.isEmpty()
                     ? tr("the grid with the start point, no path drawn; Test draws the program's path")
                     : path_;
    if (!path_.isEmpty() && !robotPath_.endSummary().isEmpty())
        text += QStringLiteral("; ") + robotPath_.endSummary();
    if (preview_->accessibleDescription() != text)
        preview_->setAccessibleDescription(text);
}

}  // namespace velt
