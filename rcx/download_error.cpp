// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "download_error.h"

namespace velt::rcx {

// Each case returns at once, so the line after the switch is reached only by codes that have no
// case here. A new code therefore needs its own case to get a sentence of its own.
QString DownloadErrorText(int errorCode)
{
    switch (errorCode) {
    // Success has a sentence too, so a caller may pass a code without testing it first.
    case DownloadError::None: return QStringLiteral("The transfer succeeded.");
    case DownloadError::NoMemory: return QStringLiteral("The brick has no room left for this piece.");
    case DownloadError::BadIndex: return QStringLiteral("The brick does not accept this task or subroutine number.");
    case DownloadError::BlockChecksum: return QStringLiteral("The brick received a damaged block.");
    case DownloadError::FirmwareChecksum: return QStringLiteral("The brick reported a firmware checksum error.");
    case DownloadError::NoDownloadStarted: return QStringLiteral("The brick lost the transfer part-way.");
    case DownloadError::NoReply: return QStringLiteral("The brick stopped answering.");
    case DownloadError::LinkNotOpen: return QStringLiteral("No link to the brick is open.");
    case DownloadError::NestingTooDeep: return QStringLiteral("The loops nest deeper than the brick has spare variables for.");
    case DownloadError::BadOperation: return QStringLiteral("An operation of the piece has an argument that the brick cannot take.");
    case DownloadError::NothingOpen: return QStringLiteral("No piece of that kind is being recorded.");
    case DownloadError::PieceTooLong: return QStringLiteral("The piece is too long for the brick's jumps.");
    // Differs from NoMemory in when it arises: this one comes from the size check that
    // CheckRoomBeforeTransfer asks for, before the piece is sent.
    case DownloadError::NoRoom: return QStringLiteral("The piece does not fit into the brick's free program memory; nothing was sent.");
    case DownloadError::Unmatched: return QStringLiteral("A loop, while or if was closed inside another block that is still open.");
    }
    // The number is kept in the text so that an unlisted code can still be told: 99 gives "Unknown
    // transfer error 99."
    return QStringLiteral("Unknown transfer error %1.").arg(errorCode);
}

}  // namespace velt::rcx
