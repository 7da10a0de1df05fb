/*
 * Handles Enter and Escape itself and accepts both events, so that QDialog's own handling of them
 * does not run; other keys go on to QDialog.
 */
#include "plain_keys_dialog.h"

#include <QKeyEvent>
#include <QPushButton>

namespace velt::rcx {

void PlainKeysDialog::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()))
            button->click();
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace velt::rcx
