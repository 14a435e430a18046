/*
 * Pushes an end vertex of an open polyline outward and, on an arc, enlarges the end edge's bulge
 * too. The refusals come before the first write.
 */
#include "support/cadbase/PolyExtension.h"

#include <cmath>

#include "host/ge/GeMath.h"
#include "support/cadbase/BulgeArc.h"

namespace cadbase {

bool ExtendEnd(PolyVertices& poly, bool atStart, double length) {
    if (poly.closed || poly.VertexCount() < 2 || !(length > 0.0) || !std::isfinite(length))
        return false;
    const int edgeIndex = atStart ? 0 : poly.VertexCount() - 2;
    const int moved = atStart ? 0 : poly.VertexCount() - 1;
    const EdgeCurve edge = poly.Edge(edgeIndex);
    if (edge.IsNull()) return false;
    if (!edge.IsArc()) {
        const AcGeVector2d along = (edge.End() - edge.Start()).normal();
        poly.points[moved] += atStart ? -along * length : along * length;
        return true;
    }
    const BulgeArc& circle = edge.Circle();
    // Arc length over radius is an angle: length 1 on radius 2 turns 0.5 rad. It takes the sweep's
    // sign, so the last vertex moves on and the first moves back.
    const double turn = std::copysign(length / circle.radius, circle.sweep);
    const double sweep = circle.sweep + turn;
    if (std::fabs(sweep) >= gemath::kTwoPi) return false;
    poly.points[moved].rotateBy(atStart ? -turn : turn, circle.centre);
    poly.bulges[edgeIndex] = BulgeFromSweep(sweep);
    return true;
}

}  // namespace cadbase
