// Plane normals and projections of points onto lines and planes.

#include <cmath>

#include "geometry/GeoAngles.h"
#include "geometry/VqGeoFun.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace VqFun {
namespace geo {

namespace {

// A normal component smaller than this fraction of the z component is rounding noise of a
// level plane's normal, which is then taken as exactly vertical.
constexpr double kNegligibleSlope = 1e-10;

}  // namespace

AcGeVector3d GetPlaneDirc(const AcGePlane& plane) {
    AcGeVector3d n = plane.normal();
    if (n.z != 0.0) {
        if (std::fabs(n.x / n.z) < kNegligibleSlope) n.x = 0.0;
        if (std::fabs(n.y / n.z) < kNegligibleSlope) n.y = 0.0;
    }
    if (n.angleTo(AcGeVector3d::kZAxis) < kHalfPi) n = -n;
    return n;
}

AcGeVector3d GetPlaneDirc(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3) {
    return GetPlaneDirc(AcGePlane(p1, p2, p3));
}

// A degenerate line is the single point it is based at, which is then its own foot.
AcGePoint2d GetProjectionPoint(const AcGeLine2d& line, AcGePoint2d p) {
    AcGeLine2d perpendicular;
    line.getPerpLine(p, perpendicular);
    AcGePoint2d foot;
    return line.intersectWith(perpendicular, foot) ? foot : line.pointOnLine();
}

AcGePoint3d GetProjectionPoint(const AcGeLine3d& line, AcGePoint3d p) {
    AcGePlane perpendicular;
    line.getPerpPlane(p, perpendicular);
    AcGePoint3d foot;
    return perpendicular.intersectWith(line, foot) ? foot : line.pointOnLine();
}

AcGePoint3d GetProjectionPoint(const AcGePlane& plane, AcGePoint3d p, int vertical) {
    if (vertical == 0) return plane.getClosestPointTo(p);
    AcGePoint3d onPlane;
    if (!plane.intersectWith(AcGeLine3d(p, AcGeVector3d::kZAxis), onPlane)) {
        return AcGePoint3d::kOrigin;
    }
    return onPlane;
}

double GetProjectionDist(AcGePoint2d p0, AcGeVector2d dir, AcGePoint2d p) {
    if (vqcommon::Compare(p, p0)) return 0.0;
    const AcGeVector2d offset = p - p0;
    return offset.length() * std::cos(offset.angleTo(dir));
}

}  // namespace geo
}  // namespace VqFun
