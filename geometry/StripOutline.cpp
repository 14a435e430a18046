// CVQGeoOpr: the outline of strips along the edges of a small polyline.

#include "editing/PointLists.h"
#include "geometry/CVQGeoOpr.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/GeBorder.h"
#include "support/cadbase/VqPoly.h"

namespace {

// The strip outline takes one distance for each of the four sides of an outline.
constexpr int kStripDistances = 4;
constexpr int kLeastStripVertices = 3;
// Strip corners closer than this are one point: the library tolerance (a nanometre in a
// millimetre drawing).
constexpr double kSameCornerTol = 1e-6;

AcGePoint3d VertexAt(const AcDbPolyline& polyline, unsigned int index) {
    AcGePoint2d point;
    polyline.getPointAt(index, point);
    return AcGePoint3d(point.x, point.y, 0.0);
}

}  // namespace

int CVQGeoOpr::MovePolyMYC(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                           AcDbPolyline& output) {
    const unsigned int n = polyline.numVerts();
    // Every vertex starts an edge, so a polyline of more vertices than distances would have
    // edges without one.
    if (distances.length() != kStripDistances || n < kLeastStripVertices ||
        n > static_cast<unsigned int>(kStripDistances)) {
        return 0;
    }
    const double outwards = IsConterClock(&polyline) ? -1.0 : 1.0;
    AcGePoint3dArray points(4 * static_cast<int>(n));
    for (unsigned int i = 0; i < n; ++i) {
        double bulge = 0.0;
        polyline.getBulgeAt(i, bulge);
        const CGeBorder edge(VertexAt(polyline, i), VertexAt(polyline, (i + 1) % n), bulge);
        CGeBorder moved = edge;
        // An edge whose ends meet has no side to move to; its four points are one point.
        if (!moved.MoveByZoom(edge.GetLeftVector(), outwards * distances[static_cast<int>(i)]) &&
            !edge.IsNull()) {
            return 0;
        }
        points.append(edge.GetPointBegin());
        points.append(moved.GetPointBegin());
        points.append(moved.GetPointEnd());
        points.append(edge.GetPointEnd());
    }
    VqFun::ent::MoveSamePoints(points, kSameCornerTol);
    AcGeDoubleArray bulges(points.length());
    bulges.setLogicalLength(points.length());
    if (!VqPoly::ResetPlPtAndBugle(output, points, bulges)) return 0;
    output.setClosed(true);
    return 1;
}
