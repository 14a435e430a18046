/*
 * Sorts points by their distance from a given point and builds matrices that mirror across a line.
 * The shorter GetMirrorMatrix forms lead to the first one, with the Z axis of the current UCS as
 * plane normal.
 */
#include "support/cadbase/VqGeFun.h"

#include <algorithm>

#include "host/ed/Ucs.h"

namespace VqGeFun {
namespace {

template <class Point>
void SortPointsByDistance(const Point& pt, AcArray<Point>& points) {
    // The stable sort keeps equally distant points in their given order.
    std::stable_sort(points.begin(), points.end(), [&pt](const Point& a, const Point& b) {
        return pt.distanceTo(a) < pt.distanceTo(b);
    });
}

}  // namespace

void SortByDist(const AcGePoint3d& pt, AcGePoint3dArray& points) {
    SortPointsByDistance(pt, points);
}

void SortByDist(const AcGePoint2d& pt, AcGePoint2dArray& points) {
    SortPointsByDistance(pt, points);
}

void GetMirrorMatrix(const AcGePoint3d& point, const AcGeVector3d& direction, AcGeMatrix3d& matrix,
                     const AcGeVector3d& planeNormal) {
    // The mirror plane holds both the line and planeNormal. Direction +X with normal +Z gives
    // (0,-1,0), so y is flipped.
    const AcGeVector3d mirrorNormal = direction.crossProduct(planeNormal);
    // A zero direction, or one parallel to planeNormal, defines no mirror plane and yields the
    // identity.
    if (mirrorNormal.isZeroLength()) {
        matrix.setToIdentity();
        return;
    }
    matrix = AcGeMatrix3d::mirroring(point, mirrorNormal.normal());
}

void GetMirrorMatrix(const AcGePoint3d& point, const AcGeVector3d& direction,
                     AcGeMatrix3d& matrix) {
    GetMirrorMatrix(point, direction, matrix, vqed::UcsToWorld() * AcGeVector3d::kZAxis);
}

AcGeMatrix3d GetMirrorMatrix(const AcGePoint3d& point, const AcGeVector3d& direction) {
    AcGeMatrix3d matrix;
    GetMirrorMatrix(point, direction, matrix);
    return matrix;
}

}  // namespace VqGeFun
