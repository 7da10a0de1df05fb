// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The VELT developers

#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace velt {

// The line segments drawn since the canvas last did anything else, so that a segment drawn
// again is not rasterised again. A turtle under REPEAT retraces the same whole-pixel segments
// over and over: a circle of 360 moves repeated 500 times draws 360 different segments.
// Forgetting is always safe (the segment is then simply drawn again), so the memory is bounded:
// when it fills up it starts afresh.
class SegmentMemory {
public:
    SegmentMemory();

    // The key of a whole-pixel point for seenBefore; false when the point lies beyond the 16-bit
    // range, so that segments reaching it are never remembered.
    static bool pointKey(double x, double y, std::uint32_t &key)
    {
        if (!(x >= -32768.0 && x <= 32767.0 && y >= -32768.0 && y <= 32767.0))
            return false;
        key = std::uint32_t(std::uint16_t(std::int16_t(x))) << 16 | std::uint16_t(std::int16_t(y));
        return true;
    }

    // True if the segment from -> to was remembered before; otherwise remembers it and returns
    // false. Called for every move, hence here in the header.
    bool seenBefore(std::uint32_t from, std::uint32_t to)
    {
        const std::uint64_t key = std::uint64_t(from) << 32 | to;
        if (key == lastKey_)
            return true;
        if (key == Empty)
            return false;
        lastKey_ = key;
        // Fibonacci hashing: the high bits of the product mix all four coordinates.
        for (std::size_t i = std::size_t((key * 0x9E3779B97F4A7C15ull) >> 40) & mask_;; i = (i + 1) & mask_) {
            if (slots_[i] == key)
                return true;
            if (slots_[i] == Empty) {
                slots_[i] = key;
                filled_.push_back(i);
                if (filled_.size() * 2 > slots_.size())
                    grow();
                return false;
            }
        }
    }

    void clear();

private:
    static constexpr std::uint64_t Empty = ~std::uint64_t(0);
    void grow();

    std::vector<std::uint64_t> slots_;
    std::size_t mask_;
    std::vector<std::size_t> filled_;  // slots in use, so that forgetting costs what was remembered
    std::uint64_t lastKey_ = Empty;
};

}  // namespace velt
