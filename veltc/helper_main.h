// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "file_names.h"
#include "quiet_messages.h"
#include "user_language.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace veltc {

using HelperCommand = int (*)(const QStringList &arguments, QTextStream &out, QTextStream &err);

// The body of the helpers that veltc runs for the commands needing more of Qt than veltc links
// (veltc-draw, veltc-path, ...): quiet, in the person's language, the command on the helper's
// arguments. Application is QCoreApplication, or QGuiApplication where text is drawn (its fonts).
template <typename Application>
int RunHelper(int argc, char **argv, HelperCommand command)
{
    KeepQtQuiet();
    // Before the application, which takes the arguments that name Qt's own options away.
    const QStringList arguments = ArgumentsOf(argc, argv);
    Application app(argc, argv);
    velt::InstallTranslations();
    QTextStream out(stdout);
    QTextStream err(stderr);
    return command(arguments, out, err);
}

}  // namespace veltc
