/*
 * Derives edges from the vertex list and tests the list for finite numbers and for closing on
 * itself.
 */
#include "support/cadbase/PolyVertices.h"

#include <cmath>

#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {

int PolyVertices::EdgeCount() const {
    const int n = VertexCount();
    // A lone vertex of a closed polyline would otherwise count as an edge to itself.
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

EdgeCurve PolyVertices::Edge(int edge) const {
    return EdgeCurve(points[edge], points[EdgeEnd(edge)], bulges[edge]);
}

bool IsFinite(const PolyVertices& poly) {
    for (int i = 0; i < poly.VertexCount(); ++i)
        if (!std::isfinite(poly.points[i].x) || !std::isfinite(poly.points[i].y) ||
            !std::isfinite(poly.bulges[i]))
            return false;
    return true;
}

bool EndsWhereItStarts(const PolyVertices& poly) {
    if (poly.closed) return true;
    // Two coinciding vertices are just a null edge, not a ring.
    return poly.VertexCount() > 2 && vqcommon::Compare(poly.points.first(), poly.points.last());
}

}  // namespace cadbase
