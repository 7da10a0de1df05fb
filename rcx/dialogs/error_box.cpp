// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace velt::rcx {

// The shorter forms pass an empty string for each text they lack, so one function builds the box.
void ShowErrorBox(QWidget *parent, const QString &text)
{
    ShowErrorBox(parent, text, QString());
}

void ShowErrorBox(QWidget *parent, const QString &text, const QString &detailedText)
{
    ShowErrorBox(parent, text, QString(), detailedText);
}

void ShowErrorBox(QWidget *parent, const QString &text, const QString &informativeText,
                  const QString &detailedText)
{
    // exec() runs its own event loop, so timers and signals of the program still arrive while the
    // caller waits here for the box to close.
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("velt::rcx::ErrorBox", "Error"), text,
                    QMessageBox::Ok, parent);
    if (!informativeText.isEmpty())
        box.setInformativeText(informativeText);
    if (!detailedText.isEmpty())
        box.setDetailedText(detailedText);
    box.exec();
}

}  // namespace velt::rcx
