// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QApplication>

namespace velt {

// The application object. An error that escapes an event handler is caught here, shown in the
// default error box, and the program goes on with the next event.
class VeltApplication : public QApplication {
public:
    VeltApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

}  // namespace velt
