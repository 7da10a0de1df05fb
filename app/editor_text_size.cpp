// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "editor_text_size.h"

#include <QFontInfo>
#include <QMenu>
#include <QPlainTextEdit>

#include <algorithm>

namespace velt {

EditorTextSize::EditorTextSize(QMenu *view, QPlainTextEdit *editor)
    : QObject(editor)
    , editor_(editor)
{
    larger_ = view->addAction(tr("&Larger text"));
    larger_->setObjectName(QStringLiteral("LargerText1"));
    // Ctrl++ is Ctrl+Shift+= on most keyboards; Ctrl+= takes the key without the Shift.
    larger_->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(larger_, &QAction::triggered, this, &EditorTextSize::larger);
    smaller_ = view->addAction(tr("S&maller text"));
    smaller_->setObjectName(QStringLiteral("SmallerText1"));
    smaller_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    connect(smaller_, &QAction::triggered, this, &EditorTextSize::smaller);
    // Setting the present size again brings a starting font outside the limits into range and
    // disables an item that is already at its limit.
    setPixels(pixels());
}

void EditorTextSize::larger()
{
    setPixels(pixels() + StepPixels);
}

void EditorTextSize::smaller()
{
    setPixels(pixels() - StepPixels);
}

int EditorTextSize::pixels() const
{
    // QFontInfo gives pixels even for a font set in points, where QFont::pixelSize() would return
    // -1.
    return QFontInfo(editor_->font()).pixelSize();
}

void EditorTextSize::setPixels(int pixels)
{
    // The last step may be shorter: from 48 a step up asks for 50 and gets 49, and the next step
    // down gives 47.
    pixels = std::clamp(pixels, SmallestPixels, LargestPixels);
    // An unchanged size leaves the editor's font alone, so one given in points stays so until a
    // step is taken.
    if (pixels != this->pixels()) {
        QFont font = editor_->font();
        font.setPixelSize(pixels);
        editor_->setFont(font);
    }
    larger_->setEnabled(pixels < LargestPixels);
    smaller_->setEnabled(pixels > SmallestPixels);
}

}  // namespace velt
