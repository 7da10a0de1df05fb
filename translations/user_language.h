// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QStringList>

namespace velt {

// The languages the person reads, most wanted first, as Qt reads them from LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG ("de-DE", "de", ...).
QStringList UiLanguages();

// Installs VELT's translation for the first of the given languages that has one, and Qt's own
// for its dialogs and buttons, into the running application. English needs none: the texts in
// the code are the English ones. Returns the language of VELT's translation, or empty.
QString InstallTranslations(const QStringList &languages = UiLanguages());

// For each folder, the subfolders of the languages first ("de/"), then the folder itself: where
// a translated text file (the guide) is looked for before the English one.
QStringList LanguageFolders(const QStringList &folders, const QStringList &languages = UiLanguages());

}  // namespace velt
