// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

class QWidget;

namespace velt::rcx {

// The error box of every brick exchange: error icon, caption "Error", one OK button; modal, and
// returns when the pupil has closed it.
void ShowErrorBox(QWidget *parent, const QString &text);
// The same box with a "Show Details..." button that shows detailedText (when it is not empty).
void ShowErrorBox(QWidget *parent, const QString &text, const QString &detailedText);
// With a line below the text, the informative text (when it is not empty).
void ShowErrorBox(QWidget *parent, const QString &text, const QString &informativeText,
                  const QString &detailedText);

}  // namespace velt::rcx
