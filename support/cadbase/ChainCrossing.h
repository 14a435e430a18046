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
#include "support/cadbase/VertexSpan.h"

namespace cadbase {

// Whether edges a and b (a before b in the chain) meet where they must not: anywhere, or, for
// neighbours, away from their joint: a's end and b's start when b follows a, b's end and
// a's start when the chain wraps from b round to a.
bool EdgesMeet(const EdgeCurve& a, const EdgeCurve& b, bool followed, bool wrapped,
               double jointTol);

// `edges` must hold no null edge. In a closed chain the last edge and the first are
// neighbours too.
bool ChainMeetsItself(const std::vector<EdgeCurve>& edges, bool closed, double jointTol);

// The same for the edges of a polyline, null edges skipped, with joints within the library
// tolerance. An open polyline whose last vertex lies on its first is taken as a ring. Most
// outlines are shown apart at once (EdgesShownApart); the sweep decides the others.
bool PolyMeetsItself(const VertexSpan& span);
bool PolyMeetsItself(const PolyVertices& poly);

}  // namespace cadbase
