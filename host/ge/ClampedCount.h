#pragma once
// Doubles turned into counts of pieces (segments, samples, pixels) without undefined
// behaviour: a value beyond the range, infinite or no number gives the nearest end.

namespace gemath {

// No count of pieces that a curve or a picture is cut into needs more.
constexpr int kMostPieces = 1 << 16;

// `value` truncated to an int in [fewest, most]; NaN gives `fewest`.
inline int ClampedCount(double value, int fewest, int most = kMostPieces) {
    if (!(value > fewest)) return fewest;
    if (value >= most) return most;
    return static_cast<int>(value);
}

}  // namespace gemath
