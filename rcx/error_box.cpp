/*
 * Shows an error text in a modal box and returns once it is closed.
 */
#include "error_box.h"

#include <QMessageBox>

namespace velt::rcx {

void ShowErrorBox(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace velt::rcx
