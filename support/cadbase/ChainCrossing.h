#pragma once
// Whether a chain of edges meets itself anywhere but at the vertices where consecutive edges
// join.
//
// Two edges that are not neighbours count when they share any point within the library
// tolerance: a crossing, a touch, an overlap. Neighbours count when they share such a point
// farther than `jointTol` from the vertex where they join (one runs back over the other, an arc
// meets a line again); `jointTol` also allows a small gap at the joints.
//
// A sweep line from left to right compares only edges that lie next to each other along it,
// so the work grows as n log n with the number of edges, whatever the outline's shape. Edges
// with coordinates that are not finite numbers meet nothing.

#include <vector>

#include "support/cadbase/EdgeCurve.h"
#include "support/cadbase/PolyVertices.h"

namespace cadbase {

// `edges` must hold no null edge. In a closed chain the last edge and the first are
// neighbours too.
bool ChainMeetsItself(const std::vector<EdgeCurve>& edges, bool closed, double jointTol);

// The same for the edges of a polyline, null edges skipped, with joints within the library
// tolerance. An open polyline whose last vertex lies on its first is taken as a ring.
bool PolyMeetsItself(const PolyVertices& poly);

}  // namespace cadbase
