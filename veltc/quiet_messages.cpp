// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "quiet_messages.h"

#include <QTextStream>
#include <QtGlobal>

#include <cstdlib>

namespace veltc {

namespace {

void dropQtMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg) {
        QTextStream(stderr) << "veltc: " << message << '\n';
        std::abort();
    }
}

}  // namespace

void KeepQtQuiet()
{
    qInstallMessageHandler(dropQtMessages);
}

}  // namespace veltc
