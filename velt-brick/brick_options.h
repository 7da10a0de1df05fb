// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick.h"
#include "course.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

#include <sys/types.h>

namespace velt::brick {

// velt-brick's command line, read and checked: the brick, how it is served, what it prints.
struct BrickOptions {
    BrickSettings settings;
    double speed = 1;             // times real time; 0: as fast as it goes
    std::optional<QString> link;  // the symbolic link to the pseudo-terminal
    std::optional<pid_t> whilePid;
    std::optional<Course> course;
    // The file whose course is on the floor, followed as it is written, changed and removed.
    std::optional<QString> followCourse;
    // The file that keeps the brick's memory from one run to the next.
    std::optional<QString> memory;
    bool quiet = false;
    bool follow = false;
    bool view = false;
};

// A command line that is refused: what to print on standard error (without "velt-brick: "), and
// whether the usage line follows; velt-brick then ends with status 2.
struct Refusal {
    QString problem;
    bool withUsage = false;
};

// Reads velt-brick's arguments (the program's name first). --help and --version print their
// text and end the program, as QCommandLineParser does.
std::variant<BrickOptions, Refusal> ReadBrickOptions(const QStringList &arguments);

}  // namespace velt::brick
