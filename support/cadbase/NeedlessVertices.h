#pragma once
// Removal of the vertices a polyline does not need. Every vertex that remains is one of the
// input's, unmoved, and the remaining vertices keep their order (vertex 0 stays first when it
// remains).
//
// The clean-up works on edges, in order, keeping a running last edge:
// - An edge whose ends meet (within the library tolerance) is always dropped together with its
//   start vertex; the edge before it then ends where the dropped one ended.
// - Mode bit 1 merges an edge into the one before it when both are straight and their common
//   vertex lies on the line through the outer two, between them; or when both are arcs of one
//   circle (centres and radii within the library tolerance) turning the same way whose joined
//   arc stays short of a full circle. The common vertex goes.
// - Mode bit 2 drops, like a null edge, every edge shorter than kTinyEdgeLength.
// A closed polyline also merges across vertex 0 and keeps at least one vertex; an open one
// always keeps its last vertex. A straight run is judged edge by edge against the edge merged
// so far, so its removed vertices lie within the tolerance of the merged edge's line as long
// as the run does not curve.
//
// The optional distances hold one value per edge. A dropped edge takes its own distance
// along; a merged pair keeps the distance of the first of them.

#include <vector>

#include "support/cadbase/PolyVertices.h"

namespace cadbase {

// Edges shorter than this are dropped by mode bit 2. One micrometre is far below anything
// drawn in a millimetre drawing, and far above the rounding of computed points (10^-9 at
// coordinates of 10^6).
constexpr double kTinyEdgeLength = 1e-3;

enum NeedlessVertexMode {
    kMergeRuns = 1,      // collinear straight runs and arcs that go on along one circle
    kDropTinyEdges = 2,  // edges shorter than kTinyEdgeLength
};

// A vertex that stays, with the bulge of the edge that now starts there.
struct KeptVertex {
    int vertex;  // its index in the input
    double bulge;
};

// The vertices that stay, in order; an open polyline's last vertex among them.
std::vector<KeptVertex> FindNeededVertices(const PolyVertices& poly, int mode);

// The distances of the edges that start at the kept vertices, one per edge that remains.
AcGeDoubleArray KeptDistances(const std::vector<KeptVertex>& kept, bool closed,
                              const AcGeDoubleArray& distances);

// Removes the needless vertices of `poly` in place. With `distances`, which must then hold one
// value per edge, they are removed alongside; a count that does not match fails (false) and
// changes nothing.
bool RemoveNeedlessVertices(PolyVertices& poly, int mode, AcGeDoubleArray* distances = nullptr);

}  // namespace cadbase
