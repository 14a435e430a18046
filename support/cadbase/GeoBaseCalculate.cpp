/*
 * Turns the int answers of vqcommon::IsSamePt into bool, handing on the points and the caller's
 * tolerance unchanged.
 */
#include "support/cadbase/GeoBaseCalculate.h"

#include "support/cadbase/VqCommonGeometry.h"

bool CGeoBaseCalculate::IsEqualPoint(const AcGePoint2d& a, const AcGePoint2d& b, double tol) {
    return vqcommon::IsSamePt(a, b, tol) != 0;
}

bool CGeoBaseCalculate::IsEqualPoint(const AcGePoint3d& a, const AcGePoint3d& b, double tol) {
    return vqcommon::IsSamePt(a, b, tol) != 0;
}
