// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "preview_view.h"

#include "surface.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace velt {

PreviewView::PreviewView(QWidget *parent)
    : QWidget(parent)
{
    // The control paints every one of its pixels, so a repaint of the drawing never asks the main
    // window to repaint behind it (which would reset the preview).
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewView::setImage(const QImage *image)
{
    image_ = image;
    update();
}

void PreviewView::showChanged(const QRect &bitmapRect)
{
    update(bitmapRect);
}

void PreviewView::setTurtles(std::vector<TurtleMark> turtles)
{
    turtles_ = std::move(turtles);
    // A turned arrow reaches out to the diagonal of its square around the tip; a whole repaint
    // is cheap next to a step's time.
    update();
}

void PreviewView::setStaleLine(const QString &line)
{
    if (line == staleLine_)
        return;
    staleLine_ = line;
    update();
}

void PreviewView::setGlide(std::optional<GlideOverlay> glide)
{
    if (!glide && !glide_)
        return;
    glide_ = std::move(glide);
    update();
}

namespace {

// The start marker, or with a tint only its arrow, in that colour, on nothing: a second turtle
// over the first leaves the first in sight.
QImage tinted(const QColor &tint)
{
    QImage picture = StartMarkerPicture().convertToFormat(QImage::Format_ARGB32);
    if (!tint.isValid())
        return picture;
    const QRgb arrow = qRgb(255, 0, 0);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, picture.pixel(x, y) == arrow ? tint.rgb() : qRgba(0, 0, 0, 0));
    }
    return picture;
}

void drawTurtle(QPainter &painter, const TurtleMark &turtle)
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The path under the turtle stays visible through it.
    painter.setOpacity(0.75);
    painter.translate(turtle.position);
    painter.rotate(turtle.heading);
    // As the start marker hangs below the start point: the tip on the turtle, the square behind.
    const int a = turtle.side / 2;
    painter.drawImage(QRect(-a, 0, 2 * a, 2 * a), tinted(turtle.tint));
    painter.restore();
}

}  // namespace

void PreviewView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QRegion background = event->region();
    const QImage *picture = glide_ ? &glide_->backdrop : image_;
    if (picture) {
        // In the bitmap's own coordinates; its pixels may be finer (a scaled screen).
        const QRect bitmap(QPoint(), picture->deviceIndependentSize().toSize());
        const QRect shown = event->rect() & bitmap;
        const qreal ratio = picture->devicePixelRatio();
        painter.drawImage(QPointF(shown.topLeft()), *picture,
                          QRectF(QPointF(shown.topLeft()) * ratio, QSizeF(shown.size()) * ratio));
        background -= bitmap;
    }
    if (glide_ && glide_->drivenLine) {
        // As the canvas draws the path: its pen, no smoothing.
        painter.setPen(glide_->pen);
        painter.drawLine(*glide_->drivenLine);
    }
    for (const QRect &rect : background)
        painter.fillRect(rect, palette().window());
    for (const TurtleMark &turtle : turtles_)
        drawTurtle(painter, turtle);
    if (!staleLine_.isEmpty())
        drawStale(painter);
}

void PreviewView::drawStale(QPainter &painter)
{
    // Dimmed, so that it is not taken for the program's; the line in a band across the top.
    QColor veil = palette().color(QPalette::Window);
    veil.setAlpha(170);
    painter.fillRect(rect(), veil);
    // As many lines as the words need at this width and font (a German line takes three).
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const QRect words =
        fontMetrics().boundingRect(QRect(0, 0, std::max(1, width() - 8), height()), flags, staleLine_);
    const QRect band(0, 0, width(), std::max(2 * fontMetrics().height(), words.height()) + 8);
    painter.fillRect(band, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(band.adjusted(4, 4, -4, -4), flags, staleLine_);
}

void PreviewView::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->position().toPoint());
}

}  // namespace velt
