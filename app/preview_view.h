// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <QWidget>

class QPainter;

#include <optional>
#include <vector>

namespace velt {

// A turtle shown over the picture, not drawn into it: the start marker's arrow with its tip at
// the turtle's position, turned to its heading (degrees clockwise from north), side in pixels.
struct TurtleMark {
    QPointF position;
    double heading = 0;
    int side = 4;
    QColor tint;  // invalid: the marker as it is; else only its arrow, in this colour
};

// A step run's command shown gradually: the picture as it was before the command, and the part of
// its line driven so far, in the pen the canvas draws it with (Surface::linePen).
struct GlideOverlay {
    QImage backdrop;
    std::optional<QLineF> drivenLine;
    QPen pen;
};

// The image control Image1: shows the preview bitmap at its natural size with its top-left pixel
// at the control's top-left corner. The control's size follows the window, not the bitmap: where
// it is smaller only part of the bitmap shows, where it is larger the panel's background does.
class PreviewView : public QWidget {
    Q_OBJECT
public:
    explicit PreviewView(QWidget *parent = nullptr);

    // The bitmap to show; it stays owned by the caller and must outlive this control.
    void setImage(const QImage *image);
    // Repaints the part of the control that shows the given rectangle of the bitmap.
    void showChanged(const QRect &bitmapRect);
    // The turtles of a step run, drawn over the bitmap in this order; none when empty.
    void setTurtles(std::vector<TurtleMark> turtles);
    const std::vector<TurtleMark> &turtles() const { return turtles_; }
    // A picture that is not of the program in the editor: dimmed, with this line over it; empty
    // for the current picture.
    void setStaleLine(const QString &line);
    const QString &staleLine() const { return staleLine_; }
    // Shown instead of the bitmap while set.
    void setGlide(std::optional<GlideOverlay> glide);
    bool gliding() const { return glide_.has_value(); }

    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

signals:
    // Any mouse button released over the control; the point is in bitmap pixels.
    void mouseReleased(QPoint point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawStale(QPainter &painter);

    const QImage *image_ = nullptr;
    std::vector<TurtleMark> turtles_;
    std::optional<GlideOverlay> glide_;
    QString staleLine_;
};

}  // namespace velt
