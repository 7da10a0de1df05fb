// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>
#include <QtGlobal>

namespace velt::rcx {

// "42 %, about 1:23 left": how far a long transfer is, and the time left if the rest goes as fast
// as what went so far, retries and waits included. Until anything was sent, or without elapsed
// time, only the percentage.
QString TransferProgressText(int bytesSent, int bytesToSend, qint64 elapsedMs);

// "4:26": minutes and seconds, the seconds rounded.
QString DurationText(double ms);

}  // namespace velt::rcx
