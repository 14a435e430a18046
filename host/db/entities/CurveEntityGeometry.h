#pragma once
// The curve operations shared by every curve entity. An entity describes itself as a
// CurvePath: its pieces and how the entity's parameter runs over them. A single-piece
// entity (line, ray, xline, arc, circle, ellipse) uses the piece's own parameter; a
// polyline's parameter is the segment index plus the fraction along the segment.

#include "host/db/core/AcDbExtents.h"
#include "host/db/entities/CurveGeometry.h"
#include "host/rx/AcadErrorStatus.h"

namespace vqdb {

// The equal-point tolerance of the geometry library: the distance within which a point
// counts as on a curve.
double pointTolerance();

struct CurvePath {
    PieceList pieces;
    // False: the entity's parameter is the parameter of its one piece. True: piece i covers
    // the entity parameters [i, i + 1] in proportion to its own parameter.
    bool indexed = false;

    static CurvePath single(const CurvePiece& piece);
    static CurvePath indexedPieces(PieceList pieces);

    // The entity parameter of a point of piece i at piece parameter t, and back. False
    // when the parameter lies outside the path (beyond the tolerance of a rounding).
    double entityParam(size_t index, double pieceParam) const;
    bool pieceOf(double entityParam, size_t& index, double& pieceParam) const;
};

// Each fails with eDegenerateGeometry for a path without pieces.
Acad::ErrorStatus pathStartParam(const CurvePath& path, double& param);
Acad::ErrorStatus pathEndParam(const CurvePath& path, double& param);
// eNotApplicable for an end the curve does not have (a ray's end, an xline's).
Acad::ErrorStatus pathStartPoint(const CurvePath& path, AcGePoint3d& point);
Acad::ErrorStatus pathEndPoint(const CurvePath& path, AcGePoint3d& point);
// eInvalidInput for a parameter outside the curve.
Acad::ErrorStatus pathPointAtParam(const CurvePath& path, double param, AcGePoint3d& point);
Acad::ErrorStatus pathFirstDeriv(const CurvePath& path, double param, AcGeVector3d& derivative);
// eInvalidInput for a point farther than the tolerance from the curve. Where pieces meet,
// the earlier piece gives the parameter.
Acad::ErrorStatus pathParamAtPoint(const CurvePath& path, const AcGePoint3d& point, double& param);
// The nearest point of the path (pass the extended path for `extend`).
Acad::ErrorStatus pathClosestPoint(const CurvePath& path, const AcGePoint3d& point,
                                   AcGePoint3d& closest);
// eInvalidExtents for a path that is unbounded.
Acad::ErrorStatus pathExtents(const CurvePath& path, AcDbExtents& extents);
// Lengths along a path of lines and circular arcs from its start; eNotApplicable for
// pieces of other kinds (ellipses) and for unbounded paths.
Acad::ErrorStatus pathDistAtParam(const CurvePath& path, double param, double& dist);
Acad::ErrorStatus pathParamAtDist(const CurvePath& path, double dist, double& param);

}  // namespace vqdb
