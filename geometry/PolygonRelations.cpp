// Whether a polyline meets another entity, and whether two polylines overlap.

#include "geometry/CVQGeoOpr.h"
#include "geometry/OpenedPolyline.h"

namespace {

// Appends where the polyline meets the other entity as they stand; true when at least one
// point was added. A failed intersection adds nothing.
bool AppendMeetings(const AcDbPolyline& polyline, const AcDbEntity& other,
                    AcGePoint3dArray& points) {
    const int before = points.length();
    if (polyline.intersectWith(&other, AcDb::kOnBothOperands, points) != Acad::eOk) {
        points.setLogicalLength(before);
        return false;
    }
    return points.length() > before;
}

}  // namespace

int CVQGeoOpr::IntersectPoly(const AcDbPolyline* polyline, const AcDbPolyline* other,
                             AcGePoint3dArray& points) {
    if (polyline == nullptr || other == nullptr || polyline->numVerts() == 0) return 0;
    return AppendMeetings(*polyline, *other, points) ? 1 : 0;
}

int CVQGeoOpr::IntersectPoly(const AcDbPolyline* polyline, AcDbObjectId otherId,
                             AcGePoint3dArray& points) {
    if (polyline == nullptr || polyline->numVerts() == 0) return 0;
    CVqAcDbOpenAction<AcDbEntity> other;
    if (other.OpenObject(otherId, AcDb::kForRead) != Acad::eOk) return 0;
    return AppendMeetings(*polyline, *other.object(), points) ? 1 : 0;
}

int CVQGeoOpr::IntersectPoly(AcDbObjectId polylineId, AcDbObjectId otherId,
                             AcGePoint3dArray& points) {
    return vqgeo::OnOpenedPolyline(polylineId, AcDb::kForRead, [&](const AcDbPolyline* polyline) {
        return IntersectPoly(polyline, otherId, points);
    });
}

int CVQGeoOpr::IsIntersectOrCover(const AcDbPolyline* first, const AcDbPolyline* second,
                                  double tol) {
    if (first == nullptr || second == nullptr) return 0;
    if (first->numVerts() == 0 || second->numVerts() == 0) return 0;
    AcGePoint3d vertex;
    second->getPointAt(0, vertex);
    if (IsPtOut(vertex, first, tol) == 0) return 1;
    first->getPointAt(0, vertex);
    if (IsPtOut(vertex, second, tol) == 0) return 1;
    AcGePoint3dArray meetings;
    return AppendMeetings(*first, *second, meetings) ? 1 : 0;
}

int CVQGeoOpr::IsIntersectOrCover(AcDbObjectId firstId, AcDbObjectId secondId, double tol) {
    return vqgeo::OnOpenedPolyline(firstId, AcDb::kForRead, [&](const AcDbPolyline* first) {
        return vqgeo::OnOpenedPolyline(secondId, AcDb::kForRead, [&](const AcDbPolyline* second) {
            return IsIntersectOrCover(first, second, tol);
        });
    });
}
