#pragma once

#include <QDialog>

namespace velt {

// A window whose contents come with a later part of VELT: it exists from start-up with its
// caption, place and size, so that the start-up order and the menu are complete.
class PendingWindow : public QDialog {
    Q_OBJECT
public:
    PendingWindow(const QString &objectName, const QString &caption, QWidget *parent = nullptr);
};

} // namespace velt
