#pragma once
// VqFun::geo: stateless geometry primitives. Collinearity and same-arc tests of three
// points, orienting a vector, where a point lies along a segment, the downward normal of a
// plane, projections onto lines and planes, the highest and lowest point of a polyline
// lifted onto a sloped plane, and an outline around a block of text.

#include "frame/VqExport.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGePlane.h"
#include "host/mfc/CString.h"

class AcDbPolyline;

namespace VqFun {
namespace geo {

// 1 when C lies on the unbounded line through A and B within `tol`, and whenever two of the
// three points are equal (vqcommon::Compare).
VQ_EXPORT int IsSameLine(AcGePoint3d A, AcGePoint3d B, AcGePoint3d C, double tol);

// 1 when the arcs A→B (bulgeAB) and B→C (bulgeBC), taken in XY, have centres less than `tol`
// apart, and whenever two of the points are equal; 0 when either piece is straight. The radii
// are not compared.
VQ_EXPORT int IsSameArc(AcGePoint3d A, AcGePoint3d B, AcGePoint3d C, double bulgeAB, double bulgeBC,
                        double tol);

// v or −v: v when it runs along `axis` (within angTol), −v when against it, otherwise the one
// of the two that makes an angle below π/2 with `ref`.
VQ_EXPORT AcGeVector3d GetPositiveVector(AcGeVector3d v, double angTol, AcGeVector3d ref,
                                         AcGeVector3d axis);

// Where P, taken to lie on the line AB, falls: −1 behind A, 0 from A to B (both included),
// 1 beyond B.
VQ_EXPORT int GetPtOn(AcGePoint3d A, AcGePoint3d B, AcGePoint3d P);

// The plane's normal turned to point away from +Z; components negligible against z (below
// 1e-10 of it) are set to 0. A vertical plane keeps its normal.
VQ_EXPORT AcGeVector3d GetPlaneDirc(const AcGePlane& plane);
VQ_EXPORT AcGeVector3d GetPlaneDirc(AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d p3);

// The foot of the perpendicular from p to the line.
VQ_EXPORT AcGePoint2d GetProjectionPoint(const AcGeLine2d& line, AcGePoint2d p);
VQ_EXPORT AcGePoint3d GetProjectionPoint(const AcGeLine3d& line, AcGePoint3d p);
// p moved onto the plane: along +Z when `vertical` is nonzero ((0,0,0) when the vertical
// through p does not meet the plane), else to the plane's nearest point.
VQ_EXPORT AcGePoint3d GetProjectionPoint(const AcGePlane& plane, AcGePoint3d p, int vertical);

// The signed length of p − p0 along dir (0 when p equals p0).
VQ_EXPORT double GetProjectionDist(AcGePoint2d p0, AcGeVector2d dir, AcGePoint2d p);

// The highest and lowest point of the polyline lifted along +Z onto a sloped plane: its
// farthest points up and down the slope. On a level plane both are the first vertex at the
// plane's height. Null arguments or a polyline without vertices leave both points as they
// were.
VQ_EXPORT void GetZExtremumPoint(const AcDbPolyline* pl, const AcGePlane* plane, AcGePoint3d& high,
                                 AcGePoint3d& low);

// Replaces `out` by a closed outline around the lines of `text` (split at "\n") written from
// `base` along `dir` with the given character height and line gap, each character taken as
// (height + 50) / 2 wide. 0 for an empty text.
VQ_EXPORT int GetTextBound(CString text, AcGePoint3d base, AcGeVector3d dir, double height,
                           double gap, AcDbPolyline& out);

}  // namespace geo
}  // namespace VqFun
