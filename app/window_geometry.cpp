#include "window_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace velt {

void SetOuterGeometry(QWidget *window, const QRect &outer)
{
    window->winId();  // the platform window knows its frame only once it exists
    window->setGeometry(outer.marginsRemoved(window->windowHandle()->frameMargins()));
}

QRect CentredOnScreen(QSize outerSize)
{
    QRect outer(QPoint(0, 0), outerSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        outer.moveCenter(screen->availableGeometry().center());
    return outer;
}

} // namespace velt
