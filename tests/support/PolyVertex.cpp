#include "tests/support/PolyVertex.h"

namespace vqtest {

std::vector<PolyVertex> VerticesOf(const AcDbPolyline& polyline) {
    std::vector<PolyVertex> vertices;
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        AcGePoint2d point;
        double bulge = 0.0;
        polyline.getPointAt(i, point);
        polyline.getBulgeAt(i, bulge);
        vertices.push_back({point.x, point.y, bulge});
    }
    return vertices;
}

std::vector<PolyVertex> Reversed(const std::vector<PolyVertex>& vertices, bool closed) {
    const size_t n = vertices.size();
    std::vector<PolyVertex> reversed;
    for (size_t j = 0; j < n; ++j) {
        // Edge j of the reversed outline is the edge that ended at vertex n - 1 - j, run
        // backwards; an open outline's last vertex starts no edge.
        PolyVertex v = vertices[n - 1 - j];
        if (closed) {
            v.bulge = -vertices[(2 * n - 2 - j) % n].bulge;
        } else {
            v.bulge = j + 1 < n ? -vertices[n - 2 - j].bulge : 0.0;
        }
        reversed.push_back(v);
    }
    return reversed;
}

}  // namespace vqtest
