// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

// Pixel checks shared by the preview tests.
namespace pixels {

inline const QColor Black(0, 0, 0);
inline const QColor White(255, 255, 255);
inline const QColor Silver(192, 192, 192);
inline const QColor Navy(0, 0, 128);
inline const QColor Red(255, 0, 0);
inline const QColor Lime(0, 255, 0);

inline QColor at(const QImage &image, int x, int y)
{
    return image.pixelColor(x, y);
}

// The smallest rectangle holding every pixel of colour within area; empty when there is none.
inline QRect boundsOf(const QImage &image, QColor colour, QRect area = QRect(0, 0, 400, 600))
{
    QRect bounds;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) == colour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

inline bool contains(const QImage &image, QColor colour, QRect area = QRect(0, 0, 400, 600))
{
    return !boundsOf(image, colour, area).isEmpty();
}

// Every edge of actual within tolerance pixels of the same edge of expected.
inline bool near(const QRect &actual, const QRect &expected, int tolerance)
{
    return !actual.isEmpty() && std::abs(actual.left() - expected.left()) <= tolerance
        && std::abs(actual.right() - expected.right()) <= tolerance
        && std::abs(actual.top() - expected.top()) <= tolerance
        && std::abs(actual.bottom() - expected.bottom()) <= tolerance;
}

}  // namespace pixels
