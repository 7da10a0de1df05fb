// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QByteArray>
#include <QString>

namespace velt {

// How a whole-file save went.
struct FileSave {
    bool ok = false;
    bool opened = false;   // the file could be created or opened for writing (a later step failed)
    bool inPlace = false;  // the folder refused a temporary file: the file was overwritten where it is
    QString reason;        // why it failed, as the platform says it ("No space left on device")
};

// Writes bytes as the whole content of path, so that a failure at any step (a full disk, a killed
// process) leaves the old file as it was: the bytes go to a hidden temporary file beside it
// (".NAME.XXXXXX"), which is synced and then renamed over the file. A symbolic link stays and its
// target is written; an existing file keeps its permissions. Temporary files that a killed save of
// the same file left behind are removed first (those of a save still running are locked and stay).
//
// Where the folder refuses a temporary file but the file itself may be written, the file is
// overwritten in place: its new size is reserved first, so that a full disk changes nothing, and a
// write that fails half-way puts the old bytes back. A pipe or a device is written as it is.
FileSave SaveFile(const QString &path, const QByteArray &bytes);

}  // namespace velt
