// Whether a point lies inside or outside a polyline: a box check on the extents, a check
// against the outline itself, then the ray test.

#include "editing/CurveParameters.h"
#include "geometry/CVQGeoOpr.h"
#include "geometry/OpenedPolyline.h"
#include "geometry/RayCrossings.h"
#include "host/db/core/AcDbExtents.h"
#include "support/projectdb/Timing.h"

namespace {

// IsPtIn runs the ray test only for points within this distance of the extents (drawing
// units, millimetres); the ray test itself then tells the points near the outline apart.
constexpr double kInsideBoxMargin = 2.0;

bool OutsideBox(const AcGePoint3d& point, const AcDbExtents& box, double margin) {
    const AcGePoint3d lo = box.minPoint();
    const AcGePoint3d hi = box.maxPoint();
    return point.x < lo.x - margin || point.y < lo.y - margin || point.x > hi.x + margin ||
           point.y > hi.y + margin;
}

}  // namespace

int CVQGeoOpr::IsPtIn(const AcGePoint3d& point, const AcDbPolyline* polyline) {
    CTiming timing(L"CVQGeoOpr::IsPtIn", true, L"CVQGeoOpr");
    if (polyline == nullptr) return 0;
    AcDbExtents box;
    if (polyline->getGeomExtents(box) != Acad::eOk) return 0;
    if (OutsideBox(point, box, kInsideBoxMargin)) return 0;
    double param = 0.0;
    if (VqFun::ent::GetParamAtPoint(polyline, point, param) == 1) return 0;
    const std::optional<int> crossings = vqgeo::CountRayCrossings(point, *polyline);
    return crossings && *crossings % 2 == 1 ? 1 : 0;
}

int CVQGeoOpr::IsPtIn(const AcGePoint3d& point, AcDbObjectId polylineId) {
    return vqgeo::OnOpenedPolyline(polylineId, AcDb::kForRead, [&](const AcDbPolyline* polyline) {
        return IsPtIn(point, polyline);
    });
}

int CVQGeoOpr::IsPtOut(const AcGePoint3d& point, const AcDbPolyline* polyline, double tol) {
    if (polyline == nullptr) return 0;
    AcDbExtents box;
    if (polyline->getGeomExtents(box) != Acad::eOk) return 0;
    if (OutsideBox(point, box, tol)) return 1;
    AcGePoint3d closest;
    if (polyline->getClosestPointTo(point, closest) != Acad::eOk) return 0;
    if (point.distanceTo(closest) < tol) return 0;
    const std::optional<int> crossings = vqgeo::CountRayCrossings(point, *polyline);
    return crossings && *crossings % 2 == 0 ? 1 : 0;
}

int CVQGeoOpr::IsPtOut(const AcGePoint3d& point, AcDbObjectId polylineId, double tol) {
    return vqgeo::OnOpenedPolyline(polylineId, AcDb::kForRead, [&](const AcDbPolyline* polyline) {
        return IsPtOut(point, polyline, tol);
    });
}
