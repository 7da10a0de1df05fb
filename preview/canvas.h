// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QRect>
#include <QString>

#include "segment_memory.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace velt {

// The drawing operations the preview needs, over a QImage: a pen with colour, width and current
// point, a brush, lines, rectangles, ellipses, text and a stretched picture. It is a sink: the
// turtle's state lives in the Surface, and nothing here is read back.
//
// Coordinates are pixels, origin at the top left, y growing downwards. Line end points are whole
// numbers held in doubles, so a turtle that wanders far outside the bitmap needs no integer range.
//
// A QPainter stays open on the image from the first operation until end(); callers end it before
// anyone else reads the image.
class Canvas {
public:
    explicit Canvas(QImage &image);
    ~Canvas();
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;

    void setPenColor(QColor color);
    void setPenWidth(int pixels);
    // Dashed lines (the turtle's moves with its pen up) or solid ones (the default). The dashes
    // go on from one dashed line to the next, so that a stretch of short moves stays dashed.
    void setPenDashed(bool dashed);
    void setBrushColor(QColor color);

    // The pen the canvas draws its lines with, for a window that draws a line of the picture
    // over it (the step run's growing line): round caps and joins, or flat dashes.
    static QPen LinePen(QColor color, int pixels, bool dashed);

    // Moves the current point without drawing.
    void moveTo(double x, double y)
    {
        currentX_ = x;
        currentY_ = y;
        currentKeyed_ = SegmentMemory::pointKey(x, y, currentKey_);
    }
    void moveTo(QPointF point) { moveTo(point.x(), point.y()); }
    // Draws a line from the current point to (x, y), which becomes the current point.
    [[gnu::always_inline]] void lineTo(double x, double y)
    {
        // Every move of the turtle comes here: lines that cannot change a pixel end early.
        const double fromX = currentX_;
        const double fromY = currentY_;
        const std::uint32_t fromKey = currentKey_;
        const bool fromKnown = currentKeyed_;
        moveTo(x, y);
        // A wide pen reaches half its width (and a rounding pixel) beyond the line.
        const double reach = penWidth_ + 1;
        if (std::max(fromX, x) + reach < 0 || std::max(fromY, y) + reach < 0
            || std::min(fromX, x) - reach > width_ || std::min(fromY, y) - reach > height_)
            return;
        if (skipRepeatedLines_ && fromKnown && currentKeyed_ && lines_.seenBefore(fromKey, currentKey_))
            return;
        drawLine(QPointF(fromX, fromY), QPointF(x, y));
    }
    void lineTo(QPointF point) { lineTo(point.x(), point.y()); }

    // Frame in the pen, filled with the brush; (x2, y2) is the first pixel outside, so
    // rectangle(0, 0, 400, 600) frames exactly the outermost pixels of a 400 x 600 image.
    void rectangle(int x1, int y1, int x2, int y2);
    // Ellipse whose outline passes through x1, x2, y1 and y2: (cx - r, cy - r, cx + r, cy + r) is
    // a circle of radius r centred on the pixel (cx, cy). Outline in the pen, filled with the brush.
    void ellipse(int x1, int y1, int x2, int y2);
    // Text in the pen colour, its top-left corner at (x, y), on a background of the brush colour.
    void textOut(int x, int y, const QString &text);
    // The picture stretched into target (target's size in pixels, no smoothing).
    void stretchDraw(const QRect &target, const QImage &picture);

    // When on (the default), lineTo rasterises no line that it already drew with the same pen
    // since the last operation of any other kind: drawing it again would change no pixel.
    void setSkipRepeatedLines(bool on);

    // The bounding rectangle of the pixels painted since the last call, clipped to the image.
    QRect takeChangedRect();

    // Closes the painter; the next operation opens it again.
    void end();

private:
    void drawLine(QPointF from, QPointF to);
    QPainter &painter();
    void applyPen();
    void forgetLines();
    void touch(const QRectF &area);

    QImage &image_;
    // Of the image in its own coordinates, which never change (a bitmap for a scaled screen has
    // more pixels, not more coordinates).
    const int width_;
    const int height_;
    std::optional<QPainter> painter_;
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
    bool dashed_ = false;
    double dashPhase_ = 0;  // where in the dash pattern the next dashed line begins, in pen widths
    QColor brushColor_ = Qt::white;
    double currentX_ = 0;
    double currentY_ = 0;
    std::uint32_t currentKey_ = 0;  // of the current point in the segment memory
    bool currentKeyed_ = true;
    bool skipRepeatedLines_ = true;
    SegmentMemory lines_;
    QRect changed_;
};

}  // namespace velt
