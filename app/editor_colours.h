// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "word_kinds.h"

#include <QColor>
#include <QPalette>

#include <array>

namespace velt {

// Text that a pupil must read stands at this contrast ratio or more against its background
// (WCAG 2, level AA for body text).
constexpr double MinimumContrast = 4.5;

// The contrast ratio of two colours by their relative luminance: 1 (the same) to 21 (black on
// white).
double ContrastRatio(const QColor &a, const QColor &b);

// The colour as wanted when it reads on the background; else the nearest mix of it with black or
// white (whichever reads better there) that reaches MinimumContrast.
QColor Readable(const QColor &wanted, const QColor &background);

// The program editor's colours for a palette: the hues of the words (by WordKind) are chosen for
// a light or a dark background, and every text is made readable on the background it stands on.
struct EditorColours {
    std::array<QColor, WordKindCount> words;  // indexed by WordKind
    QColor marginBackground;
    QColor marginNumbers;
    QColor errorLineBackground;  // the line of the last Test's error, in the margin
    QColor errorLineNumber;
    QColor errorUnderline;
    QColor matchedBracketBackground;
    QColor matchedBracketText;
    QColor callMarkBackground;  // the calls that led to the command a step run is at
    QColor callMarkText;

    const QColor &word(WordKind kind) const { return words[std::size_t(kind)]; }
};
EditorColours EditorColoursFor(const QPalette &palette);

// True when the palette's text background is dark (a dark theme).
bool IsDarkPalette(const QPalette &palette);

}  // namespace velt
