// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "port_map.h"

#include <QtGlobal>

namespace velt::rcx {

// Maps a COM number to a device path, preferring a configured one; a variable set to nothing
// counts as unset, and COM1 falls back to /dev/ttyS0.
QString DeviceForPort(int comPortNo)
{
    if (comPortNo < FirstComPort || comPortNo > LastComPort)
        return {};
    QString configured = qEnvironmentVariable(qPrintable(QStringLiteral("VELT_COM%1").arg(comPortNo)));
    if (!configured.isEmpty())
        return configured;
    return QStringLiteral("/dev/ttyS%1").arg(comPortNo - 1);
}

}  // namespace velt::rcx
