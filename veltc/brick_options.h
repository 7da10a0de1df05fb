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

// Takes "--slot N" out of args. N counts 1 to ProgramSlots as the slot dialog names the slots; the
// result is the brick's index from 0, slot 1 when the option is not given. Nothing on a bad value.
inline std::optional<qint16> TakeSlot(QStringList &args, QTextStream &err)
{
    const qsizetype at = args.indexOf(QStringLiteral("--slot"));
    if (at < 0)
        return 0;
    bool ok = false;
    const int slot = at + 1 < args.size() ? args[at + 1].toInt(&ok) : 0;
    if (!ok || slot < 1 || slot > velt::rcx::ProgramSlots) {
        err << QCoreApplication::translate("veltc", "veltc: --slot takes a slot from 1 to %1")
                   .arg(velt::rcx::ProgramSlots)
            << '\n';
        return std::nullopt;
    }
    args.remove(at, 2);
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

// Reads and compiles the program in path as Download does, through Test's check. An error is
// printed as `veltc check` prints it; the result is then the exit status (Failure for a program
// error, UsageError for an unreadable file).
inline std::optional<int> CompileForDownload(const QString &path, velt::CommandList &list, QTextStream &err)
{
    velt::Checker checker(list);
    QString text;
    return ReadAndCheck(path, checker, text, err, err);
}

}  // namespace veltc
