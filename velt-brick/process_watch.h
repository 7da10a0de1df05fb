// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QObject>

#include <sys/types.h>

namespace velt::brick {

// Tells when another process has ended, whatever ended it (a normal exit, a crash, a kill), so
// that velt-brick lives exactly as long as the program it serves. Linux's pidfd: the watch follows
// the process, not its number, so a number used again by a later process does not deceive it.
class ProcessWatch : public QObject {
    Q_OBJECT
public:
    explicit ProcessWatch(QObject *parent = nullptr);
    ~ProcessWatch() override;

    // False with the reason when the process does not exist (it may have ended already) or
    // cannot be watched.
    bool watch(pid_t pid, QString *error);

signals:
    void ended();

private:
    int pidfd_ = -1;
};

}  // namespace velt::brick
