// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "direct_commands.h"

#include "operation_bytes.h"
#include "rcx_protocol.h"
#include "serial_link.h"

namespace velt::rcx {

namespace {
// Reads two bytes from at, high byte first: 0x03, 0x28 gives 808. The casts keep bytes from 0x80
// up from being extended as negative numbers.
int bigEndian(const QByteArray &data, int at)
{
    return static_cast<std::uint8_t>(data[at]) << 8 | static_cast<std::uint8_t>(data[at + 1]);
}

int littleEndian(const QByteArray &data, int at)
{
    return static_cast<std::uint8_t>(data[at]) | static_cast<std::uint8_t>(data[at + 1]) << 8;
}
}  // namespace

std::optional<BrickVersions> Versions(SerialLink &link)
{
    QByteArray message(1, char(cmd::Versions));
    message.append(reinterpret_cast<const char *>(VersionsKey), sizeof VersionsKey);
    const auto reply = link.exchange(message);
    if (!reply.answered())
        return std::nullopt;
    // Four numbers of two bytes each, ROM before firmware. They are big-endian, unlike the other
    // replies read here.
    return BrickVersions{bigEndian(reply.data, 0), bigEndian(reply.data, 2), bigEndian(reply.data, 4),
                         bigEndian(reply.data, 6)};
}

std::optional<qint16> Value(SerialLink &link, qint16 source, qint16 number)
{
    const auto reply = link.exchange(Bytes({cmd::GetValue, std::uint8_t(source), std::uint8_t(number)}),
                                     SerialLink::Persistent());
    if (!reply.answered())
        return std::nullopt;
    // The cast restores the sign: bytes 0xFF, 0xFF are 65535 as an int and become -1.
    return qint16(littleEndian(reply.data, 0));
}

std::optional<int> BatteryMillivolts(SerialLink &link)
{
    const auto reply = link.exchange(QByteArray(1, char(cmd::Battery)));
    if (!reply.answered())
        return std::nullopt;
    // Left as an int, so readings above 32767 stay positive.
    return littleEndian(reply.data, 0);
}

}  // namespace velt::rcx
