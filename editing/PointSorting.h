#pragma once
// Ascending sorts of points by a key per point: a parameter along a curve or an edge, a
// signed distance along a direction, a distance from a point or an angle about a point.
// Points with equal keys keep their order.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGeArrays.h"

class AcDbCurve;
class AcGeLinearEnt3d;
class CGeBorder;

namespace VqFun {
namespace ent {

// By parameter on the curve (GetParamAtPoint). 0, and the list unchanged, when a point is
// off the curve or the curve is null; else 1.
VQ_EXPORT int SortPoints(AcGePoint3dArray& points, const AcDbCurve* curve);
// By parameter on the edge (CGeBorder::GetParamAtPoint); 0 and unchanged as above.
VQ_EXPORT int SortPoints(AcGePoint3dArray& points, const CGeBorder& border);

// By signed distance from the first point: a point behind it (at more than a right angle
// from `direction`) counts negative, so it comes before the first point, the nearest one
// last among them. Always 1.
VQ_EXPORT int SortPoints(AcGePoint3dArray& points, const AcGeVector3d& direction);
// The same, each id moving with its point. 0, and both unchanged, when the two arrays
// differ in length.
VQ_EXPORT int SortPoints(AcGePoint3dArray& points, AcDbObjectIdArray& ids,
                         const AcGeVector3d& direction);
// The same along the line's direction; 0 and unchanged for a null line.
VQ_EXPORT int SortPoints(AcGePoint3dArray& points, const AcGeLinearEnt3d* line);

// Nearest to `point` first.
VQ_EXPORT void SortByDist(const AcGePoint3d& point, AcGePoint3dArray& points);
// By the angle, in [0, 2π) measured about `reference`, from p2 − base to point − base.
VQ_EXPORT void SortByAng(const AcGePoint3d& base, const AcGeVector3d& reference,
                         const AcGePoint3d& p2, AcGePoint3dArray& points);

}  // namespace ent
}  // namespace VqFun
