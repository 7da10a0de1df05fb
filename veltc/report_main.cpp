// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "class_report.h"
#include "helper_main.h"

#include <QGuiApplication>

// veltc-report, which veltc runs for `veltc report`: the pictures need a GUI application for their
// fonts, on the offscreen platform whatever the environment names, since no window is shown.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return veltc::RunHelper<QGuiApplication>(argc, argv, veltc::runReport);
}
