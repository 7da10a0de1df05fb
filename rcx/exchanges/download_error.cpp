// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "download_error.h"

#include <QCoreApplication>

namespace velt::rcx {

// Gives one translated sentence for each known transfer code, and a numbered fallback for the
// rest. The codes are plain int constants, not an enum, so the compiler cannot point out a
// constant that has no case here: a new code needs its own case, or it is shown as unknown.
QString DownloadErrorText(int errorCode)
{
    switch (errorCode) {
    case DownloadError::None:
        // Context and text are literals in each call because Qt's lupdate collects them from the
        // source; a text put together at run time would not be found for translation.
        return QCoreApplication::translate("velt::rcx::DownloadError", "The transfer succeeded.");
    case DownloadError::NoMemory:
        return QCoreApplication::translate("velt::rcx::DownloadError",
                                           "The brick has no room left for this piece.");
    case DownloadError::BadIndex:
        return QCoreApplication::translate("velt::rcx::DownloadError",
                                           "The brick does not accept this task or subroutine number.");
    case DownloadError::BlockChecksum:
        return QCoreApplication::translate("velt::rcx::DownloadError", "The brick received a damaged block.");
    case DownloadError::FirmwareChecksum:
        return QCoreApplication::translate("velt::rcx::DownloadError",
                                           "The brick reported a firmware checksum error.");
    case DownloadError::NoDownloadStarted:
        return QCoreApplication::translate("velt::rcx::DownloadError",
                                           "The brick lost the transfer part-way.");
    case DownloadError::NoReply:
        return QCoreApplication::translate("velt::rcx::DownloadError", "The brick stopped answering.");
    case DownloadError::LinkNotOpen:
        return QCoreApplication::translate("velt::rcx::DownloadError", "No link to the brick is open.");
    case DownloadError::NestingTooDeep:
        return QCoreApplication::translate("velt::rcx::DownloadError",
                                           "The loops nest deeper than the brick has spare variables for.");
    case DownloadError::BadOperation:
        return QCoreApplication::translate(
            "velt::rcx::DownloadError",
            "An operation of the piece has an argument that the brick cannot take.");
    case DownloadError::NothingOpen:
        return QCoreApplication::translate("velt::rcx::DownloadError",
                                           "No piece of that kind is being recorded.");
    case DownloadError::PieceTooLong:
        return QCoreApplication::translate("velt::rcx::DownloadError",
                                           "The piece is too long for the brick's jumps.");
    // Differs from NoMemory, which is the brick's own refusal: here the memory map ruled the piece
    // out before anything was sent.
    case DownloadError::NoRoom:
        return QCoreApplication::translate(
            "velt::rcx::DownloadError",
            "The piece does not fit into the brick's free program memory; nothing was sent.");
    case DownloadError::Unmatched:
        return QCoreApplication::translate(
            "velt::rcx::DownloadError",
            "A loop, while or if was closed inside another block that is still open.");
    }
    // Reached by codes without a case: 5 gives "Unknown transfer error 5." The placeholder is
    // filled after translation, so the lookup uses the constant text and a translation may place
    // the number freely.
    return QCoreApplication::translate("velt::rcx::DownloadError", "Unknown transfer error %1.")
        .arg(errorCode);
}

}  // namespace velt::rcx
