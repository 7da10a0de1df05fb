// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "floor_mat_writer.h"
#include "helper_main.h"

#include <QGuiApplication>

// veltc-mat, which veltc runs for `veltc mat`: the mat's text needs a GUI application for its
// fonts, on the offscreen platform whatever the environment names, since no window is shown.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return veltc::RunHelper<QGuiApplication>(argc, argv, veltc::runMat);
}
