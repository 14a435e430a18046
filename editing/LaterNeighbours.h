#pragma once
// Which points of a list have a later point of the list closer than a tolerance. A grid
// of cells about as wide as the steps between the points (a few tolerances at least when
// points crowd), held in one flat table, keeps the look-up linear for points
// spread wider than the tolerance; the answer is the same as comparing every pair.

#include <vector>

#include "host/ge/AcGeArrays.h"

namespace VqFun {
namespace ent {

// Entry i is true when some point j > i lies closer than `tol` to point i (distanceTo).
// All false for tol <= 0 or not a number; a point with a coordinate that is not finite is
// never closer than anything.
std::vector<bool> HasCloserLaterPoint(const AcGePoint2dArray& points, double tol);
std::vector<bool> HasCloserLaterPoint(const AcGePoint3dArray& points, double tol);

}  // namespace ent
}  // namespace VqFun
