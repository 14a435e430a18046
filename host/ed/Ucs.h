#pragma once
// The current user coordinate system: the UCS of the working database (the world when
// there is no working database). Editor points (ads_point) are in the UCS.

#include "host/db/core/resbuf.h"
#include "host/ge/AcGeMatrix3d.h"

// Converts a point (isVector 0) or a vector (isVector nonzero) from the UCS to the world.
int acdbUcs2Wcs(const ads_point from, ads_point to, int isVector);
int acdbWcs2Ucs(const ads_point from, ads_point to, int isVector);
// The angle of the direction p1 → p2 in the UCS XY plane from the UCS x axis,
// counter-clockwise, in [0, 2π). Both points are UCS points.
double acutAngle(const ads_point p1, const ads_point p2);

namespace vqed {

// The matrix that takes UCS coordinates to world coordinates.
AcGeMatrix3d UcsToWorld();
AcGePoint3d UcsPointToWorld(const AcGePoint3d& point);

}  // namespace vqed
