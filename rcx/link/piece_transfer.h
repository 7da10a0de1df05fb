// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <functional>

namespace velt::rcx {

class SerialLink;
struct Piece;

// Sends a piece into the slot the brick has selected: begin the task or subroutine download with
// the piece's length, then the code in 20-byte blocks numbered 1, 2, ... with the last one sent as
// 0. progress gets the piece's bytes sent so far after each block and returns false to give up
// (the program is closing). Returns 0 when the brick took the whole piece, else a DownloadError.
using TransferProgress = std::function<bool(int bytesSent)>;
int TransferPiece(SerialLink &link, const Piece &piece, const TransferProgress &progress);

}  // namespace velt::rcx
