// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "desktop_font.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace velt {

double DesktopFontScale()
{
    // The application font is the desktop's general font, as the platform theme gave it.
    const QFont desktop = QGuiApplication::font();
    double points = desktop.pointSizeF();
    // A desktop that gives its font in pixels: points at the screen's logical dots per inch.
    if (points <= 0 && desktop.pixelSize() > 0) {
        const QScreen *screen = QGuiApplication::primaryScreen();
        points = desktop.pixelSize() * 72.0 / (screen ? screen->logicalDotsPerInch() : 96.0);
    }
    return points > 0 ? points / BaseDesktopPoints : 1.0;
}

QFont PixelFont(const QString &family, int pixels)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(std::max(1, int(std::lround(pixels * DesktopFontScale()))));
    return font;
}

}  // namespace velt
