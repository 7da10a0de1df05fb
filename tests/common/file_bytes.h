// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace velt::test {

// A file's bytes as they are on the disk, or "<missing>" where it cannot be read, so that a
// comparison names what went wrong.
inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<missing>";
    return file.readAll();
}

}  // namespace velt::test
