#pragma once

#include <QDialog>

namespace velt::rcx {

// A dialog without a default or a cancel button: Enter presses the push button that has the
// focus and nothing else, Escape does nothing. Only the buttons and the close box end it.
class PlainKeysDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace velt::rcx
