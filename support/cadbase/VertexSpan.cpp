/*
 * Gives a view of a polyline's stored vertices and builds edges from it on demand. PackedVertices
 * serves a PolyVertices in the same layout; its result must outlive a span made over it.
 */
#include "support/cadbase/VertexSpan.h"

#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {

EdgeCurve VertexSpan::Edge(size_t edge) const {
    return EdgeCurve(Point(edge), Point(EdgeEnd(edge)), vertices[edge].bulge);
}

VertexSpan SpanOf(const AcDbPolyline& polyline) {
    const std::vector<AcDbPolyline::Vertex>& vertices = polyline.vertices();
    // The span borrows the vector's storage, so adding or removing vertices can leave it dangling.
    return {vertices.data(), vertices.size(), polyline.isClosed()};
}

std::vector<AcDbPolyline::Vertex> PackedVertices(const PolyVertices& poly) {
    std::vector<AcDbPolyline::Vertex> vertices;
    vertices.reserve(static_cast<size_t>(poly.VertexCount()));
    for (int i = 0; i < poly.VertexCount(); ++i)
        vertices.push_back({poly.points[i].x, poly.points[i].y, poly.bulges[i]});
    return vertices;
}

bool EndsWhereItStarts(const VertexSpan& span) {
    if (span.closed) return true;
    return span.count > 2 && vqcommon::Compare(span.Point(0), span.Point(span.count - 1));
}

}  // namespace cadbase
