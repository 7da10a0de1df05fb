#pragma once

#include <QImage>
#include <QWidget>

namespace velt {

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

    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {0, 0}; }

signals:
    // Any mouse button released over the control; the point is in bitmap pixels.
    void mouseReleased(QPoint point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    const QImage *image_ = nullptr;
};

} // namespace velt
