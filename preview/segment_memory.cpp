// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#include "segment_memory.h"

namespace velt {

namespace {
constexpr std::size_t InitialSlots = 1 << 12;
// 8 bytes a slot: at most 8 MiB, room for half a million different segments.
constexpr std::size_t MaxSlots = 1 << 20;
}  // namespace

SegmentMemory::SegmentMemory()
    : slots_(InitialSlots, Empty)
    , mask_(InitialSlots - 1)
{
}

void SegmentMemory::clear()
{
    for (std::size_t i : filled_)
        slots_[i] = Empty;
    filled_.clear();
    lastKey_ = Empty;
}

void SegmentMemory::grow()
{
    if (slots_.size() >= MaxSlots) {
        clear();
        return;
    }
    std::vector<std::uint64_t> old(slots_.size() * 2, Empty);
    old.swap(slots_);
    mask_ = slots_.size() - 1;
    filled_.clear();
    for (std::uint64_t key : old) {
        if (key == Empty)
            continue;
        std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15ull) >> 40) & mask_;
        while (slots_[i] != Empty)
            i = (i + 1) & mask_;
        slots_[i] = key;
        filled_.push_back(i);
    }
}

}  // namespace velt
