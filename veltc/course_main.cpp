// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "course_verdict.h"
#include "quiet_messages.h"

#include <QCoreApplication>

// veltc-course, which veltc runs for `veltc course`.
int main(int argc, char **argv)
{
    veltc::KeepQtQuiet();
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return veltc::runCourse(QCoreApplication::arguments().mid(1), out, err);
}
