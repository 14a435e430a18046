// CVQGeoOpr: a polyline approximated by points, its arcs replaced by points along them.

#include "editing/PointLists.h"
#include "geometry/CVQGeoOpr.h"
#include "geometry/GeoTolerances.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/AcGeCircArc2d.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/cadbase/VqCommonGeometry.h"

int CVQGeoOpr::GetNearVertex(const AcDbPolyline& pl, AcGePoint2dArray& pts, int samples) {
    const int vertices = static_cast<int>(pl.numVerts());
    if (vertices == 0) return 0;
    const int segments = pl.isClosed() ? vertices : vertices - 1;
    AcGePoint2dArray points(vertices);
    AcGePoint2dArray along;
    // Each vertex read once: the end of one edge is the start of the next.
    AcGePoint2d start;
    pl.getPointAt(0, start);
    for (int i = 0; i < segments; ++i) {
        AcGePoint2d end;
        double bulge = 0.0;
        pl.getPointAt((i + 1) % vertices, end);
        pl.getBulgeAt(i, bulge);
        if (vqcommon::CompareDbl(bulge, 0.0) == 0) {
            points.append(start);
        } else {
            AcGeCircArc2d(start, end, bulge).getSamplePoints(samples, along);
            points.append(along);
        }
        start = end;
    }
    if (!pl.isClosed()) points.append(start);
    VqFun::ent::MoveSamePoints(points, VqFun::geo::kSamePointTol);
    pts.append(points);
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
