// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include "brick_operations.h"

#include <QByteArray>

#include <optional>

namespace velt::rcx {

// The brick's memory map, as its reply to the memory map request tells it: where each piece of
// program memory begins (the subroutines of every slot, then the tasks), the first free address
// and the last. The bytes of a piece reach to where the next one begins.
class MemoryMap {
public:
    // Nothing for a reply too short, or one whose memory ends before it begins.
    static std::optional<MemoryMap> FromReply(const QByteArray &words);

    // Bytes free for programs.
    int freeBytes() const;
    // The bytes task `task` of slot `slot` (0..4) takes now, given back when a download replaces it.
    int taskBytes(int slot, int task) const;
    SlotPieces slotPieces(int slot) const;

private:
    explicit MemoryMap(QByteArray words)
        : words_(std::move(words))
    {
    }
    int word(int n) const;
    int pieceBytes(int entry) const;

    QByteArray words_;
};

}  // namespace velt::rcx
