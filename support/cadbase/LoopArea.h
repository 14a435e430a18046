#pragma once
// The signed area and the length of a loop of line and arc edges. The area is positive for a
// counter-clockwise loop: each edge adds the triangle it spans with the loop's first point and,
// for an arc, the segment between its chord and the arc. Taking the first point as origin
// keeps the precision of large drawing coordinates. A gap between one edge's end and the next
// edge's start is closed by a straight connector; so is an open polyline, from its last vertex
// back to its first.

#include "host/mfc/CArray.h"
#include "support/cadbase/GeBorder.h"
#include "support/cadbase/PolyVertices.h"

namespace cadbase {

struct LoopMeasure {
    double area = 0.0;
    double length = 0.0;

    // A loop encloses an area when it is on average wider than the library tolerance:
    // |area| > tolerance · length. Below that the area is rounding noise.
    bool EnclosesArea() const;
    // 1 counter-clockwise, -1 clockwise, 0 when it encloses no area.
    int Orientation() const;
};

LoopMeasure MeasureLoop(const PolyVertices& poly);
LoopMeasure MeasureLoop(const CArray<CGeBorder>& borders);

}  // namespace cadbase
