#pragma once
// Where curve pieces meet. Lines and circular arcs meet as the geometry library finds;
// ellipses are this file's own. Pieces that run along each other over a stretch (collinear
// lines, coincident circles) have no isolated meeting point and give none.

#include <vector>

#include "host/db/entities/CurveGeometry.h"
#include "host/ge/AcGeArrays.h"

namespace vqdb {

// Appends the points where the two pieces meet within `tol` (a distance).
void intersectPieces(const CurvePiece& a, const CurvePiece& b, double tol,
                     std::vector<AcGePoint3d>& points);

// Appends to `points` where any piece of `a` meets any piece of `b`, ordered by the piece
// of `a`, then by the piece of `b`. A point found twice (at the vertex shared by two
// pieces) is appended once; points already in the list are left alone.
void intersectPieceLists(const PieceList& a, const PieceList& b, double tol,
                         AcGePoint3dArray& points);

}  // namespace vqdb
