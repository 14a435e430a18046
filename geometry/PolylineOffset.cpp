// CVQGeoOpr: the joining offset of a polyline by one distance per edge. Every edge moves
// parallel to itself and neighbouring moved edges are joined again at their crossing.

#include <vector>

#include "geometry/CVQGeoOpr.h"
#include "geometry/CVqGeCurve.h"
#include "host/db/entities/AcDbPolyline.h"
#include "host/ge/AcGeCircArc2d.h"
#include "support/cadbase/VqCommonGeometry.h"
#include "support/cadbase/VqPoly.h"

namespace {

// Consecutive vertices of an open polyline closer than this give no edge to offset: a
// hundredth of a micrometre in a millimetre drawing, ten times the library tolerance.
constexpr double kShortestOpenEdge = 1e-5;

// Extension codes of CVqGeCurve::IntersectExtend, in each edge's own direction.
constexpr int kBeyondStart = 1;
constexpr int kBeyondEnd = 2;
constexpr int kBothWays = 3;

AcGePoint2d VertexAt(const AcDbPolyline& polyline, unsigned int index) {
    AcGePoint2d point;
    polyline.getPointAt(index, point);
    return point;
}

double BulgeAt(const AcDbPolyline& polyline, unsigned int index) {
    double bulge = 0.0;
    polyline.getBulgeAt(index, bulge);
    return bulge;
}

// An edge to join: not empty (from two equal vertices), and not an arc moved onto or through
// its centre, which leaves only that point.
bool IsEdge(const CVqGeCurve& edge) {
    if (edge.m_pCurve == nullptr) return false;
    const AcGeCircArc2d* arc = edge.GetArc();
    return arc == nullptr || arc->radius() > 0.0;
}

bool IsStraight(const CVqGeCurve& edge) { return vqcommon::CompareDbl(edge.GetBulge(), 0.0) == 0; }

// Of two points, the first unless the second is strictly nearer to `reference`.
bool SecondIsNearer(const AcGePoint2d& reference, const AcGePoint2d& first,
                    const AcGePoint2d& second) {
    return reference.distanceTo(second) < reference.distanceTo(first);
}

// How two neighbouring moved edges are joined.
struct Corner {
    enum Kind {
        kNone,        // they cannot be joined
        kPoint,       // at `first`
        kSharedEnds,  // they share both end points: `first` (nearer the old vertex), `second`
        kConnector,   // by a new straight edge from `first` (the end of the ending edge) to
                      // `second` (the start of the starting edge)
    };
    Kind kind = kNone;
    AcGePoint2d first;
    AcGePoint2d second;
};

// The corner of the moved edge `ending` and the moved edge `starting` that met at `vertex`
// before the move.
Corner FindCorner(const CVqGeCurve& ending, const CVqGeCurve& starting, const AcGePoint2d& vertex) {
    Corner corner;
    AcGePoint2dArray points;
    if (ending.GetJoinPoints(starting, points)) {
        if (points.length() == 1) {
            corner.kind = Corner::kPoint;
            corner.first = points[0];
        } else {
            const bool swap = SecondIsNearer(vertex, points[0], points[1]);
            corner.kind = Corner::kSharedEnds;
            corner.first = points[swap ? 1 : 0];
            corner.second = points[swap ? 0 : 1];
        }
        return corner;
    }
    // Beside a reflex corner or at a sharp tip the moved edges may cross before the ending
    // edge's start or past the starting edge's end: a straight edge is extended both ways.
    // With an arc, which is taken as its full circle, that gives every crossing of the line
    // and the circle, and the nearer to the old vertex is taken below.
    const AcGeLineSeg2d* endingSegment = ending.GetSegment();
    const AcGeLineSeg2d* startingSegment = starting.GetSegment();
    if (endingSegment != nullptr && startingSegment == nullptr) {
        CVQGeoOpr::Instance()->IntersectAll(starting.GetArc(), endingSegment, points);
    } else if (endingSegment == nullptr && startingSegment != nullptr) {
        CVQGeoOpr::Instance()->IntersectAll(ending.GetArc(), startingSegment, points);
    } else {
        ending.IntersectExtend(starting, endingSegment != nullptr ? kBothWays : kBeyondEnd,
                               startingSegment != nullptr ? kBothWays : kBeyondStart, points);
    }
    if (points.isEmpty()) {
        if (IsStraight(ending) && IsStraight(starting)) {
            corner.kind = Corner::kConnector;
            corner.first = ending.GetEndPoint();
            corner.second = starting.GetStartPoint();
        }
        return corner;
    }
    corner.kind = Corner::kPoint;
    // Of two crossings the one nearer the old vertex, the first when both are as near.
    corner.first = points.length() == 2 && SecondIsNearer(vertex, points[0], points[1]) ? points[1]
                                                                                        : points[0];
    return corner;
}

// Edge i of the polyline, from vertex i to vertex i + 1 (vertex 0 after the last), moved by
// distance i.
CVqGeCurve MovedEdge(const AcDbPolyline& polyline, unsigned int i, double distance) {
    const unsigned int next = i + 1 < polyline.numVerts() ? i + 1 : 0;
    CVqGeCurve edge(VertexAt(polyline, i), VertexAt(polyline, next), BulgeAt(polyline, i));
    edge.Offset(distance);
    return edge;
}

// The bulge of the part of each edge from point k to point k + 1 (point 0 after the last
// when the points close a ring).
AcGeDoubleArray BulgesBetween(const std::vector<CVqGeCurve>& edges,
                              const AcGePoint2dArray& points) {
    AcGeDoubleArray bulges;
    const int n = static_cast<int>(edges.size());
    for (int k = 0; k < n; ++k) {
        double bulge = 0.0;
        edges[k].GetSubBulge(points[k], points[(k + 1) % points.length()], bulge);
        bulges.append(bulge);
    }
    return bulges;
}

}  // namespace

