#include "window_geometry.h"

#include <QWidget>
#include <QWindow>

namespace velt {

void SetOuterGeometry(QWidget *window, const QRect &outer)
{
    window->winId();  // the platform window knows its frame only once it exists
    window->setGeometry(outer.marginsRemoved(window->windowHandle()->frameMargins()));
}

} // namespace velt
