#include "support/cadbase/PolyVertices.h"

#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {

int PolyVertices::EdgeCount() const {
    const int n = VertexCount();
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

EdgeCurve PolyVertices::Edge(int edge) const {
    return EdgeCurve(points[edge], points[EdgeEnd(edge)], bulges[edge]);
}

bool EndsWhereItStarts(const PolyVertices& poly) {
    if (poly.closed) return true;
    return poly.VertexCount() > 2 && vqcommon::Compare(poly.points.first(), poly.points.last());
}

}  // namespace cadbase
