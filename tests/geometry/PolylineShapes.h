#pragma once
// Polylines for the geometry tests, made from their vertices with bulges.

#include <memory>
#include <vector>

#include "host/db/entities/AcDbPolyline.h"
#include "tests/support/PolyVertex.h"

namespace vqtest {

inline std::unique_ptr<AcDbPolyline> MakePolyline(const std::vector<PolyVertex>& vertices,
                                                  bool closed) {
    auto polyline = std::make_unique<AcDbPolyline>();
    for (const PolyVertex& v : vertices) {
        polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    }
    polyline->setClosed(closed);
    return polyline;
}

// The closed axis-parallel rectangle with corners (x0, y0) and (x1, y1), counter-clockwise.
inline std::unique_ptr<AcDbPolyline> MakeRectangle(double x0, double y0, double x1, double y1) {
    return MakePolyline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true);
}

}  // namespace vqtest
