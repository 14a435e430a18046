// Relations of three points: collinearity, arcs of one circle, a point's place along a
// segment; and orienting a vector.

#include <cmath>

#include "geometry/GeoAngles.h"
#include "geometry/VqGeoFun.h"
#include "host/ge/AcGeCircArc2d.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace VqFun {
namespace geo {

namespace {

bool TwoOfThreeEqual(const AcGePoint3d& A, const AcGePoint3d& B, const AcGePoint3d& C) {
    return vqcommon::Compare(A, B) || vqcommon::Compare(A, C) || vqcommon::Compare(B, C);
}

}  // namespace

int IsSameLine(AcGePoint3d A, AcGePoint3d B, AcGePoint3d C, double tol) {
    // Coinciding points come first: with A equal to B the line below would have no direction.
    if (TwoOfThreeEqual(A, B, C)) return 1;
    // A copy, so the global tolerance stays as it is and only the point distance changes.
    AcGeTol onLine = AcGeContext::gTol;
    onLine.setEqualPoint(tol);
    return AcGeLine3d(A, B).isOn(C, onLine) ? 1 : 0;
}

int IsSameArc(AcGePoint3d A, AcGePoint3d B, AcGePoint3d C, double bulgeAB, double bulgeBC,
              double tol) {
    if (TwoOfThreeEqual(A, B, C)) return 1;
    // Straight pieces have no centre to compare. Coinciding points have already returned 1, even
    // with a zero bulge.
    if (vqcommon::CompareDbl(bulgeAB, 0.0) == 0 || vqcommon::CompareDbl(bulgeBC, 0.0) == 0) {
        return 0;
    }
    const AcGeCircArc2d first(A.convert2d(), B.convert2d(), bulgeAB);
    const AcGeCircArc2d second(B.convert2d(), C.convert2d(), bulgeBC);
    return first.center().distanceTo(second.center()) < tol ? 1 : 0;
}

AcGeVector3d GetPositiveVector(AcGeVector3d v, double angTol, AcGeVector3d ref, AcGeVector3d axis) {
    const double toAxis = v.angleTo(axis);
    if (toAxis < angTol) return v;
    if (toAxis > kPi - angTol) return -v;
    // At exactly a right angle to `ref` the result is -v.
    return v.angleTo(ref) < kHalfPi ? v : -v;
}

// Works by signed distance from A, negative when P lies at more than a right angle to AB. With AB
// 10 long, -2 gives -1, 10 gives 0 and 10.001 gives 1, as the end has no tolerance.
int GetPtOn(AcGePoint3d A, AcGePoint3d B, AcGePoint3d P) {
    const AcGeVector3d alongSegment = B - A;
    const AcGeVector3d toPoint = P - A;
    double s = toPoint.length();
    if (toPoint.angleTo(alongSegment) > kHalfPi) s = -s;
    if (s < 0.0) return -1;
    return s <= alongSegment.length() ? 0 : 1;
}

}  // namespace geo
}  // namespace VqFun
