// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "command_line.h"

#include <QStringList>
#include <QTextStream>

namespace veltc {

// Exit statuses shared by every subcommand.
inline constexpr int Success = 0;
inline constexpr int Failure = 1;     // a program failed its check, a brick did not answer, ...
inline constexpr int UsageError = 2;  // bad arguments or an unreadable file

struct Command {
    const CommandLine &(*line)();  // its arguments and options, for the usage and --help
    int (*run)(const QStringList &args, QTextStream &out, QTextStream &err);
    // A command run by an executable of its own instead of run (draw needs QtGui, which would
    // slow the start of every other command): its name, looked for beside veltc and in the
    // installed libexec folder. It gets veltc's arguments after the command's name.
    const char *helper = nullptr;
};

// Each subcommand registers itself from its own file: static const bool r = registerCommand({...});
bool registerCommand(const Command &command);

}  // namespace veltc
