// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "editor_colours.h"

#include <cmath>

namespace velt {

namespace {

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor &c)
{
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor mixed(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * share),
                            float(a.greenF() + (b.greenF() - a.greenF()) * share),
                            float(a.blueF() + (b.blueF() - a.blueF()) * share));
}

// Hues by WordKind (command, compass word, mission word, number, comment, bracket, star, procedure,
// parameter), apart from each other for a pupil who is not told what they mean. On white: dark
// enough to read at the editor's 13 pixels; on a dark background: their light counterparts. A
// procedure is a command of the pupil's own: a brighter blue than the commands'.
constexpr std::array<QRgb, WordKindCount> LightWords = {
    qRgb(0, 0, 160), qRgb(0, 110, 110), qRgb(130, 0, 130), qRgb(160, 60, 0), qRgb(0, 120, 0),
    qRgb(180, 0, 0), qRgb(180, 0, 0),   qRgb(0, 100, 200), qRgb(110, 110, 0)};
constexpr std::array<QRgb, WordKindCount> DarkWords = {
    qRgb(130, 170, 255), qRgb(80, 210, 210),  qRgb(225, 150, 235), qRgb(240, 170, 100), qRgb(120, 210, 120),
    qRgb(255, 120, 120), qRgb(255, 120, 120), qRgb(100, 210, 255), qRgb(220, 220, 110)};

// The error's line in the margin: a red bar with white numbers reads in both kinds of palette.
const QColor ErrorRed(220, 0, 0);
const QColor LightMatchedBracket(255, 230, 140);
const QColor DarkMatchedBracket(110, 90, 20);

}  // namespace

double ContrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor Readable(const QColor &wanted, const QColor &background)
{
    if (ContrastRatio(wanted, background) >= MinimumContrast)
        return wanted;
    const QColor towards = ContrastRatio(Qt::black, background) > ContrastRatio(Qt::white, background)
                             ? QColor(Qt::black)
                             : QColor(Qt::white);
    // Twenty steps of 5 %: the last is black or white itself, which reads best on any background.
    for (int step = 1; step < 20; ++step) {
        const QColor candidate = mixed(wanted, towards, step / 20.0);
        if (ContrastRatio(candidate, background) >= MinimumContrast)
            return candidate;
    }
    return towards;
}

bool IsDarkPalette(const QPalette &palette)
{
    return palette.color(QPalette::Base).lightnessF() < 0.5;
}

EditorColours EditorColoursFor(const QPalette &palette)
{
    const bool dark = IsDarkPalette(palette);
    const QColor base = palette.color(QPalette::Base);
    EditorColours colours;
    const std::array<QRgb, WordKindCount> &hues = dark ? DarkWords : LightWords;
    for (std::size_t i = 0; i < hues.size(); ++i)
        colours.words[i] = Readable(QColor(hues[i]), base);
    colours.marginBackground = palette.color(QPalette::Window);
    colours.marginNumbers = Readable(palette.color(QPalette::PlaceholderText), colours.marginBackground);
    colours.errorLineBackground = ErrorRed;
    colours.errorLineNumber = Readable(Qt::white, ErrorRed);
    colours.errorUnderline = ErrorRed;
    colours.matchedBracketBackground = dark ? DarkMatchedBracket : LightMatchedBracket;
    colours.matchedBracketText = Readable(palette.color(QPalette::Text), colours.matchedBracketBackground);
    // The call of a procedure whose command a step run is at: the palette's highlight, paler.
    colours.callMarkBackground = mixed(palette.color(QPalette::Highlight), base, 0.6);
    colours.callMarkText = Readable(palette.color(QPalette::Text), colours.callMarkBackground);
    return colours;
}

}  // namespace velt
