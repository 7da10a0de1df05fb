// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "probe_reason.h"

#include <QCoreApplication>

namespace velt::rcx {

namespace {

using Kind = PortFinding::Kind;

// lupdate files a free function's tr() under its namespace: the same context here.
QString tr(const char *text)
{
    // A context that differs from the one in the translation files finds no match, and translate()
    // then returns the English source text.
    return QCoreApplication::translate("velt::rcx", text);
}

// How close a port came to a brick: the higher, the closer.
int Closeness(const PortFinding &finding)
{
    // Only the order of these numbers counts, as ClosestReason compares them and uses them for
    // nothing else. There is no default, so a compiler that checks enum switches can point out a
    // newly added Kind here and in ReasonFor.
    switch (finding.kind) {
    case Kind::Found:
        return 9;
    case Kind::NoFirmware:
        return 8;
    case Kind::EchoOnly:
    case Kind::NoAnswer:
        return 7;
    case Kind::Silent:
        return 6;
    case Kind::InUse:
        return 5;
    // Ties with InUse: with COM1 in use and COM2 not allowed, both score 5 and COM1 gives the
    // reason.
    case Kind::NotAllowed:
        return 5;
    case Kind::CannotOpen:
        return 4;
    case Kind::Missing:
    case Kind::NotSerialDevice:
        return 3;
    case Kind::NotMapped:
        return 2;
    case Kind::NotTried:
        break;
    }
    return 0;
}

// Turns one finding into a translated sentence for the user; kinds that have no advice of their
// own leave the switch for the general sentence at the end.
QString ReasonFor(const PortFinding &finding)
{
    const QString port = QStringLiteral("COM%1").arg(finding.port);
    switch (finding.kind) {
    case Kind::Found:
        // batteryLow() is true only when a voltage was read, which the dereference below relies
        // on. 6900 mV counts as low, 7000 mV does not.
        if (finding.batteryLow())
            return tr("The brick on %1 answers, but its batteries are low (%2): put in fresh ones.")
                .arg(port, VoltsText(*finding.batteryMillivolts));
        return tr("The brick on %1 stopped answering: keep it close to the tower, pointing at it.").arg(port);
    case Kind::NoFirmware:
        return tr("The brick on %1 answers but has no firmware: load it with Install > Firmware...")
            .arg(port);
    case Kind::EchoOnly:
    case Kind::NoAnswer:
        return tr("The tower on %1 answers but no brick does: switch the brick on and put it close to the tower, "
                  "pointing at it.")
            .arg(port);
    case Kind::Silent:
        return tr("Nothing comes back on %1: check that the tower is plugged in and has power.").arg(port);
    case Kind::NotAllowed:
        return tr("You may not open %1 (%2): add yourself to the group dialout (sudo usermod -aG dialout $USER), "
                  "then log out and in again.")
            .arg(port, finding.device);
    case Kind::CannotOpen:
        return tr("%1 (%2) cannot be opened: %3.").arg(port, finding.device, finding.error);
    case Kind::InUse:
        return tr("%1 is in use by another program: wait until it is done, or close it.").arg(port);
    case Kind::NotSerialDevice:
        // The bare number goes in last because port already carries its prefix: port 2 gives COM2
        // for %1 and VELT_COM2 at the end.
        return tr("%1 (%2) is not a serial device: VELT_COM%3 must name the tower's device.")
            .arg(port, finding.device)
            .arg(finding.port);
    case Kind::Missing:
        // Devices live in /dev; a link elsewhere is the one a virtual brick serves while it runs.
        if (!finding.device.startsWith(QLatin1String("/dev/")))
            return tr("The virtual brick on %1 has ended (its window was closed): turn it on again with "
                      "Install > Virtual brick, or start it with velt-brick --link %2.")
                .arg(port, finding.device);
        return tr("No tower is plugged in: plug the infrared tower in and try again.");
    case Kind::NotMapped:
    case Kind::NotTried:
        break;
    }
    return tr("No serial port is set up for the brick.");
}

}  // namespace

QString ClosestReason(const ProbeReport &report)
{
    const PortFinding *closest = nullptr;
    for (const PortFinding &finding : report.ports) {
        // The first finding is taken whatever its score, so a list of unmapped ports still yields
        // a sentence. The strict comparison keeps the earlier entry on a tie; >= would pick the
        // later one.
        if (!closest || Closeness(finding) > Closeness(*closest))
            closest = &finding;
    }
    // closest stays null only when the report lists no ports, and the text is then empty.
    return closest ? ReasonFor(*closest) : QString();
}

}  // namespace velt::rcx
