/*
 * Converts a double to int, settling NaN and out-of-range values first because casting those
 * directly is undefined behaviour.
 */
#include "support/projectdb/VqCast.h"

#include <cmath>
#include <limits>

namespace VqCast {

int ToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    if (value >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

}  // namespace VqCast
