#pragma once
// Point lists changed in place: removal and thinning of close points, look-up of a point,
// and whether two vectors lie on one line.

#include "frame/VqExport.h"
#include "host/ge/AcGeArrays.h"

namespace VqFun {
namespace ent {

// Removes every point closer than `tol` to `point` (none for tol <= 0).
VQ_EXPORT void RemovePoint(AcGePoint3dArray& points, const AcGePoint3d& point, double tol);
VQ_EXPORT void RemovePoint(AcGePoint2dArray& points, const AcGePoint2d& point, double tol);

// Removes every point that has a later point of the list closer than `tol`, so that the
// last point of each cluster remains and the others keep their order.
VQ_EXPORT void MoveSamePoints(AcGePoint2dArray& points, double tol);
VQ_EXPORT void MoveSamePoints(AcGePoint3dArray& points, double tol);

// The first index whose point is within `tol` of `point` (CGeoBaseCalculate::IsEqualPoint),
// −1 when there is none.
VQ_EXPORT int FindPoint(const AcGePoint3dArray& points, const AcGePoint3d& point, double tol);
// Empties `indices`, then appends every index whose point is within `tol` of `point`.
VQ_EXPORT void FindPoint(const AcGePoint3dArray& points, const AcGePoint3d& point,
                         AcGeIntArray& indices, double tol);

// 1 when some point of the list equals `point` within the library tolerance
// (vqcommon::Compare).
VQ_EXPORT int Contain(const AcGePoint3d& point, const AcGePoint3dArray& points);

// 1 when the two directions are less than `tol` (radians) apart or at least π − tol, that
// is, parallel either way round. A vector of zero length has no direction and counts as
// lying on any line.
VQ_EXPORT int IsVectorSameLine(const AcGeVector3d& first, const AcGeVector3d& second, double tol);
VQ_EXPORT int IsVectorSameLine(const AcGeVector2d& first, const AcGeVector2d& second, double tol);

}  // namespace ent
}  // namespace VqFun
