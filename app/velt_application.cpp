// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "velt_application.h"

#include "app_error.h"

namespace velt {

VeltApplication::VeltApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool VeltApplication::notify(QObject *receiver, QEvent *event)
{
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

}  // namespace velt
