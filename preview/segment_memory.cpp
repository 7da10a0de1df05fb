#include "segment_memory.h"

#include <algorithm>

namespace velt {

namespace {

constexpr std::size_t InitialSlots = 1 << 12;
// 8 bytes a slot: at most 8 MiB, room for half a million different segments.
constexpr std::size_t MaxSlots = 1 << 20;

bool fitsIn16Bits(double v)
{
    return v >= -32768.0 && v <= 32767.0;
}

std::uint64_t packed(QPointF from, QPointF to)
{
    auto field = [](double v) { return std::uint64_t(std::uint16_t(std::int16_t(v))); };
    return field(from.x()) << 48 | field(from.y()) << 32 | field(to.x()) << 16 | field(to.y());
}

std::size_t slotOf(std::uint64_t key, std::size_t mask)
{
    // Fibonacci hashing: the high bits of the product mix all four coordinates.
    return std::size_t((key * 0x9E3779B97F4A7C15ull) >> 40) & mask;
}

} // namespace

SegmentMemory::SegmentMemory()
    : slots_(InitialSlots, Empty)
{
}

bool SegmentMemory::seenBefore(QPointF from, QPointF to)
{
    if (!fitsIn16Bits(from.x()) || !fitsIn16Bits(from.y()) || !fitsIn16Bits(to.x())
        || !fitsIn16Bits(to.y()))
        return false;
    const std::uint64_t key = packed(from, to);
    if (key == lastKey_)
        return true;
    if (key == Empty)
        return false;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = slotOf(key, mask);; i = (i + 1) & mask) {
        if (slots_[i] == key) {
            lastKey_ = key;
            return true;
        }
        if (slots_[i] == Empty) {
            slots_[i] = key;
            lastKey_ = key;
            if (++used_ * 2 > slots_.size())
                grow();
            return false;
        }
    }
}

void SegmentMemory::clear()
{
    if (used_ != 0)
        std::fill(slots_.begin(), slots_.end(), Empty);
    used_ = 0;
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
    const std::size_t mask = slots_.size() - 1;
    for (std::uint64_t key : old) {
        if (key == Empty)
            continue;
        std::size_t i = slotOf(key, mask);
        while (slots_[i] != Empty)
            i = (i + 1) & mask;
        slots_[i] = key;
    }
}

} // namespace velt
