/*
 * Answers where a point lies on a polyline and which of its points reaches farthest in a
 * direction. LocatePoint tries the vertices first and leaves the edges to FindNearestEdge; in the
 * other order a point on a vertex would be reported as on an edge.
 */
#include "support/cadbase/PolyPointQueries.h"

#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {

NearestEdge FindNearestEdge(const PolyVertices& poly, const AcGePoint2d& pt) {
    NearestEdge nearest;
    for (int i = 0; i < poly.EdgeCount(); ++i) {
        const EdgeCurve edge = poly.Edge(i);
        const AcGePoint2d point = edge.Curve().closestPointTo(pt);
        const double distance = point.distanceTo(pt);
        // An equal distance does not replace the earlier edge; a negative index lets the first
        // edge in whatever its distance.
        if (nearest.edge >= 0 && distance >= nearest.distance) continue;
        nearest.edge = i;
        nearest.point = point;
        nearest.distance = distance;
    }
    return nearest;
}

PointPlace LocatePoint(const PolyVertices& poly, const AcGePoint2d& pt, AcGePoint2d& closest) {
    for (const AcGePoint2d& vertex : poly.points) {
        if (!vqcommon::Compare(vertex, pt)) continue;
        closest = vertex;
        return kOnVertex;
    }
    const NearestEdge nearest = FindNearestEdge(poly, pt);
    if (nearest.edge < 0) {
        if (poly.VertexCount() > 0) closest = poly.points[0];
        return kOffPoly;
    }
    closest = nearest.point;
    return nearest.distance <= vqcommon::kLibraryTolerance ? kOnEdge : kOffPoly;
}

bool FindFarthestPoint(const PolyVertices& poly, const AcGeVector2d& direction,
                       AcGePoint2d& farthest) {
    if (poly.VertexCount() == 0 || direction.isZeroLength()) return false;
    const AcGeVector2d unit = direction.normal();
    bool found = false;
    double best = 0.0;
    const auto consider = [&](const AcGePoint2d& p) {
        const double reach = p.asVector().dotProduct(unit);
        // A gain within the tolerance does not count, so rounding cannot displace an earlier
        // point.
        if (found && vqcommon::CompareDbl(reach, best) <= 0) return;
        found = true;
        best = reach;
        farthest = p;
    };
    for (int i = 0; i < poly.VertexCount(); ++i) {
        consider(poly.points[i]);
        if (i >= poly.EdgeCount()) continue;
        const EdgeCurve edge = poly.Edge(i);
        if (!edge.IsArc()) continue;
        // For the half circle from (1,0) over (0,1) to (-1,0) and direction +Y, both vertices
        // reach 0 and this point reaches 1. On the lower half it would not be on the arc.
        const AcGePoint2d outermost = edge.Circle().centre + unit * edge.Circle().radius;
        if (edge.Arc().isOn(outermost)) consider(outermost);
    }
    return true;
}

}  // namespace cadbase
