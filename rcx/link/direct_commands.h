// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QtGlobal>

#include <optional>

namespace velt::rcx {

class SerialLink;

struct BrickVersions {
    int romMajor = 0;
    int romMinor = 0;
    int firmwareMajor = 0;
    int firmwareMinor = 0;
    // Firmware 0.0: only the ROM runs, which cannot store or run programs.
    bool hasFirmware() const { return firmwareMajor != 0 || firmwareMinor != 0; }
};

// The brick's direct commands that ask for something, over an open link. Nothing when the brick
// did not answer.
std::optional<BrickVersions> Versions(SerialLink &link);
std::optional<qint16> Value(SerialLink &link, qint16 source, qint16 number);
std::optional<int> BatteryMillivolts(SerialLink &link);

}  // namespace velt::rcx
