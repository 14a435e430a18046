#pragma once
// VqFun::geo, the part the ARX base library supplies: the bulge of an arc entity.

class AcDbArc;

namespace VqFun {
namespace geo {

// The bulge of the arc from its start point to its end point, as seen from +Z: the tangent
// of a quarter of its included angle, positive when the arc runs counter-clockwise (normal
// towards +Z), negative when clockwise (normal towards -Z). 1, or 0 for a null arc.
int GetArcBugle(const AcDbArc* arc, double& bulge);

}  // namespace geo
}  // namespace VqFun
