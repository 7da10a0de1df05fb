// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "language_level_menu.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace velt {

namespace {

// Offers the levels as checkable items of which one is checked, and passes every change through
// choose, whether it comes from a click or from the kept setting. choose brings the check mark,
// the setting and chosen_ into line, and signals only a real change.
const QString LevelKey = QStringLiteral("language/level");

}  // namespace

LanguageLevelMenu::LanguageLevelMenu(QMenu *view, QObject *parent)
    : QObject(parent)
{
    QMenu *menu = view->addMenu(tr("La&nguage level"));
    menu->setObjectName(QStringLiteral("LanguageLevel1"));
    auto *group = new QActionGroup(menu);
    for (int number = int(LowestLevel); number <= int(HighestLevel); ++number) {
        const auto level = LanguageLevel(number);
        //: A level of the language: its number, which is the item's key, and its name.
        QAction *item = menu->addAction(tr("&%1 %2").arg(number).arg(LevelName(level)));
        item->setObjectName(QStringLiteral("LanguageLevel%1Item").arg(number));
        item->setCheckable(true);
        item->setChecked(level == chosen_);
        group->addAction(item);
        // Connected to triggered, which setChecked does not emit, so choose can set the check mark
        // without calling itself again.
        connect(item, &QAction::triggered, this, [this, level] { choose(level); });
        items_.push_back(item);
    }
}

void LanguageLevelMenu::keepSettingsIn(QSettings *settings)
{
    settings_ = settings;
    // With nothing kept the lowest level is taken. A number that is no level leaves the present
    // choice alone. Listeners must be connected before this to hear of a kept level that differs.
    if (const auto kept = LevelFromNumber(settings->value(LevelKey, int(LowestLevel)).toInt()))
        choose(*kept);
}

void LanguageLevelMenu::choose(LanguageLevel level)
{
    // Needs the levels numbered from 1 without gaps, in the order the constructor added them:
    // level 2 is items_[1].
    items_[std::size_t(level) - 1]->setChecked(true);
    if (settings_)
        settings_->setValue(LevelKey, int(level));
    // Only the signal is held back for the same level; the setting has been written by now.
    if (level == chosen_)
        return;
    // Set before the signal, so that a slot asking chosen() gets the new level.
    chosen_ = level;
    emit chosenChanged(level);
}

}  // namespace velt
