#pragma once
// Small number helpers.

#include <cmath>

namespace vqcommon {

inline double GetAbs(double value) { return std::fabs(value); }

}  // namespace vqcommon
