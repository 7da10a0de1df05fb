// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "direct_commands.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace velt::rcx {

class TSpirit;

// Below this the batteries are low: the rotation sensor stops counting reliably under 7.0 V
// (lugnet.robotics.rcx.legos, "battery life indicator", 3 Jul 2000), and the standard firmware
// switches the motors off at 6.7 V (lugnet.robotics.rcx.nqc, 28 Nov 2005). Six fresh alkaline
// cells read about 9.3 V.
inline constexpr int LowBatteryMillivolts = 7000;

// What the probe found on one port.
struct PortFinding {
    enum class Kind {
        NotTried,         // a brick was found on an earlier port
        NotMapped,        // the port names no device
        Missing,          // the device does not exist
        NotAllowed,       // the device exists but this user may not open it
        NotSerialDevice,  // a file, a folder, a FIFO, /dev/null: nothing written to it
        InUse,            // another program (VELT, veltc) holds the device
        CannotOpen,       // another reason
        Silent,           // opened, but nothing at all came back
        EchoOnly,         // the tower's echo came back, no brick answered
        NoAnswer,         // a device without echo (USB tower) heard no brick
        NoFirmware,       // the brick answers, but runs its ROM only
        Found,
    };
    int port = 0;
    QString device;
    Kind kind = Kind::NotTried;
    QString error;  // the system's words for a failed open; what stands there instead of a serial device
    std::optional<BrickVersions> versions;
    std::optional<int> batteryMillivolts;

    bool batteryLow() const { return batteryMillivolts && *batteryMillivolts < LowBatteryMillivolts; }
    // "COM1 (/dev/ttyS0): ...", one line.
    QString text() const;
};

struct ProbeReport {
    bool found = false;
    QList<PortFinding> ports;  // COM1 to COM4

    // The port with the brick (with firmware, or with only its ROM), if any.
    const PortFinding *brick() const;
    // Every port's line, then the advice on the batteries; the detailed text of the
    // "Communicationproblem" box.
    QString detailedText() const;
    // "Brick on COM1: firmware 3.9, battery 8.9 V", or "No brick found": short enough for the
    // status bar of the small main window.
    QString statusText() const;
};

// Finds the brick: ports 1 to 4 in turn until one opens and the brick answers there; then the
// brick must answer the versions request and, when it does, have firmware (a brick without
// firmware cannot store programs). beforeEachPort runs before each port is tried (the window
// passes QCoreApplication::processEvents). ComPortNo keeps the last port tried. The report tells
// what each port showed, and the battery of a brick that answered.
ProbeReport DiagnoseBrick(TSpirit &spirit, const std::function<void()> &beforeEachPort = {});
bool ProbeBrick(TSpirit &spirit, const std::function<void()> &beforeEachPort = {});

// "8.9 V".
QString VoltsText(int millivolts);

// The advice on low batteries, empty while they are not low.
QString BatteryAdvice(const PortFinding &brick);

}  // namespace velt::rcx
