#include "turtle.h"

#include <algorithm>
#include <limits>

namespace velt {

int PathGeometry::ToPixels(double decimetres) const
{
    const double pixels = RoundHalfEven(decimetres * gridStep / gridUnit);
    return int(
        std::clamp(pixels, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

}  // namespace velt
