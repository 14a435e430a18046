#pragma once
// Polylines for the geometry tests, from a list of vertices with bulges.

#include <initializer_list>
#include <memory>

#include "host/db/entities/AcDbPolyline.h"

namespace vqtest {

struct Vertex {
    double x = 0.0;
    double y = 0.0;
    double bulge = 0.0;
};

inline std::unique_ptr<AcDbPolyline> MakePolyline(std::initializer_list<Vertex> vertices,
                                                  bool closed) {
    auto polyline = std::make_unique<AcDbPolyline>();
    for (const Vertex& v : vertices) {
        polyline->addVertexAt(polyline->numVerts(), AcGePoint2d(v.x, v.y), v.bulge);
    }
    polyline->setClosed(closed);
    return polyline;
}

}  // namespace vqtest
