// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <QString>

namespace velt::rcx {

// The ErrorCode of OnDownloadDone and the result of CloseTask / CloseSubroutine. The brick's own
// statuses keep their numbers; the link's and the recorder's follow from 10 up.
namespace DownloadError {
inline constexpr int None = 0;
inline constexpr int NoMemory = 1;       // the brick has no room for the piece
inline constexpr int BadIndex = 2;       // the brick refuses the task or subroutine number
inline constexpr int BlockChecksum = 3;  // a block arrived damaged, also after re-sending
inline constexpr int FirmwareChecksum = 4;
inline constexpr int NoDownloadStarted = 6;  // the brick lost the download part-way
inline constexpr int NoReply = 10;           // the brick stopped answering
inline constexpr int LinkNotOpen = 11;       // no link is open, or its device failed
inline constexpr int NestingTooDeep = 12;    // more nested counted loops than spare variables
inline constexpr int BadOperation = 13;      // a recorded operation had an argument the brick cannot take
inline constexpr int NothingOpen = 14;       // a closing call without a piece of that kind open
inline constexpr int PieceTooLong = 15;      // a jump cannot reach across the piece
inline constexpr int Unmatched = 16;         // a block was closed inside another one still open
inline constexpr int NoRoom = 17;            // the brick's memory map shows too little room: not sent
}  // namespace DownloadError

// A sentence that says what went wrong, for error boxes and veltc.
QString DownloadErrorText(int errorCode);

}  // namespace velt::rcx
