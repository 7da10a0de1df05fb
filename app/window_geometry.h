#pragma once

#include <QRect>

class QWidget;

namespace velt {

// Places a top-level window by its outer rectangle, frame included, as far as the platform tells
// the frame before the window is shown (the offscreen platform: 2 pixels each side).
void SetOuterGeometry(QWidget *window, const QRect &outer);

} // namespace velt
