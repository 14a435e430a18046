#pragma once
// Lengthening an open polyline at one of its ends.

#include "support/cadbase/PolyVertices.h"

namespace cadbase {

// Moves the first (atStart) or the last vertex outward by `length` along the end edge: along
// its line for a straight edge, along its circle by that arc length for an arc, whose bulge
// grows to match. False, with nothing changed, for a closed polyline, fewer than two vertices,
// a null end edge, a length that is not positive, or an arc that would close into a circle.
bool ExtendEnd(PolyVertices& poly, bool atStart, double length);

}  // namespace cadbase
