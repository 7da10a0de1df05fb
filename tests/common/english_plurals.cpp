// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

// Every test program reads the counted texts in English as VELT's programs show them ("1 move",
// "2 moves"), from the moment its application object exists, as the programs install their
// translation at start; a test that wants another language installs that one over them.

#include "user_language.h"

#include <QCoreApplication>

namespace {

void InstallEnglish()
{
    velt::InstallTranslations({QStringLiteral("en")});
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallEnglish)