int CVQGeoOpr::FindPtOnPoly(const AcDbPolyline& polyline, const AcGePoint2d& point) {
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        if (vqcommon::Compare(VertexAt(polyline, i), point)) return static_cast<int>(i);
    }
    return -1;
}

int CVQGeoOpr::MovePoly(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                        AcDbPolyline& output) {
    // The clean-up removes the distances of the edges it drops along with their vertices,
    // so each remaining edge keeps its own distance even where vertices repeat.
    AcDbPolyline cleaned;
    AcGeDoubleArray kept = distances;
    if (!VqPoly::AssignPoly(polyline, cleaned) ||
        !VqPoly::RemoveVertexNotNeedWithWidth(cleaned, kept)) {
        return 0;
    }
    return polyline.isClosed() ? MovePoly_Close(cleaned, kept, output)
                               : MovePoly_NotClose(cleaned, kept, output);
}

int CVQGeoOpr::MovePoly_Spec(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                             AcDbPolyline& output) {
    AcGeVector3d normal;
    if (!VqPoly::GetPolyDirc(polyline, normal)) return 0;
    if (vqcommon::Compare(normal, -AcGeVector3d::kZAxis))
        return MovePoly(polyline, distances, output);
    if (!vqcommon::Compare(normal, AcGeVector3d::kZAxis)) return 0;
    AcGeDoubleArray negated;
    for (int i = 0; i < distances.length(); ++i) negated.append(-distances[i]);
    return MovePoly(polyline, negated, output);
}

int CVQGeoOpr::MoveSimplePoly(const AcDbPolyline& polyline, double distance, AcDbPolyline& output) {
    const int vertices = static_cast<int>(polyline.numVerts());
    if (vertices < 2) return 0;
    const int edges = polyline.isClosed() ? vertices : vertices - 1;
    AcGeDoubleArray distances(edges);
    for (int i = 0; i < edges; ++i) distances.append(distance);
    return MovePoly(polyline, distances, output);
}

int CVQGeoOpr::MoveSimplePoly_Spec(const AcDbPolyline& polyline, double distance,
                                   AcDbPolyline& output) {
    return MoveSimplePoly(polyline, IsConterClock(&polyline) ? -distance : distance, output);
}

