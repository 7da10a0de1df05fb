// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QLineF>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace velt {

namespace {

// Pixels of the label font; the surface's font is ours to choose.
constexpr int TextPixelSize = 11;

// QPainter's rasteriser works in fixed point; a line reaching further than this from the bitmap
// is first cut down to this box (pixels), which keeps its course across the bitmap to within
// rounding.
constexpr double FarAway = 65536.0;

// A dash and the gap after it, in pen widths: at the thin pen-up line, 4 pixels on, 4 off.
constexpr double DashLength = 4;
constexpr double GapLength = 4;
constexpr double DashPeriod = DashLength + GapLength;

// Cuts the segment to the box [lo, hi] x [lo, hi] (Liang-Barsky); false when nothing is left.
bool clipToBox(QPointF &from, QPointF &to, double lo, double hi)
{
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    double t0 = 0, t1 = 1;
    auto edge = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!edge(-dx, from.x() - lo) || !edge(dx, hi - from.x()) || !edge(-dy, from.y() - lo)
        || !edge(dy, hi - from.y()))
        return false;
    const QPointF start = from;
    from = start + QPointF(dx, dy) * t0;
    to = start + QPointF(dx, dy) * t1;
    return true;
}

}  // namespace

Canvas::Canvas(QImage &image)
    : image_(image)
    , width_(int(image.deviceIndependentSize().width()))
    , height_(int(image.deviceIndependentSize().height()))
{
}

Canvas::~Canvas() = default;

QPainter &Canvas::painter()
{
    if (!painter_) {
        painter_.emplace(&image_);
        QFont font = painter_->font();
        font.setPixelSize(TextPixelSize);
        // Whole pixels in the pen colour, like every other mark on the surface.
        font.setStyleStrategy(QFont::NoAntialias);
        painter_->setFont(font);
        applyPen();
        painter_->setBrush(brushColor_);
    }
    return *painter_;
}

QPen Canvas::LinePen(QColor color, int pixels, bool dashed)
{
    if (!dashed)
        return QPen(color, pixels, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QPen pen(color, pixels, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    pen.setDashPattern({DashLength, GapLength});
    return pen;
}

void Canvas::applyPen()
{
    if (painter_)
        painter_->setPen(LinePen(penColor_, penWidth_, dashed_));
}

void Canvas::end()
{
    painter_.reset();
}

void Canvas::forgetLines()
{
    lines_.clear();
}

void Canvas::touch(const QRectF &area)
{
    changed_ |= area.toAlignedRect() & QRect(0, 0, width_, height_);
}

QRect Canvas::takeChangedRect()
{
    return std::exchange(changed_, QRect());
}

void Canvas::setPenColor(QColor color)
{
    if (color == penColor_)
        return;
    penColor_ = color;
    forgetLines();
    applyPen();
}

void Canvas::setPenWidth(int pixels)
{
    if (pixels == penWidth_)
        return;
    penWidth_ = pixels;
    forgetLines();
    applyPen();
}

void Canvas::setPenDashed(bool dashed)
{
    if (dashed == dashed_)
        return;
    dashed_ = dashed;
    dashPhase_ = 0;
    forgetLines();
    applyPen();
}

void Canvas::setBrushColor(QColor color)
{
    brushColor_ = color;
    if (painter_)
        painter_->setBrush(color);
}

void Canvas::setSkipRepeatedLines(bool on)
{
    skipRepeatedLines_ = on;
    forgetLines();
}

void Canvas::drawLine(QPointF from, QPointF to)
{
    const double reach = penWidth_ + 1;
    const QRectF box = QRectF(from, to).normalized().adjusted(-reach, -reach, reach, reach);
    const QPointF start = from;
    const double length = QLineF(from, to).length();
    if (box.width() > FarAway || box.height() > FarAway) {
        if (!clipToBox(from, to, -FarAway, FarAway))
            return;
    }
    if (dashed_) {
        // Each line would begin its dashes afresh: a stretch of moves of a few pixels would be
        // all dash and no gap. A line cut down begins where its dashes have come to.
        QPen pen = LinePen(penColor_, penWidth_, true);
        pen.setDashOffset(dashPhase_ + QLineF(start, from).length() / penWidth_);
        painter().setPen(pen);
        dashPhase_ = std::fmod(dashPhase_ + length / penWidth_, DashPeriod);
    }
    painter().drawLine(QLineF(from, to));
    touch(box);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    forgetLines();
    painter().drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    touch(QRectF(QPointF(x1, y1), QPointF(x2, y2)).adjusted(-penWidth_, -penWidth_, penWidth_, penWidth_));
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    forgetLines();
    painter().drawEllipse(QRect(x1, y1, x2 - x1, y2 - y1));
    touch(QRectF(QPointF(x1, y1), QPointF(x2, y2))
              .adjusted(-penWidth_, -penWidth_, penWidth_ + 1, penWidth_ + 1));
}

void Canvas::textOut(int x, int y, const QString &text)
{
    forgetLines();
    QPainter &p = painter();
    const QFontMetrics metrics(p.font());
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    p.fillRect(box, brushColor_);
    p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
    touch(box);
}

void Canvas::stretchDraw(const QRect &target, const QImage &picture)
{
    forgetLines();
    painter().drawImage(target, picture);
    touch(target);
}

}  // namespace velt
