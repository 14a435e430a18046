#pragma once
// A polyline's vertices read where the polyline keeps them, for passes that only look at
// them: no copy. Numbered as in PolyVertices: vertex i starts edge i, which runs to vertex
// i + 1 (the last edge of a closed polyline back to vertex 0) with bulge i.

#include <cstddef>
#include <vector>

#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/PolyVertices.h"

namespace cadbase {

struct VertexSpan {
    const AcDbPolyline::Vertex* vertices = nullptr;
    size_t count = 0;
    bool closed = false;

    // n edges for a closed polyline of n vertices, n - 1 for an open one, none below 2.
    size_t EdgeCount() const { return count < 2 ? 0 : closed ? count : count - 1; }
    size_t EdgeEnd(size_t edge) const { return edge + 1 == count ? 0 : edge + 1; }
    AcGePoint2d Point(size_t vertex) const {
        return AcGePoint2d(vertices[vertex].x, vertices[vertex].y);
    }
    EdgeCurve Edge(size_t edge) const;
};

// The polyline's own vertices; valid while the polyline is neither changed nor deleted.
VertexSpan SpanOf(const AcDbPolyline& polyline);

// The vertices of `poly` laid out as a polyline keeps them, for a span over them.
std::vector<AcDbPolyline::Vertex> PackedVertices(const PolyVertices& poly);

// Whether the edges return to their start: a closed polyline, or an open one whose last
// vertex lies on its first (within the library tolerance), as EndsWhereItStarts has it.
bool EndsWhereItStarts(const VertexSpan& span);

}  // namespace cadbase
