#pragma once
// Points moved along or across a line or an edge, mirrored and turned; the offset of a
// polyline by one distance per edge.

#include "frame/VqExport.h"
#include "host/ge/AcGeArrays.h"
#include "host/ge/AcGePoint3d.h"

class AcDbPolyline;
class CVqGeCurve;

namespace VqFun {
namespace ent {

// With `mirror`: p mirrored in the plane through the midpoint of a and b perpendicular to
// b − a (p itself when a and b are equal); otherwise p + (b − a).
VQ_EXPORT AcGePoint3d MovePoint(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b,
                                bool mirror);
// With `rotate`: p turned by `value` radians about +Z around c; otherwise p moved by
// `value` along the direction from a to b.
VQ_EXPORT AcGePoint3d MovePoint(const AcGePoint3d& p, const AcGePoint3d& a, const AcGePoint3d& b,
                                const AcGePoint3d& c, double value, bool rotate);
// p moved `distance` along the edge: along the direction from its stored start to its end
// for a straight edge (in the XY plane), or turned counter-clockwise about its centre by
// distance / radius for an arc.
VQ_EXPORT AcGePoint3d MovePoint(const AcGePoint3d& p, const CVqGeCurve& edge, double distance);
// p moved `distance` across the edge: to the left of the direction from its stored start to
// its end for a straight edge (z kept), or towards the centre for an arc (z becomes 0).
VQ_EXPORT AcGePoint3d MovePointPerp(const AcGePoint3d& p, const CVqGeCurve& edge, double distance);
// CVQGeoOpr::MovePoly: the polyline offset by one distance per edge.
VQ_EXPORT int MovePoly(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                       AcDbPolyline& output);

}  // namespace ent
}  // namespace VqFun
