#pragma once
// Curve operations shared by the entities that are a single curve piece whose parameter is
// the entity's own (lines, rays, xlines, arcs, circles, ellipses).

#include "host/db/AcDbExtents.h"
#include "host/db/CurveGeometry.h"
#include "host/rx/AcadErrorStatus.h"

namespace vqdb {

// The equal-point tolerance of the geometry library: the distance within which a point
// counts as on a curve.
double pointTolerance();

Acad::ErrorStatus piecePointAtParam(const CurvePiece& piece, double param, AcGePoint3d& point);
// eInvalidInput for a point farther than the tolerance from the piece.
Acad::ErrorStatus pieceParamAtPoint(const CurvePiece& piece, const AcGePoint3d& point,
                                    double& param);
Acad::ErrorStatus pieceClosestPoint(const CurvePiece& piece, const AcGePoint3d& point,
                                    AcGePoint3d& closest, bool extend);
// eInvalidExtents for a piece without bounds.
Acad::ErrorStatus pieceExtents(const CurvePiece& piece, AcDbExtents& extents);

}  // namespace vqdb
