#pragma once
// Where points lie relative to a polyline: the nearest vertex or edge point, and the
// farthest point in a direction.

#include "support/cadbase/PolyVertices.h"

namespace cadbase {

enum PointPlace {
    kOffPoly = 0,
    kOnEdge = 1,
    kOnVertex = 3,
};

// kOnVertex when pt lies on a vertex, kOnEdge when on an edge elsewhere (both within the
// library tolerance), else kOffPoly. `closest` becomes that vertex or the nearest point of
// the polyline. A polyline without vertices gives kOffPoly and leaves `closest` as it was.
PointPlace LocatePoint(const PolyVertices& poly, const AcGePoint2d& pt, AcGePoint2d& closest);

// The index of the edge nearest to pt, with its nearest point and distance; -1 when the
// polyline has no edge. Of edges equally near, the first one counts.
struct NearestEdge {
    int edge = -1;
    AcGePoint2d point;
    double distance = 0.0;
};
NearestEdge FindNearestEdge(const PolyVertices& poly, const AcGePoint2d& pt);

// The point of the polyline that lies farthest in `direction`: a vertex or the outermost point
// of an arc. Of points equally far (within the library tolerance) the first one along the
// polyline counts. False for a polyline without vertices or a direction of zero length.
bool FindFarthestPoint(const PolyVertices& poly, const AcGeVector2d& direction,
                       AcGePoint2d& farthest);

}  // namespace cadbase
