/*
 * Builds an empty dialog that carries only an object name and a caption.
 */
#include "pending_window.h"

namespace velt {

PendingWindow::PendingWindow(const QString &objectName, const QString &caption, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(objectName);
    setWindowTitle(caption);
}

} // namespace velt
