// The highest and lowest point of a polyline lifted onto a sloped plane.

#include "geometry/VqGeoFun.h"
#include "host/db/entities/AcDbPolyline.h"
#include "support/cadbase/VqPoly.h"

namespace VqFun {
namespace geo {

void GetZExtremumPoint(const AcDbPolyline* pl, const AcGePlane* plane, AcGePoint3d& high,
                       AcGePoint3d& low) {
    if (pl == nullptr || plane == nullptr || pl->numVerts() == 0) return;
    const AcGeVector3d down = GetPlaneDirc(*plane);
    if (down.x == 0.0 && down.y == 0.0) {
        AcGePoint3d first;
        pl->getPointAt(0, first);
        first.z = plane->pointOnPlane().z;
        high = first;
        low = first;
        return;
    }
    // The farthest points of the outline along the slope and against it, lifted from z = 0.
    const AcGeVector3d slope(down.x, down.y, 0.0);
    AcGePoint3d one = VqPoly::GetFarPoint(*pl, slope);
    AcGePoint3d other = VqPoly::GetFarPoint(*pl, -slope);
    one = GetProjectionPoint(*plane, AcGePoint3d(one.x, one.y, 0.0), 1);
    other = GetProjectionPoint(*plane, AcGePoint3d(other.x, other.y, 0.0), 1);
    const bool oneIsHigh = one.z >= other.z;
    high = oneIsHigh ? one : other;
    low = oneIsHigh ? other : one;
}

}  // namespace geo
}  // namespace VqFun
