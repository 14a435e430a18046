#pragma once
// Per-edge geometry of bulge edges (PlanarRegions.h): where a point lies along an edge,
// pieces of an edge, tangents, and each edge's share of a loop's area and winding number.

#include <vector>

#include "host/ed/PlanarRegions.h"

namespace vqed {

bool IsArcEdge(const BulgeEdge& edge);
// The included angle, signed as the bulge.
double EdgeSweep(const BulgeEdge& edge);
AcGePoint2d ArcCentre(const BulgeEdge& edge);
double ArcRadius(const BulgeEdge& edge);

// How far along the edge the point lies, from 0 at the start to 1 at the end (the
// fraction of the length); the point is taken to be on the edge.
double FractionAlong(const BulgeEdge& edge, const AcGePoint2d& point);
// The point at a fraction of the length.
AcGePoint2d PointAlong(const BulgeEdge& edge, double fraction);
// The bulge of the piece between two fractions.
double PieceBulge(const BulgeEdge& edge, double fromFraction, double toFraction);

// The direction of travel at the start, as an angle in [0, 2π), and the curvature there
// (positive when the edge turns left).
double StartTangentAngle(const BulgeEdge& edge);
double Curvature(const BulgeEdge& edge);

// The edge's share of the signed area of a loop it belongs to.
double AreaShare(const BulgeEdge& edge);
// The angle the edge sweeps as seen from the point; a loop's shares add up to 2π times
// its winding number about the point.
double WindingShare(const BulgeEdge& edge, const AcGePoint2d& point);

// Points where the two edges meet: crossings, and ends of one lying on the other (which
// covers touching and overlapping edges).
void MeetingPoints(const BulgeEdge& a, const BulgeEdge& b, std::vector<AcGePoint2d>& points);

}  // namespace vqed
