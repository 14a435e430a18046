#pragma once
// VqGeFun: point sorting and the mirror matrix.

#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGeMatrix3d.h"

namespace VqGeFun {

// Sorts the points by their distance from `pt`, nearest first. Points at equal distances
// keep their order.
void SortByDist(const AcGePoint3d& pt, AcGePoint3dArray& points);
void SortByDist(const AcGePoint2d& pt, AcGePoint2dArray& points);

// The matrix mirroring about the line through `point` along `direction`, lying in the plane
// with normal `planeNormal`: the reflection in the plane that holds the line and
// `planeNormal`. Points on the line stay; `planeNormal` is kept. A direction without a part
// across `planeNormal` gives the identity.
void GetMirrorMatrix(const AcGePoint3d& point, const AcGeVector3d& direction, AcGeMatrix3d& matrix,
                     const AcGeVector3d& planeNormal);
// The same in the drawing plane: the current UCS's XY plane (the world's when there is no
// working database).
void GetMirrorMatrix(const AcGePoint3d& point, const AcGeVector3d& direction, AcGeMatrix3d& matrix);
AcGeMatrix3d GetMirrorMatrix(const AcGePoint3d& point, const AcGeVector3d& direction);

}  // namespace VqGeFun
