// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "path_listing.h"
#include "quiet_messages.h"
#include "user_language.h"

#include <QCoreApplication>

// veltc-path, which veltc runs for `veltc path`.
int main(int argc, char **argv)
{
    veltc::KeepQtQuiet();
    QCoreApplication app(argc, argv);
    velt::InstallTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return veltc::runPath(QCoreApplication::arguments().mid(1), out, err);
}
