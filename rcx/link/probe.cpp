// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "probe.h"

#include "SPIRIT.h"
#include "port_map.h"

#include <QCoreApplication>
#include <QLocale>
#include <cerrno>

namespace velt::rcx {

namespace {
using Kind = PortFinding::Kind;

// Sorts the errno of a failed open by what the user can do about it. An error without a case of
// its own becomes CannotOpen, whose text then shows the message DiagnoseBrick took from
// lastError().
Kind openFailure(int error)
{
    switch (error) {
    // A device node can exist with no hardware behind it; opening it then gives ENODEV or ENXIO
    // instead of ENOENT.
    case ENOENT:
    case ENODEV:
    case ENXIO:
        return Kind::Missing;
    case EACCES:
    case EPERM:
        return Kind::NotAllowed;
    case ENOTTY:
        return Kind::NotSerialDevice;
    case EBUSY:
        return Kind::InUse;
    default:
        return Kind::CannotOpen;
    }
}

// Explains a link that opened but brought no answer from a brick. The order of the tests matters:
// an echo settles the matter for every kind of device, and only then does it count whether the
// device is a tty.
Kind silence(const TSpirit::LinkEvidence &evidence)
{
    if (evidence.echoHeard)
        return Kind::EchoOnly;
    // Without a tty the missing echo tells nothing about a tower, so the finding blames neither
    // the tower nor its power.
    if (!evidence.tty)
        return Kind::NoAnswer;
    // Bytes that were no proper echo still show that something is at the other end, so they count
    // as a tower that answers.
    return evidence.heardAnything ? Kind::EchoOnly : Kind::Silent;
}

QString volts(int millivolts)
{
    // One decimal, written as the default locale has it: 7840 becomes "7.8 V" in English and "7,8
    // V" in German.
    return QLocale().toString(millivolts / 1000.0, 'f', 1) + QStringLiteral(" V");
}

QString versionText(int major, int minor)
{
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

// Asks the brick found for its versions (a brick that does not tell them is taken as it is; one
// that tells of no firmware is not), then for its battery.
void inspect(TSpirit &spirit, PortFinding &finding)
{
    // When the first check fails, the second is not made and the brick counts as having firmware.
    // Only passing the first and failing the second gives NoFirmware.
    const bool hasFirmware = !spirit.ProbeCheckFirst() || spirit.ProbeCheckSecond();
    finding.versions = spirit.lastVersions();
    finding.kind = hasFirmware ? Kind::Found : Kind::NoFirmware;
    finding.batteryMillivolts = spirit.batteryMillivolts();
}
}  // namespace

QString PortFinding::text() const
{
    QString where = device.isEmpty() ? QStringLiteral("COM%1").arg(port)
                                     : QStringLiteral("COM%1 (%2)").arg(port).arg(device);
    // There is no default case, so a compiler can warn when a new kind is left out; the return
    // after the switch serves values outside the enum.
    switch (kind) {
    case Kind::NotTried:
        return where
             + QCoreApplication::translate("velt::rcx::Probe", ": not tried, the brick was found before");
    case Kind::NotMapped:
        return where + QCoreApplication::translate("velt::rcx::Probe", ": no device for this port");
    case Kind::Missing:
        return where
             + QCoreApplication::translate("velt::rcx::Probe",
                                           ": the device is missing (no tower plugged in there)");
    case Kind::NotAllowed:
        return where
             + QCoreApplication::translate(
                   "velt::rcx::Probe", ": not allowed to open the device. Add yourself to the group dialout "
                                       "(sudo usermod -aG dialout $USER), then log out and in again");
    // For this kind error holds the sort of device found, not a system message; DiagnoseBrick
    // fills it that way.
    case Kind::NotSerialDevice:
        return where
             + QCoreApplication::translate(
                   "velt::rcx::Probe", ": not a serial device (%1); VELT_COM%2 must name the tower's device")
                   .arg(error)
                   .arg(port);
    case Kind::InUse:
        return where
             + QCoreApplication::translate(
                   "velt::rcx::Probe",
                   ": COM%1 is in use by another program; wait until it is done, or close it")
                   .arg(port);
    case Kind::CannotOpen:
        return where
             + QCoreApplication::translate("velt::rcx::Probe", ": cannot open the device (%1)").arg(error);
    case Kind::Silent:
        return where
             + QCoreApplication::translate(
                   "velt::rcx::Probe",
                   ": nothing at all comes back, neither echo nor reply (no tower, or a tower without power)");
    case Kind::EchoOnly:
        return where
             + QCoreApplication::translate(
                   "velt::rcx::Probe",
                   ": the tower answers but no brick does (brick off, too far, or not pointing at the tower)");
    case Kind::NoAnswer:
        return where
             + QCoreApplication::translate(
                   "velt::rcx::Probe",
                   ": no brick answers (brick off, too far, or not pointing at the tower)");
    case Kind::NoFirmware:
        return where
             + QCoreApplication::translate(
                   "velt::rcx::Probe",
                   ": the brick answers but has no firmware: load it with Install > Firmware...")
             + (batteryMillivolts ? QCoreApplication::translate("velt::rcx::Probe", "; battery ")
                                        + volts(*batteryMillivolts)
                                  : QString());
    // Versions and battery are each added only when the brick told them, so the shortest form is
    // "COM1 (/dev/ttyS0): brick found".
    case Kind::Found: {
        QString line = where + QCoreApplication::translate("velt::rcx::Probe", ": brick found");
        if (versions)
            line += QCoreApplication::translate("velt::rcx::Probe", ", firmware ")
                  + versionText(versions->firmwareMajor, versions->firmwareMinor);
        if (batteryMillivolts)
            line += QCoreApplication::translate("velt::rcx::Probe", ", battery ") + volts(*batteryMillivolts)
                  + (batteryLow() ? QCoreApplication::translate("velt::rcx::Probe", " (low)") : QString());
        return line;
    }
    }
    return where;
}

QString VoltsText(int millivolts)
{
    return volts(millivolts);
}

QString BatteryAdvice(const PortFinding &brick)
{
    // The dereference below relies on batteryLow() being false when no voltage was read.
    if (!brick.batteryLow())
        return {};
    return QCoreApplication::translate(
               "velt::rcx::Probe",
               "The batteries are low (%1, below %2): put in fresh ones. Tobo 1 measures its moves by time and "
               "will drive shorter than the preview shows; Tobo 2's rotation sensor may miscount.")
        .arg(volts(*brick.batteryMillivolts), volts(LowBatteryMillivolts));
}

// A brick without firmware counts as well, since it did answer. The pointer leads into ports, so
// it holds only while the report lives and its list is left unchanged.
const PortFinding *ProbeReport::brick() const
{
    for (const PortFinding &finding : ports)
        if (finding.kind == Kind::Found || finding.kind == Kind::NoFirmware)
            return &finding;
    return nullptr;
}

QString ProbeReport::detailedText() const
{
    QStringList lines;
    for (const PortFinding &finding : ports)
        lines << finding.text();
    // The empty string becomes a blank line in the join and sets the advice apart from the port
    // lines.
    if (const PortFinding *found = brick(); found && found->batteryLow())
        lines << QString() << BatteryAdvice(*found);
    return lines.join(QLatin1Char('\n'));
}

QString ProbeReport::statusText() const
{
    const PortFinding *found = brick();
    if (!found)
        return QCoreApplication::translate("velt::rcx::Probe", "No brick found");
    QString text = QCoreApplication::translate("velt::rcx::Probe", "Brick on COM%1").arg(found->port);
    // Tested before the versions, so a brick without firmware never shows a version number here,
    // even if it told one.
    if (found->kind == Kind::NoFirmware)
        text += QCoreApplication::translate("velt::rcx::Probe", ": no firmware");
    else if (found->versions)
        text += QCoreApplication::translate("velt::rcx::Probe", ": firmware ")
              + versionText(found->versions->firmwareMajor, found->versions->firmwareMinor);
    if (found->batteryMillivolts)
        text += QCoreApplication::translate("velt::rcx::Probe", ", battery ")
              + volts(*found->batteryMillivolts)
              + (found->batteryLow() ? QCoreApplication::translate("velt::rcx::Probe", ", low") : QString());
    return text;
}

// Tries the ports in ascending order until a brick answers and records for each why it did or did
// not work. The report gets one finding for each port in the range, in port order, which lets
// detailedText list them all.
ProbeReport DiagnoseBrick(TSpirit &spirit, const std::function<void()> &beforeEachPort)
{
    // Undone just before the return, so any new way out of this function has to switch probing off
    // too.
    spirit.setProbing(true);
    ProbeReport report;
    bool answered = false;
    for (int port = FirstComPort; port <= LastComPort; ++port) {
        PortFinding finding;
        finding.port = port;
        finding.device = DeviceForPort(port);
        // Later ports still get their line but are neither opened nor announced through
        // beforeEachPort; they keep the kind a new PortFinding starts with.
        if (answered) {
            report.ports << finding;
            continue;
        }
        // Runs before the port is touched, so a caller can show progress or the like. With a brick
        // on COM2 it runs twice, for COM1 and COM2.
        if (beforeEachPort)
            beforeEachPort();
        // OpenLink takes no port, so the number has to be set first.
        spirit.setComPortNo(port);
        if (finding.device.isEmpty()) {
            finding.kind = Kind::NotMapped;
        } else if (!spirit.OpenLink()) {
            // The evidence belongs to the attempt just made, so it is read before the loop moves
            // on to another port.
            finding.kind = openFailure(spirit.linkEvidence().openErrno);
            finding.error = finding.kind == Kind::NotSerialDevice ? spirit.linkEvidence().nonSerialKind
                                                                  : spirit.lastError();
        } else if (spirit.BrickAlive()) {
            // Set before the firmware is looked at, so a brick without firmware ends the search
            // too.
            answered = true;
            inspect(spirit, finding);
        } else {
            finding.kind = silence(spirit.linkEvidence());
        }
        report.ports << finding;
    }
    const PortFinding *brick = report.brick();
    // Stricter than brick(): a brick that answers without firmware is in the report, yet found
    // stays false.
    report.found = brick && brick->kind == Kind::Found;
    spirit.setProbing(false);
    return report;
}

// Runs the whole diagnosis and keeps only the verdict, so it is also false for a brick that
// answers but has no firmware.
bool ProbeBrick(TSpirit &spirit, const std::function<void()> &beforeEachPort)
{
    return DiagnoseBrick(spirit, beforeEachPort).found;
}

}  // namespace velt::rcx
