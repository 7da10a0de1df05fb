// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "piece_transfer.h"

#include "commands.h"
#include "download_error.h"
#include "operation_bytes.h"
#include "piece.h"
#include "rcx_protocol.h"
#include "serial_link.h"

namespace velt::rcx {

namespace {
// A block the brick reports damaged is sent again, as a new message, this many times more.
constexpr int BlockResends = 3;
// Attempts of the begin and of each block, byte for byte the same: on a noisy line a 20-byte
// block (57 bytes on the wire) gets through about every second time at 1 % of bytes damaged each
// way, and four attempts would lose one block in twenty. A dead link still fails within seconds.
constexpr int TransferAttempts = 12;

SerialLink::Result patientExchange(SerialLink &link, const QByteArray &message)
{
    SerialLink::Patience patience;
    patience.attempts = TransferAttempts;
    return link.exchange(message, patience);
}

int linkError(const SerialLink::Result &result)
{
    return result.outcome == SerialLink::Outcome::DeviceFailed ? DownloadError::LinkNotOpen
                                                               : DownloadError::NoReply;
}

int status(const SerialLink::Result &result)
{
    return static_cast<std::uint8_t>(result.data.at(0));
}

int begin(SerialLink &link, const Piece &piece)
{
    QByteArray message;
    message.append(
        char(piece.kind == PieceKind::Task ? cmd::BeginTaskDownload : cmd::BeginSubroutineDownload));
    message.append(char(0));
    message.append(char(piece.number));
    message.append(char(0));
    AppendLittleEndian(message, qint16(piece.code.size()));
    const auto reply = patientExchange(link, message);
    if (!reply.answered())
        return linkError(reply);
    return status(reply);
}

int sendBlock(SerialLink &link, int sequence, const QByteArray &data)
{
    const QByteArray message = transferBlockPayload(sequence, data);
    for (int resend = 0;; ++resend) {
        const auto reply = patientExchange(link, message);
        if (!reply.answered())
            return linkError(reply);
        const int answer = status(reply);
        // The last block closes the download, so a repeat of it, sent because its first reply was
        // lost, finds no download open: the block had landed.
        if (sequence == 0 && answer == status::NoDownloadStarted && reply.attempts > 1)
            return DownloadError::None;
        if (answer != status::BlockChecksumBad || resend == BlockResends)
            return answer;
    }
}
}  // namespace

int TransferPiece(SerialLink &link, const Piece &piece, const TransferProgress &progress)
{
    if (const int started = begin(link, piece); started != DownloadError::None)
        return started;
    const int total = int(piece.code.size());
    int sent = 0;
    int sequence = 1;
    do {
        const QByteArray data = piece.code.mid(sent, DownloadBlockBytes);
        const bool last = sent + data.size() >= total;
        if (const int answer = sendBlock(link, last ? 0 : sequence, data); answer != DownloadError::None)
            return answer;
        sent += int(data.size());
        ++sequence;
        if (progress && !progress(sent))
            return DownloadError::LinkNotOpen;
    } while (sent < total);
    return DownloadError::None;
}

}  // namespace velt::rcx
