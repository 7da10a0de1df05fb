// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// What the brick subcommands (ops, download, install, params) share: the slot option, the model
// names and the program compiled as Download sends it.

#include "command.h"

#include "program_check.h"
#include "rcx_protocol.h"
#include "resident_programs.h"

#include <QCoreApplication>
#include <optional>

namespace veltc {

// "--slot N": N counts 1 to ProgramSlots as the slot dialog names the slots; the result is the
// brick's index from 0, slot 1 when the option is not given. Nothing on a bad value, which is told
// on err.
inline std::optional<qint16> ReadSlot(const Arguments &args, QTextStream &err)
{
    if (!args.isSet("slot"))
        return 0;
    bool ok = false;
    const int slot = args.value("slot").toInt(&ok);
    if (!ok || slot < 1 || slot > velt::rcx::ProgramSlots) {
        args.refuse(QCoreApplication::translate("veltc", "--slot takes a slot from 1 to %1")
                        .arg(velt::rcx::ProgramSlots),
                    err);
        return std::nullopt;
    }
    return qint16(slot - 1);
}

inline std::optional<velt::rcx::RobotModel> ModelNamed(const QString &name)
{
    if (name == QLatin1String("tobo1"))
        return velt::rcx::RobotModel::Tobo1;
    if (name == QLatin1String("tobo2"))
        return velt::rcx::RobotModel::Tobo2;
    return std::nullopt;
}

// Reads and compiles the program in path as Download does, through Test's check at the level. An error is
// printed as `veltc check` prints it; the result is then the exit status (Failure for a program
// error, UsageError for an unreadable file).
inline std::optional<int> CompileForDownload(const QString &path, velt::LanguageLevel level,
                                             velt::CommandList &list, QTextStream &err)
{
    velt::Checker checker(list);
    checker.setLevel(level);
    QString text;
    return ReadAndCheck(path, checker, text, err);
}

}  // namespace veltc
