// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "draw_picture.h"
#include "quiet_messages.h"
#include "user_language.h"

#include <QGuiApplication>

// veltc-draw, which veltc runs for `veltc draw`: the picture needs a GUI application for its
// fonts, on the offscreen platform whatever the environment names, since no window is shown.
int main(int argc, char **argv)
{
    veltc::KeepQtQuiet();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    velt::InstallTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return veltc::runDraw(QCoreApplication::arguments().mid(1), out, err);
}
