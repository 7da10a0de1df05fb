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
// block (57 bytes on the wire, and its reply) gets through about every fourth time at 2 % of the
// bytes damaged each way, and sixteen attempts lose one block in a hundred and thirty. A dead
// link still fails within seconds: nothing but the echo for two of them ends the attempts.
constexpr int TransferAttempts = 16;
constexpr double QuietLimitMs = 2000;
// A block that all its attempts did not get through begins the piece again, this many times: a
// repeat is answered only while the brick takes it for one, and noise that the brick took for a
// request of its own between the two makes it run the repeat as a block out of order, which it
// never answers. The begin starts the piece afresh.
constexpr int PieceStarts = 4;

SerialLink::Result patientExchange(SerialLink &link, const QByteArray &message)
{
    SerialLink::Patience patience;
    patience.attempts = TransferAttempts;
    patience.quietLimitMs = QuietLimitMs;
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
    int answer = DownloadError::None;
    for (int start = 0; start < PieceStarts; ++start) {
        if (const int started = begin(link, piece); started != DownloadError::None)
            return started;
        const int total = int(piece.code.size());
        int sent = 0;
        int sequence = 1;
        do {
            const QByteArray data = piece.code.mid(sent, DownloadBlockBytes);
            const bool last = sent + data.size() >= total;
            answer = sendBlock(link, last ? 0 : sequence, data);
            if (answer != DownloadError::None)
                break;
            sent += int(data.size());
            ++sequence;
            if (progress && !progress(sent))
                return DownloadError::LinkNotOpen;
        } while (sent < total);
        if (answer != DownloadError::NoReply)
            return answer;
    }
    return answer;
}

}  // namespace velt::rcx
