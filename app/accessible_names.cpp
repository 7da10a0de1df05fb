// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "accessible_names.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMainWindow>
#include <QStatusBar>

namespace velt {

namespace {

// Gives a window's controls the names that a screen reader speaks, finding them by object name
// among the window's descendants. The lookup happens once, at the call, so the controls must
// already exist and carry their object names; one that is not found is skipped silently. Naming
// the main window ends with its status bar, which from then on is renamed and announced whenever
// its message changes.
void name(QWidget *window, const char *objectName, const QString &accessibleName,
          const QString &description = {})
{
    auto *widget = window->findChild<QWidget *>(QLatin1String(objectName));
    if (!widget)
        return;
    widget->setAccessibleName(accessibleName);
    if (!description.isEmpty())
        widget->setAccessibleDescription(description);
}

}  // namespace

void NameMainWindow(QMainWindow *window)
{
    name(window, "Memo1", QCoreApplication::translate("velt::AccessibleNames", "Program"),
         QCoreApplication::translate("velt::AccessibleNames",
                                     "The robot's program, one command after another; F9 tests it"));
    name(window, "Panel1", QCoreApplication::translate("velt::AccessibleNames", "Preview"));
    name(window, "Image1", QCoreApplication::translate("velt::AccessibleNames", "Preview"));
    name(window, "Spirit1", QCoreApplication::translate("velt::AccessibleNames", "RCX brick"));
    name(window, "ListBox1", QCoreApplication::translate("velt::AccessibleNames", "Brick answers"));
    name(window, "Image2", QCoreApplication::translate("velt::AccessibleNames", "Start marker"));
    name(window, "BrickStatus1", QCoreApplication::translate("velt::AccessibleNames", "Brick found"));
    name(window, "MainMenu1", QCoreApplication::translate("velt::AccessibleNames", "Menu"));
    AnnounceStatusBar(window->statusBar());
}

void NameHelpWindow(QWidget *window)
{
    name(window, "Memo1", QCoreApplication::translate("velt::AccessibleNames", "Guide"),
         QCoreApplication::translate("velt::AccessibleNames",
                                     "The guide to VELT: the commands, the error messages, the keys"));
}

// Meant to run once for a status bar: a second call would add a second connection, and a sentence
// would then be announced twice.
void AnnounceStatusBar(QStatusBar *statusBar)
{
    // The name is set before the alert goes out, so that a reader answering the alert finds the
    // new sentence. An empty bar is renamed without an alert.
    const auto named = [statusBar](const QString &sentence) {
        statusBar->setAccessibleName(sentence.isEmpty()
                                         ? QCoreApplication::translate("velt::AccessibleNames", "Status bar")
                                         : sentence);
        if (sentence.isEmpty())
            return;
        QAccessibleEvent alert(statusBar, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    };
    // messageChanged tells only of later changes, so a sentence already on the bar is handled
    // here.
    named(statusBar->currentMessage());
    QObject::connect(statusBar, &QStatusBar::messageChanged, statusBar, named);
}

}  // namespace velt
