#pragma once
// CGeBorder edges as plane curves, for the common-point and crossing searches.

#include <vector>

#include "host/mfc/CArray.h"
#include "support/cadbase/EdgeCurve.h"
#include "support/cadbase/GeBorder.h"

namespace cadbase {

EdgeCurve CurveOf(const CGeBorder& border);

// The curves of the non-null edges, in order.
std::vector<EdgeCurve> ChainCurves(const CArray<CGeBorder>& borders);

}  // namespace cadbase
