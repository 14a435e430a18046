#pragma once
// Removal of the points of a list that have a later point of the list closer than a
// tolerance. The points fall into cells of a grid about as wide as the steps between them (a
// few tolerances at least when points crowd); consecutive points of one cell, a run, are
// compared with one another, and only the few points whose cell holds a later run, or that
// lie near a side of their cell, are compared with other runs. That keeps the work linear
// for points spread wider than the tolerance; the answer is the same as comparing every
// pair.

#include "host/ge/AcGeArrays.h"

namespace VqFun {
namespace ent {

// Removes from the points at `from` and after every one that some later point lies closer
// than `tol` to (distanceTo); the points before `from` are neither removed nor compared.
// The points kept keep their order. None is removed for tol <= 0 or not a number; a point
// with a coordinate that is not finite is never closer than anything.
void RemoveIfCloserLater(AcGePoint2dArray& points, double tol, int from = 0);
void RemoveIfCloserLater(AcGePoint3dArray& points, double tol, int from = 0);

}  // namespace ent
}  // namespace VqFun
