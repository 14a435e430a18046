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
    const auto pointOf = [](const AcDbPolyline::Vertex& v) { return AcGePoint2d(v.x, v.y); };
    // A point that the next one repeats exactly would go as a near duplicate: it is left
    // out. So is an arc's end, which the next segment starts with, and the first vertex when
    // a closing arc ends the list with it.
    const AcDbPolyline::Vertex& closing = vertices.back();
    const bool firstRepeated =
        pl.isClosed() && !IsStraight(closing.bulge) &&
        sampler.EndsExactly(pointOf(closing), pointOf(vertices[0]), closing.bulge);
    for (size_t i = 0; i < segments; ++i) {
        const AcDbPolyline::Vertex& from = vertices[i];
        const AcDbPolyline::Vertex& to = vertices[i + 1 == vertices.size() ? 0 : i + 1];
        const bool leaveStart = i == 0 && firstRepeated;
        if (IsStraight(from.bulge)) {
            if (!leaveStart) pts.append(pointOf(from));
            continue;
        }
        const bool followed = i + 1 < segments || !pl.isClosed();
        sampler.Append(pointOf(from), pointOf(to), from.bulge,
                       leaveStart ? vqgeo::ArcEnd::kLeftOut : vqgeo::ArcEnd::kAppended,
                       followed ? vqgeo::ArcEnd::kLeftOut : vqgeo::ArcEnd::kAppended, pts);
    }
    if (!pl.isClosed()) pts.append(pointOf(vertices.back()));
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
