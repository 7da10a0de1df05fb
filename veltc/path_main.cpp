// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "helper_main.h"
#include "path_listing.h"

#include <QCoreApplication>

// veltc-path, which veltc runs for `veltc path`.
int main(int argc, char **argv)
{
    return veltc::RunHelper<QCoreApplication>(argc, argv, veltc::runPath);
}
