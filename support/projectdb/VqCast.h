#pragma once
// The base operations library's number conversions.

namespace VqCast {

// Cuts toward zero (2.9 gives 2, -2.9 gives -2), so that a count of whole steps never
// exceeds the length it counts. Values beyond the int range give its nearest end; NaN
// gives 0.
int ToInt(double value);

}  // namespace VqCast
