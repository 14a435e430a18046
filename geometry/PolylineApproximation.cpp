// CVQGeoOpr: a polyline approximated by points, its arcs replaced by points along them.

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "editing/LaterNeighbours.h"
#include "geometry/ArcSampler.h"
#include "geometry/CVQGeoOpr.h"
#include "geometry/GeoTolerances.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/cadbase/VqTolerance.h"

namespace {

// A segment is straight when its bulge is 0 within the library's tolerance
// (vqcommon::CompareDbl).
bool IsStraight(double bulge) { return std::fabs(bulge) <= vqcommon::kLibraryTolerance; }

}  // namespace

int CVQGeoOpr::GetNearVertex(const AcDbPolyline& pl, AcGePoint2dArray& pts, int samples) {
    const std::vector<AcDbPolyline::Vertex>& vertices = pl.vertices();
    if (vertices.empty()) return 0;
    const size_t segments = pl.isClosed() ? vertices.size() : vertices.size() - 1;
    // The points go straight to the end of pts, which is sized for them once, and lose their
    // near duplicates there.
    const int before = pts.length();
    size_t arcs = 0;
    for (size_t i = 0; i < segments; ++i) arcs += IsStraight(vertices[i].bulge) ? 0 : 1;
    const size_t along = static_cast<size_t>(std::max(samples, 0));
    const size_t most = static_cast<size_t>(before) + segments - arcs + arcs * along + 1;
    pts.setPhysicalLength(static_cast<int>(std::min<size_t>(most, INT_MAX)));
    vqgeo::ArcSampler sampler(samples);
    for (size_t i = 0; i < segments; ++i) {
        const AcDbPolyline::Vertex& from = vertices[i];
        const AcDbPolyline::Vertex& to = vertices[i + 1 == vertices.size() ? 0 : i + 1];
        if (IsStraight(from.bulge)) {
            pts.append(AcGePoint2d(from.x, from.y));
        } else {
            // The point after an arc is its end vertex, unless the arc closes the polyline: an
            // exact copy just before it would go as a near duplicate.
            const bool followed = i + 1 < segments || !pl.isClosed();
            sampler.Append(AcGePoint2d(from.x, from.y), AcGePoint2d(to.x, to.y), from.bulge,
                           followed ? vqgeo::ArcEnd::kLeftToNext : vqgeo::ArcEnd::kAppended, pts);
        }
    }
    if (!pl.isClosed()) pts.append(AcGePoint2d(vertices.back().x, vertices.back().y));
    VqFun::ent::RemoveIfCloserLater(pts, VqFun::geo::kSamePointTol, before);
    return 1;
}

int CVQGeoOpr::GetNearVertex(const AcDbObjectId& id, AcGePoint2dArray& pts, int samples) {
    CVqAcDbOpenAction<AcDbPolyline> open;
    if (open.OpenObject(id, AcDb::kForWrite) != Acad::eOk) return 0;
    return GetNearVertex(*open.object(), pts, samples);
}

int CVQGeoOpr::GetNearPoly(const AcDbPolyline& pl, AcDbPolyline& out, int samples) {
    AcGePoint2dArray points;
    const int result = GetNearVertex(pl, points, samples);
    for (int i = 0; i < points.length(); ++i) out.addVertexAt(out.numVerts(), points[i]);
    if (pl.isClosed()) out.setClosed(true);
    return result;
}
