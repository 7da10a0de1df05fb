// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "status_sentences.h"

#include "step_summary.h"

#include <QLabel>
#include <QStatusBar>

#include <algorithm>

namespace velt {

// Keeps the brick's label and the status sentences from standing side by side. A change of the
// bar's message, whoever made it, reaches arrange(), which shows the label when neither the bar
// nor a function given to stepAsideWhile has a sentence standing. A timed sentence that runs out
// is such a change too, so the label needs no timer of its own.
StatusSentences::StatusSentences(QStatusBar *bar)
    : QObject(bar)
    , bar_(bar)
    , brickFound_(new QLabel(bar))
{
    brickFound_->setObjectName(QStringLiteral("BrickStatus1"));
    brickFound_->setAccessibleName(tr("Brick found"));
    bar_->addPermanentWidget(brickFound_);
    connect(bar_, &QStatusBar::messageChanged, this, &StatusSentences::arrange);
    // A sentence longer than the window is wide is read whole by pointing at the bar.
    connect(bar_, &QStatusBar::messageChanged, bar_, &QWidget::setToolTip);
}

void StatusSentences::say(const QString &sentence, int milliseconds)
{
    bar_->showMessage(sentence, milliseconds);
}

void StatusSentences::sayDrawingProgress(qint64 done, qint64 total)
{
    // The whole text is kept, because clearDrawingProgress knows its own sentence by comparing it
    // with the bar's.
    drawingProgress_ = tr("Drawing: %1 of %2 move(s). Escape stops.", nullptr, PluralCount(total))
                           .arg(GroupedNumber(done), GroupedNumber(total));
    say(drawingProgress_, 0);
}

void StatusSentences::clearDrawingProgress()
{
    if (!drawingProgress_.isEmpty() && bar_->currentMessage() == drawingProgress_)
        clear();
    drawingProgress_.clear();
}

void StatusSentences::clear()
{
    bar_->clearMessage();
}

void StatusSentences::showBrickFound(const QString &text, const QString &details)
{
    brickFound_->setText(text);
    brickFound_->setToolTip(details);
}

bool StatusSentences::brickFoundVisible() const
{
    // Asks isHidden and not isVisible, so the answer holds even while the window itself is not
    // shown.
    return !brickFound_->isHidden();
}

void StatusSentences::stepAsideWhile(std::function<bool()> standing)
{
    // The function is kept and called at each arrange(), so what it refers to must live as long as
    // this object.
    otherSentences_.push_back(std::move(standing));
    arrange();
}

void StatusSentences::arrange()
{
    brickFound_->setVisible(!sentenceStands());
}

bool StatusSentences::sentenceStands() const
{
    return !bar_->currentMessage().isEmpty()
        || std::any_of(otherSentences_.begin(), otherSentences_.end(),
                       [](const std::function<bool()> &standing) { return standing(); });
}

}  // namespace velt
