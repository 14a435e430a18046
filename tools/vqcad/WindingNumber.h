#pragma once
// The winding number of a closed polyline about a point: how many times its outline, line
// and arc segments taken in x and y, runs counter-clockwise round the point, less the
// clockwise turns. It needs no clearance from the vertices, so it decides points that the
// module's ray test leaves undecided.

#include "host/ge/AcGePoint2d.h"

class AcDbPolyline;

namespace vqcad {

// The winding number about a point that does not lie on the outline (for a point on it,
// that of a point beside it). The straight part is decided exactly (the
// sides of the chords by exact arithmetic); whether the point lies between an arc and its
// chord is decided in floating point, which can only err for points closer to the arc
// than its rounding.
int WindingNumber(const AcDbPolyline& outline, const AcGePoint2d& point);

}  // namespace vqcad
