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

// The brick's window opens to the right of VELT's main window, at its full size where the screen
// has room, so that neither hides the other.
void PlaceBesideVelt(QWidget &window)
{
    constexpr QSize Smallest(800, 600);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window manager's frame comes around the window after it is shown: room for a title bar
    // and borders, so that the whole frame stays on the screen.
    constexpr QMargins FrameRoom(4, 28, 4, 4);
    const QRect room =
        QRect(BesideMainWindow, screen->availableGeometry().bottomRight()).marginsRemoved(FrameRoom);
    if (room.width() < Smallest.width() || room.height() < Smallest.height())
        return;
    window.move(BesideMainWindow);
    window.resize(window.size().boundedTo(room.size()));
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
