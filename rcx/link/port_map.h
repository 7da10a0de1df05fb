// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

namespace velt::rcx {

inline constexpr int FirstComPort = 1;
inline constexpr int LastComPort = 4;

// The device behind serial port COMn (1 to 4): the environment variable VELT_COMn when it is set
// (a USB serial adapter, the USB tower, or the virtual brick's link), else /dev/ttyS(n-1). Empty
// for a port number outside 1 to 4.
QString DeviceForPort(int comPortNo);

}  // namespace velt::rcx
