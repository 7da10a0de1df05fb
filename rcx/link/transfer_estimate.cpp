// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "transfer_estimate.h"

#include <QCoreApplication>
#include <cmath>

namespace velt::rcx {

// Extrapolates the time left from the average speed so far and prints it beside a percentage
// rounded down.
QString TransferProgressText(int bytesSent, int bytesToSend, qint64 elapsedMs)
{
    if (bytesToSend <= 0)
        return QStringLiteral("100 %");
    const int percent = int(100LL * bytesSent / bytesToSend);
    if (bytesSent <= 0 || elapsedMs <= 0)
        return QStringLiteral("%1 %").arg(percent);
    // 2000 of 5000 bytes in 20000 ms leave 20000 * 3000 / 2000 = 30000 ms, shown as 0:30.
    const double msLeft = double(elapsedMs) * (bytesToSend - bytesSent) / bytesSent;
    return QCoreApplication::translate("velt::rcx::TransferEstimate", "%1 %, about %2 left")
        .arg(percent)
        .arg(DurationText(msLeft));
}

QString DurationText(double ms)
{
    // Rounding comes before the split, so 59600 ms gives 1:00, not 0:60.
    const auto seconds = std::llround(ms / 1000.0);
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace velt::rcx
