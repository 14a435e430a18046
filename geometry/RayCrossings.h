#pragma once
// The ray test behind the inside and outside predicates: how many times a ray from a point
// crosses a polyline. A ray whose crossing passes close to a vertex cannot be trusted (it
// may touch there or be counted twice), so the ray is turned until one keeps clear of
// every vertex.

#include <optional>

#include "host/ge/AcGePoint3d.h"

class AcDbPolyline;

namespace vqgeo {

// The number of crossings ahead of `point` on the first clear ray, starting along (3, 7, 0)
// and turning by 10 degrees counter-clockwise about +Z; odd when the point lies inside.
// Empty when 35 directions all passed within kVertexClearance of a vertex.
std::optional<int> CountRayCrossings(const AcGePoint3d& point, const AcDbPolyline& polyline);

}  // namespace vqgeo
