// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "brick_view.h"

#include "pty_server.h"
#include "rcx_protocol.h"
#include "view_clock.h"
#include "window_places.h"

#include <QByteArrayView>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velt {

bool WantsBrickView(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (QByteArrayView(argv[i]) == "--view")
            return true;
    }
    return false;
}

int NearestViewSpeed(double speed)
{
    if (!(speed > 0))
        return ViewClock::Speeds[std::size(ViewClock::Speeds) - 1];
    int nearest = ViewClock::Speeds[0];
    double best = std::numeric_limits<double>::infinity();
    for (int s : ViewClock::Speeds) {
        // Compared as ratios: 3x is nearer 2x than 5x, as 7x is nearer 5x than 10x.
        const double apart = std::abs(std::log(speed / s));
        if (apart < best) {
            best = apart;
            nearest = s;
        }
    }
    return nearest;
}

namespace {

// The window manager's frame comes around a window after it is shown: room for a title bar and
// borders (a little more than openbox and the like take), so that the whole frame stays on the
// screen.
constexpr QMargins FrameRoom(4, 28, 4, 8);

// Keeps a window's frame on the screen: a window that large text makes taller than the room
// below its place (its least height wins over the room, and grows as its toolbars wrap once it
// is shown) rises until its bottom is on the screen, as far as the screen's top. Until the window
// manager's frame is known, FrameRoom stands for it.
class KeepOnScreen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            rise(*static_cast<QWidget *>(watched));
        return false;
    }

private:
    static void rise(QWidget &window)
    {
        const QScreen *screen = window.screen();
        if (!screen || window.isMaximized() || window.isFullScreen())
            return;
        const QRect room = screen->availableGeometry();
        const QRect frame = window.frameGeometry() != window.geometry()
                              ? window.frameGeometry()
                              : window.geometry().marginsAdded(FrameRoom);
        const int over = std::min(frame.bottom() - room.bottom(), frame.top() - room.top());
        if (over > 0)
            window.move(window.pos() - QPoint(0, over));
    }
};

}  // namespace

// The brick's window opens to the right of VELT's main window, at its full size where the screen
// has room, so that neither hides the other.
void PlaceBesideVelt(QWidget &window)
{
    constexpr QSize Smallest(800, 600);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room =
        QRect(BesideMainWindow, screen->availableGeometry().bottomRight()).marginsRemoved(FrameRoom);
    if (room.width() < Smallest.width() || room.height() < Smallest.height())
        return;
    window.move(BesideMainWindow);
    window.resize(window.size().boundedTo(room.size()));
    window.installEventFilter(new KeepOnScreen(&window));
}

std::unique_ptr<BrickWindow> OpenBrickView(brick::Brick &brick, brick::PtyServer &pty, double speed)
{
    auto window = std::make_unique<BrickWindow>(brick);
    const QString where = pty.linkPath().isEmpty() ? pty.slavePath() : pty.linkPath();
    window->setLinkDescription(BrickWindow::tr("Link: %1").arg(where));
    ViewClock &clock = window->clock();
    auto pace = [&pty](int factor) { pty.setByteTime(rcx::MillisecondsPerByte / factor); };
    QObject::connect(&clock, &ViewClock::speedChanged, window.get(), pace);
    clock.setSpeed(NearestViewSpeed(speed));
    pace(clock.speed());
    PlaceBesideVelt(*window);
    // Beside VELT, whose window keeps the focus: what the pupil types goes into the program.
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->show();
    clock.start();
    return window;
}

}  // namespace velt
