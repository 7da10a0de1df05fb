// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_verdict.h"
#include "helper_main.h"

#include <QCoreApplication>

// veltc-course, which veltc runs for `veltc course`.
int main(int argc, char **argv)
{
    return veltc::RunHelper<QCoreApplication>(argc, argv, veltc::runCourse);
}
