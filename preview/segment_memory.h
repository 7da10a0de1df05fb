#pragma once

#include <QPointF>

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

    // True if from -> to was remembered before; otherwise remembers it and returns false.
    // Segments with an end beyond the 16-bit range are never remembered.
    bool seenBefore(QPointF from, QPointF to);
    void clear();

private:
    static constexpr std::uint64_t Empty = ~std::uint64_t(0);
    void grow();

    std::vector<std::uint64_t> slots_;
    std::size_t used_ = 0;
    std::uint64_t lastKey_ = Empty;
};

} // namespace velt