int CVQGeoOpr::MovePoly_Close(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                              AcDbPolyline& output) {
    const int n = static_cast<int>(polyline.numVerts());
    if (!polyline.isClosed() || n < 2 || distances.length() != n) return 0;
    std::vector<CVqGeCurve> moved;
    moved.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        moved.push_back(MovedEdge(polyline, static_cast<unsigned int>(i), distances[i]));
        if (!IsEdge(moved.back())) return 0;
    }

    // corners[k] is where edge k of `joined` ends and edge k + 1 starts.
    std::vector<CVqGeCurve> joined;
    joined.reserve(static_cast<size_t>(n));
    AcGePoint2dArray corners(n);
    bool wholeRing = false;
    for (int i = 0; i < n && !wholeRing; ++i) {
        const int next = (i + 1) % n;
        const Corner corner = FindCorner(moved[i], moved[next], VertexAt(polyline, next));
        joined.push_back(moved[i]);
        switch (corner.kind) {
            case Corner::kNone:
                return 0;
            case Corner::kPoint:
                corners.append(corner.first);
                break;
            case Corner::kConnector:
                joined.emplace_back(corner.first, corner.second, 0.0);
                corners.append(corner.first);
                corners.append(corner.second);
                break;
            case Corner::kSharedEnds:
                // Only the two edges of a two-edge ring may share both ends: they are the
                // whole ring. Elsewhere the ring doubles back on itself there and the other
                // corners are unknown.
                if (n != 2) return 0;
                joined.push_back(moved[next]);
                corners.append(corner.first);
                corners.append(corner.second);
                wholeRing = true;
                break;
        }
    }

    // Point k is where edge k starts: the last corner, then the others in order.
    AcGePoint2dArray points(corners.length());
    points.append(corners.last());
    for (int k = 0; k + 1 < corners.length(); ++k) points.append(corners[k]);
    return VqPoly::AssignPoly(points, BulgesBetween(joined, points), output);
}

int CVQGeoOpr::MovePoly_NotClose(const AcDbPolyline& polyline, const AcGeDoubleArray& distances,
                                 AcDbPolyline& output) {
    const int n = static_cast<int>(polyline.numVerts());
    if (n < 2 || n != distances.length() + 1) return 0;
    std::vector<CVqGeCurve> moved;
    moved.reserve(static_cast<size_t>(n - 1));
    for (int i = 0; i + 1 < n; ++i) {
        const auto index = static_cast<unsigned int>(i);
        if (VertexAt(polyline, index).distanceTo(VertexAt(polyline, index + 1)) <=
            kShortestOpenEdge) {
            return 0;
        }
        moved.push_back(MovedEdge(polyline, index, distances[i]));
        if (!IsEdge(moved.back())) return 0;
    }

    // The ends are the polyline's end vertices dropped onto the moved end edges.
    AcGePoint2d first;
    AcGePoint2d last;
    moved.front().GetClosestPoint(VertexAt(polyline, 0), first);
    moved.back().GetClosestPoint(VertexAt(polyline, static_cast<unsigned int>(n - 1)), last);

    std::vector<CVqGeCurve> joined;
    joined.reserve(moved.size());
    AcGePoint2dArray points(n);
    points.append(first);
    for (size_t i = 0; i + 1 < moved.size(); ++i) {
        const Corner corner = FindCorner(moved[i], moved[i + 1],
                                         VertexAt(polyline, static_cast<unsigned int>(i + 1)));
        joined.push_back(moved[i]);
        switch (corner.kind) {
            case Corner::kNone:
            case Corner::kSharedEnds:
                return 0;
            case Corner::kPoint:
                points.append(corner.first);
                break;
            case Corner::kConnector:
                joined.emplace_back(corner.first, corner.second, 0.0);
                points.append(corner.first);
                points.append(corner.second);
                break;
        }
    }
    joined.push_back(moved.back());
    points.append(last);
    return VqPoly::AssignPoly(points, BulgesBetween(joined, points), output);
}
