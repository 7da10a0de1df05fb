// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

// What an RCX keeps while it is switched off, kept beyond the virtual brick's process: whether it
// has its firmware, the pieces of its five program slots, its 32 variables and the slot selected.
// It is written as the requests that put it into a brick again, one a line in hexadecimal, so that
// putting it back goes through the brick's own rules (its program memory's limit, its pieces'
// numbers): a line that is no request the brick takes changes nothing.

#include <QByteArray>

namespace velt::brick {

class Brick;

// The brick's memory as text.
QByteArray MemoryText(const Brick &brick);

// Puts a memory of MemoryText into a brick freshly made (on, its slots empty); returns how many
// of its requests the brick answered (a refused block is answered too). Text without MemoryText's first line
// is no memory: nothing.
int RestoreMemory(Brick &brick, const QByteArray &text);

// A memory file larger than this is no memory of a brick: its program memory holds 6144 bytes.
inline constexpr qint64 MemoryTextLimit = 64 * 1024;

}  // namespace velt::brick
