// CVQGeoOpr: crossings of edge lists and of line, arc and polyline entities.

#include <algorithm>
#include <cmath>
#include <vector>

#include "editing/PointLists.h"
#include "geometry/CVQGeoOpr.h"
#include "geometry/CVqGeCurve.h"
#include "geometry/GeoTolerances.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbLine.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/cadbase/GeBorder.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

// Crossings of CGeBorder edges are searched within this distance; drawing units
// (millimetres), the width of a drawn line at the scales of building plans.
constexpr double kBorderCrossingTol = 1.0;

// Owns the edges of one entity for the length of a search.
struct OwnedCurves {
    CArray<CVqGeCurve*> curves;
    OwnedCurves() = default;
    OwnedCurves(const OwnedCurves&) = delete;
    OwnedCurves& operator=(const OwnedCurves&) = delete;
    ~OwnedCurves() {
        for (int i = 0; i < curves.GetSize(); ++i) delete curves[i];
    }
};

void AddIfStored(CVqGeCurve* curve, CArray<CVqGeCurve*>& curves) {
    if (curve->m_pCurve != nullptr) {
        curves.Add(curve);
    } else {
        delete curve;
    }
}

// The box that holds everything an edge can share with another: its end points and the
// slightly extended copy that CVqGeCurve::IntersectPoints intersects (an arc within its
// circle's box, a segment lengthened by 1.0). Edges whose boxes do not meet give no point,
// so the search skips them; an unbounded line meets every box.
struct ReachBox {
    double minX = -HUGE_VAL;
    double minY = -HUGE_VAL;
    double maxX = HUGE_VAL;
    double maxY = HUGE_VAL;

    explicit ReachBox(const CVqGeCurve& edge) {
        // More than the 1.0 a segment is lengthened by, and than any rounding.
        constexpr double kReach = 1.5;
        if (const AcGeCircArc2d* arc = edge.GetArc()) {
            const AcGePoint2d centre = arc->center();
            const double r = arc->radius() + kReach;
            Set(centre.x - r, centre.y - r, centre.x + r, centre.y + r);
        } else if (const AcGeLineSeg2d* segment = edge.GetSegment()) {
            const AcGePoint2d a = segment->startPoint();
            const AcGePoint2d b = segment->endPoint();
            Set(std::min(a.x, b.x) - kReach, std::min(a.y, b.y) - kReach,
                std::max(a.x, b.x) + kReach, std::max(a.y, b.y) + kReach);
        }
    }
    void Set(double x0, double y0, double x1, double y1) {
        minX = x0;
        minY = y0;
        maxX = x1;
        maxY = y1;
    }
    bool Meets(const ReachBox& other) const {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
};

}  // namespace

int CVQGeoOpr::IntersectWith(const CArray<CGeBorder>& borders, CGeBorder border, int& count,
                             AcGePoint3dArray& pts) {
    AcGePoint3dArray found;
    for (int i = 0; i < borders.GetSize(); ++i) {
        int n = 0;
        AcGePoint3d p1;
        AcGePoint3d p2;
        border.IntersectWith(borders[i], n, p1, p2, kBorderCrossingTol);
        if (n >= 1) found.append(p1);
        if (n >= 2) found.append(p2);
    }
    VqFun::ent::MoveSamePoints(found, VqFun::geo::kSamePointTol);
    count = found.length();
    if (found.isEmpty()) return 0;
    pts.append(found);
    return 1;
}

int CVQGeoOpr::SplitPolyToCurve(AcDbObjectId id, CArray<CVqGeCurve*>& curves) {
    CVqAcDbOpenAction<AcDbEntity> open;
    if (open.OpenObject(id, AcDb::kForRead) != Acad::eOk) return 0;
    const AcDbEntity* entity = open.object();
    if (AcDbLine::cast(entity) != nullptr || AcDbArc::cast(entity) != nullptr) {
        AddIfStored(new CVqGeCurve(entity), curves);
        return 1;
    }
    const AcDbPolyline* polyline = AcDbPolyline::cast(entity);
    if (polyline == nullptr) return 1;
    const int vertices = static_cast<int>(polyline->numVerts());
    const int segments = polyline->isClosed() ? vertices : vertices - 1;
    for (int i = 0; i < segments; ++i) {
        AcGePoint2d start;
        AcGePoint2d end;
        double bulge = 0.0;
        polyline->getPointAt(i, start);
        polyline->getPointAt((i + 1) % vertices, end);
        polyline->getBulgeAt(i, bulge);
        if (vqcommon::Compare(start, end)) continue;
        AddIfStored(new CVqGeCurve(start, end, bulge), curves);
    }
    return 1;
}

int CVQGeoOpr::GetIntersectPoints(AcDbObjectId& id, AcDbObjectId other, AcGePoint3dArray& pts) {
    if (id == other) return 0;
    OwnedCurves mine;
    OwnedCurves theirs;
    SplitPolyToCurve(id, mine.curves);
    SplitPolyToCurve(other, theirs.curves);
    std::vector<ReachBox> theirBoxes;
    for (int j = 0; j < theirs.curves.GetSize(); ++j) theirBoxes.emplace_back(*theirs.curves[j]);
    AcGePoint2dArray found;
    for (int i = 0; i < mine.curves.GetSize(); ++i) {
        const ReachBox myBox(*mine.curves[i]);
        for (int j = 0; j < theirs.curves.GetSize(); ++j) {
            if (!myBox.Meets(theirBoxes[j])) continue;
            mine.curves[i]->GetJoinPoints(*theirs.curves[j], found);
            mine.curves[i]->IntersectPoints(*theirs.curves[j], AcDb::kOnBothOperands, found);
        }
    }
    VqFun::ent::MoveSamePoints(found, VqFun::geo::kSamePointTol);
    if (found.isEmpty()) return 0;
    AcGePoint3dArray found3d;
    vqcommon::Change2DptsTo3D(found, found3d);
    pts.append(found3d);
    return 1;
}

int CVQGeoOpr::GetIntersectPoints(AcDbObjectId& id, const AcDbObjectIdArray& ids,
                                  AcGePoint3dArray& pts) {
    for (int i = 0; i < ids.length(); ++i) GetIntersectPoints(id, ids[i], pts);
    VqFun::ent::MoveSamePoints(pts, VqFun::geo::kSamePointTol);
    return pts.isEmpty() ? 0 : 1;
}
