#pragma once
// The vertices of a polyline in its own plane, as the polyline functions work on them:
// point i starts edge i, which runs to point i + 1 (for a closed polyline the last edge runs
// back to point 0) with bulge i. An open polyline has one edge fewer than vertices; the bulge
// of its last vertex belongs to no edge.

#include "host/ge/AcGeArrays.h"
#include "support/cadbase/EdgeCurve.h"

namespace cadbase {

struct PolyVertices {
    AcGePoint2dArray points;
    AcGeDoubleArray bulges;  // as many as points
    bool closed = false;

    int VertexCount() const { return points.length(); }
    // n edges for a closed polyline of n vertices, n - 1 for an open one, none below 2.
    int EdgeCount() const;
    int EdgeEnd(int edge) const { return edge + 1 == VertexCount() ? 0 : edge + 1; }
    EdgeCurve Edge(int edge) const;
};

// Whether every coordinate and bulge is a finite number (a polyline takes no other).
bool IsFinite(const PolyVertices& poly);

// Whether the chain of edges returns to its start: a closed polyline, or an open one whose
// last vertex lies on its first (within the library tolerance).
bool EndsWhereItStarts(const PolyVertices& poly);

}  // namespace cadbase
