#include "preview_view.h"

#include <QMouseEvent>
#include <QPainter>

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

void PreviewView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QRegion background = event->region();
    if (image_) {
        const QRect shown = event->rect() & image_->rect();
        painter.drawImage(shown.topLeft(), *image_, shown);
        background -= image_->rect();
    }
    for (const QRect &rect : background)
        painter.fillRect(rect, palette().window());
}

void PreviewView::mouseReleaseEvent(QMouseEvent *event)
{
    emit mouseReleased(event->position().toPoint());
}

} // namespace velt
