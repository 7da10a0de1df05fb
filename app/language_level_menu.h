// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "language_level.h"

#include <QObject>

#include <vector>

class QAction;
class QMenu;
class QSettings;

namespace velt {

// View > "Language level": the words the class has, one item a level ("1 First steps", "2
// Procedures and pen"), the first until the teacher chooses another. The choice is remembered
// between runs where settings are kept. A program whose first line names a higher level is still
// read at that one (LevelOfText).
class LanguageLevelMenu : public QObject {
    Q_OBJECT
public:
    LanguageLevelMenu(QMenu *view, QObject *parent);

    // Where the choice is kept; the one kept there is taken at once.
    void keepSettingsIn(QSettings *settings);

    LanguageLevel chosen() const { return chosen_; }
    // As the menu's item does.
    void choose(LanguageLevel level);

signals:
    void chosenChanged(LanguageLevel level);

private:
    std::vector<QAction *> items_;  // items_[n - 1]: level n
    LanguageLevel chosen_ = LowestLevel;
    QSettings *settings_ = nullptr;
};

}  // namespace velt
