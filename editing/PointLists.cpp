#include "editing/PointLists.h"

#include <utility>

#include "editing/LaterNeighbours.h"
#include "host/ge/GeMath.h"
#include "support/cadbase/GeoBaseCalculate.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace VqFun {
namespace ent {
namespace {

template <class Point>
void RemoveNear(AcArray<Point>& points, const Point& point, double tol) {
    AcArray<Point> kept(points.length());
    for (const Point& p : points) {
        if (!(p.distanceTo(point) < tol)) kept.append(p);
    }
    points = std::move(kept);
}

}  // namespace

void RemovePoint(AcGePoint3dArray& points, const AcGePoint3d& point, double tol) {
    RemoveNear(points, point, tol);
}

void RemovePoint(AcGePoint2dArray& points, const AcGePoint2d& point, double tol) {
    RemoveNear(points, point, tol);
}

void MoveSamePoints(AcGePoint2dArray& points, double tol) { RemoveIfCloserLater(points, tol); }

void MoveSamePoints(AcGePoint3dArray& points, double tol) { RemoveIfCloserLater(points, tol); }

int FindPoint(const AcGePoint3dArray& points, const AcGePoint3d& point, double tol) {
    for (int i = 0; i < points.length(); ++i) {
        if (CGeoBaseCalculate::IsEqualPoint(point, points[i], tol)) return i;
    }
    return -1;
}

void FindPoint(const AcGePoint3dArray& points, const AcGePoint3d& point, AcGeIntArray& indices,
               double tol) {
    indices.removeAll();
    for (int i = 0; i < points.length(); ++i) {
        if (CGeoBaseCalculate::IsEqualPoint(point, points[i], tol)) indices.append(i);
    }
}

int Contain(const AcGePoint3d& point, const AcGePoint3dArray& points) {
    for (const AcGePoint3d& item : points) {
        if (vqcommon::Compare(point, item) == 1) return 1;
    }
    return 0;
}

int IsVectorSameLine(const AcGeVector3d& first, const AcGeVector3d& second, double tol) {
    const double angle = first.normal().angleTo(second.normal());
    return angle < tol || angle >= gemath::kPi - tol ? 1 : 0;
}

int IsVectorSameLine(const AcGeVector2d& first, const AcGeVector2d& second, double tol) {
    return IsVectorSameLine(AcGeVector3d(first.x, first.y, 0.0),
                            AcGeVector3d(second.x, second.y, 0.0), tol);
}

}  // namespace ent
}  // namespace VqFun
