// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "probe_reason.h"

#include <QTest>

using namespace velt::rcx;
using Kind = PortFinding::Kind;

// QTest passes column values through QVariant, so PortFinding has to be a known metatype before a
// QList of it can be a column.
Q_DECLARE_METATYPE(velt::rcx::PortFinding)

namespace {

// The error text is the same for each kind, though just the busy row expects it in its reason; the
// other rows thereby also check that it stays out.
PortFinding Port(int port, Kind kind, const QString &device, std::optional<int> battery = std::nullopt)
{
    PortFinding finding;
    finding.port = port;
    finding.kind = kind;
    finding.device = device;
    finding.batteryMillivolts = battery;
    finding.error = QStringLiteral("Device or resource busy");
    return finding;
}

}  // namespace

class TestProbeReason : public QObject {
    Q_OBJECT

private slots:
    void closestPortTells_data();
    void closestPortTells();
};

void TestProbeReason::closestPortTells_data()
{
    QTest::addColumn<QList<PortFinding>>("ports");
    QTest::addColumn<QString>("reason");

    const PortFinding missing2 = Port(2, Kind::Missing, "/dev/ttyS1");
    const PortFinding missing3 = Port(3, Kind::Missing, "/dev/ttyS2");
    const PortFinding missing4 = Port(4, Kind::Missing, "/dev/ttyS3");
    // The 8900 mV reading must not turn up in the reason: the missing firmware is what the user
    // has to act on. The NotTried ports after COM1 add nothing.
    QTest::newRow("no firmware on COM1")
        << QList<PortFinding>{Port(1, Kind::NoFirmware, "/dev/ttyS0", 8900), Port(2, Kind::NotTried, ""),
                              Port(3, Kind::NotTried, ""), Port(4, Kind::NotTried, "")}
        << "The brick on COM1 answers but has no firmware: load it with Install > Firmware...";
    // 6500 mV is printed as 6.5 V. A port can be Found and still need a reason, here because of
    // its battery reading.
    QTest::newRow("low batteries")
        << QList<PortFinding>{Port(1, Kind::Found, "/dev/ttyS0", 6500), Port(2, Kind::NotTried, "")}
        << "The brick on COM1 answers, but its batteries are low (6.5 V): put in fresh ones.";
    // COM3 comes after two missing ports, so the reason has to go by how far a port got and not by
    // its place in the list.
    QTest::newRow("the tower on COM3, nothing elsewhere")
        << QList<PortFinding>{Port(1, Kind::Missing, "/dev/ttyS0"), missing2,
                              Port(3, Kind::EchoOnly, "/dev/ttyS2"), missing4}
        << "The tower on COM3 answers but no brick does: switch the brick on and put it close to the tower, pointing at it.";
    QTest::newRow("a silent port beats a missing one")
        << QList<PortFinding>{Port(1, Kind::Missing, "/dev/ttyS0"), Port(2, Kind::Silent, "/dev/ttyUSB0"),
                              missing3, missing4}
        << "Nothing comes back on COM2: check that the tower is plugged in and has power.";
    QTest::newRow("not allowed")
        << QList<PortFinding>{Port(1, Kind::NotAllowed, "/dev/ttyS0"), missing2, missing3, missing4}
        << "You may not open COM1 (/dev/ttyS0): add yourself to the group dialout (sudo usermod -aG dialout $USER), "
           "then log out and in again.";
    QTest::newRow("busy") << QList<PortFinding>{Port(1, Kind::CannotOpen, "/dev/ttyS0"), missing2}
                          << "COM1 (/dev/ttyS0) cannot be opened: Device or resource busy.";
    // The kind is Missing, just as in the no-tower row below; the device path alone makes this the
    // virtual brick, and it comes back in the command that starts it.
    QTest::newRow("the virtual brick's link is gone")
        << QList<PortFinding>{Port(1, Kind::Missing, "/run/user/1000/velt-rcx-1000"), missing2, missing3,
                              missing4}
        << "The virtual brick on COM1 has ended (its window was closed): turn it on again with Install > Virtual "
           "brick, or start it with velt-brick --link /run/user/1000/velt-rcx-1000.";
    QTest::newRow("no tower at all") << QList<PortFinding>{Port(1, Kind::Missing, "/dev/ttyS0"), missing2,
                                                           missing3, missing4}
                                     << "No tower is plugged in: plug the infrared tower in and try again.";
    // NotMapped comes with an empty device, and the reason names neither a port nor a path.
    QTest::newRow("no port set up") << QList<PortFinding>{Port(1, Kind::NotMapped, "")}
                                    << "No serial port is set up for the brick.";
}

void TestProbeReason::closestPortTells()
{
    QFETCH(QList<PortFinding>, ports);
    QFETCH(QString, reason);
    ProbeReport report;
    report.ports = ports;
    // The whole sentence is compared, so a changed word, number format or path in a reason needs
    // its row changed too.
    QCOMPARE(ClosestReason(report), reason);
}

QTEST_APPLESS_MAIN(TestProbeReason)
#include "tst_probe_reason.moc"
