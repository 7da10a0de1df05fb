#include "window_geometry.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velt {

namespace {

// How often the frame is looked at after a show, and for how long at most: a window manager
// under load may take a few seconds to frame a new window; without one the frame never comes.
constexpr int FramePollMilliseconds = 10;
constexpr int FrameWaitMilliseconds = 10000;
// Once a frame has come, a window manager may still adjust it (a title bar measured after the
// decoration): the frame is watched this much longer.
constexpr int FrameSettleMilliseconds = 1000;

// Keeps a window at its outer rectangle while its frame becomes known.
class OuterGeometry : public QObject {
public:
    OuterGeometry(QWidget *window, const QRect &outer)
        : QObject(window), window_(window), outer_(outer)
    {
        poll_.setInterval(FramePollMilliseconds);
        connect(&poll_, &QTimer::timeout, this, &OuterGeometry::followFrame);
        window->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window_ && event->type() == QEvent::Show)
            watchFrame();
        else if (watched == window_ && event->type() == QEvent::Hide)
            poll_.stop();
        return false;
    }

private:
    QMargins frame() const { return window_->windowHandle()->frameMargins(); }

    void place()
    {
        window_->winId();  // the platform window knows its frame only once it exists
        placedFrame_ = frame();
        window_->setGeometry(outer_.marginsRemoved(placedFrame_));
    }

    void watchFrame()
    {
        deadline_.setRemainingTime(FrameWaitMilliseconds);
        poll_.start();
    }

    void followFrame()
    {
        // A window the pupil has maximized or minimized meanwhile keeps what the pupil chose.
        if (window_->windowState() != Qt::WindowNoState) {
            poll_.stop();
            return;
        }
        if (frame() != placedFrame_) {
            place();
            // A window that lays itself out on its outer size does so again at its next paint,
            // also where the new frame leaves the client area's size as it was.
            window_->update();
            deadline_.setRemainingTime(FrameSettleMilliseconds);
        }
        if (deadline_.hasExpired())
            poll_.stop();
    }

    QWidget *window_;
    const QRect outer_;
    QMargins placedFrame_;
    QTimer poll_;
    QDeadlineTimer deadline_;
};

} // namespace

void SetOuterGeometry(QWidget *window, const QRect &outer)
{
    new OuterGeometry(window, outer);
}

} // namespace velt
