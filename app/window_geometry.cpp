// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "window_geometry.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace velt {

namespace {

// How often the frame is looked at after a show, and for how long at most: a window manager
// under load may take a few seconds to frame a new window; without one the frame never comes.
constexpr int FramePollMilliseconds = 10;
constexpr int FrameWaitMilliseconds = 10000;
// Once the window stands where it should, a window manager may still adjust the frame (a title
// bar measured after the decoration): the window is watched this much longer.
constexpr int FrameSettleMilliseconds = 1000;
// A window manager may answer a placement with a report of an older geometry (its own synthetic
// configure event, sent before it saw the request), which Qt then takes for the window's: the
// placement is asked for again, at most this often and this many times. Asked again, the window
// manager reports the window's real geometry, even where it has nothing to change.
constexpr int RetryMilliseconds = 200;
constexpr int MostRetries = 5;

// Keeps a window at its outer rectangle while its frame becomes known.
class OuterGeometry : public QObject {
public:
    OuterGeometry(QWidget *window, const QRect &outer)
        : QObject(window)
        , window_(window)
        , outer_(outer)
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

    // The window's place, on the screen it lies on.
    QRect target() const
    {
        const QScreen *screen = QGuiApplication::screenAt(outer_.center());
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        return screen ? FitOnScreen(outer_, screen->availableGeometry()) : outer_;
    }

    void place()
    {
        window_->winId();  // the platform window knows its frame only once it exists
        placedFrame_ = frame();
        window_->setGeometry(target().marginsRemoved(placedFrame_));
        sincePlaced_.start();
        // A window that lays itself out on its outer size does so again at its next paint,
        // also where the new frame leaves the client area's size as it was.
        window_->update();
    }

    void watchFrame()
    {
        deadline_.setRemainingTime(FrameWaitMilliseconds);
        settled_.setRemainingTime(FrameSettleMilliseconds);
        retries_ = 0;
        poll_.start();
    }

    void followFrame()
    {
        // A window the pupil has maximized or minimized meanwhile keeps what the pupil chose.
        if (window_->windowState() != Qt::WindowNoState) {
            poll_.stop();
            return;
        }
        const bool frameChanged = frame() != placedFrame_;
        const bool misplaced = window_->geometry() != target().marginsRemoved(frame());
        if (frameChanged) {
            place();
        } else if (misplaced && retries_ < MostRetries && sincePlaced_.hasExpired(RetryMilliseconds)) {
            ++retries_;
            place();
        }
        // No frame yet: the window manager has not framed the window (or there is none).
        if (frameChanged || misplaced || frame().isNull())
            settled_.setRemainingTime(FrameSettleMilliseconds);
        if (settled_.hasExpired() || deadline_.hasExpired())
            poll_.stop();
    }

    QWidget *window_;
    const QRect outer_;
    QMargins placedFrame_;
    QTimer poll_;
    QDeadlineTimer deadline_;  // the longest watch after a show
    QDeadlineTimer settled_;   // the window has stood where it should since the last change
    QElapsedTimer sincePlaced_;
    int retries_ = 0;
};

}  // namespace

void SetOuterGeometry(QWidget *window, const QRect &outer)
{
    new OuterGeometry(window, outer);
}

QRect FitOnScreen(const QRect &outer, const QRect &available)
{
    QRect fitted(outer.topLeft(), outer.size().boundedTo(available.size()));
    if (fitted.right() > available.right())
        fitted.moveRight(available.right());
    if (fitted.bottom() > available.bottom())
        fitted.moveBottom(available.bottom());
    if (fitted.left() < available.left())
        fitted.moveLeft(available.left());
    if (fitted.top() < available.top())
        fitted.moveTop(available.top());
    return fitted;
}

}  // namespace velt
