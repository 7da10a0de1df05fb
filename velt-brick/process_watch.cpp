// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "process_watch.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <sys/syscall.h>
#include <unistd.h>

namespace velt::brick {

ProcessWatch::ProcessWatch(QObject *parent)
    : QObject(parent)
{
}

ProcessWatch::~ProcessWatch()
{
    if (pidfd_ >= 0)
        ::close(pidfd_);
}

bool ProcessWatch::watch(pid_t pid, QString *error)
{
    // Through syscall(): glibc 2.36's header declares pidfd_open without C linkage.
    pidfd_ = int(::syscall(SYS_pidfd_open, pid, 0));
    if (pidfd_ < 0) {
        *error = errno == ESRCH
                   ? QCoreApplication::translate("velt::brick::ProcessWatch", "process %1 does not exist")
                         .arg(pid)
                   : QCoreApplication::translate("velt::brick::ProcessWatch", "cannot watch process %1: %2")
                         .arg(pid)
                         .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // A pidfd becomes readable when its process has ended.
    auto *notifier = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this, notifier] {
        notifier->setEnabled(false);
        emit ended();
    });
    return true;
}

}  // namespace velt::brick
