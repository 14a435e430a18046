/*
 * Projects edges onto the XY plane by dropping the heights of their end points and keeping the
 * bulge.
 */
#include "support/cadbase/BorderChain.h"

namespace cadbase {

EdgeCurve CurveOf(const CGeBorder& border) {
    const AcGePoint3d begin = border.GetPointBegin();
    const AcGePoint3d end = border.GetPointEnd();
    return EdgeCurve(AcGePoint2d(begin.x, begin.y), AcGePoint2d(end.x, end.y), border.GetBulge());
}

std::vector<EdgeCurve> ChainCurves(const CArray<CGeBorder>& borders) {
    std::vector<EdgeCurve> curves;
    curves.reserve(static_cast<size_t>(borders.GetSize()));
    // Skipping null edges shifts the positions: curve i need not come from border i.
    for (const CGeBorder& border : borders)
        if (!border.IsNull()) curves.push_back(CurveOf(border));
    return curves;
}

}  // namespace cadbase
