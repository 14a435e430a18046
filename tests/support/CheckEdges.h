#pragma once
// The line and arc edges of the offset checker, with their own exact geometry: distances of
// points and of edges, and the crossings of two edges. Points are taken about a local origin
// so that site coordinates keep their precision.

#include <cmath>
#include <vector>

#include "tests/support/PolyVertex.h"

namespace vqtest {

struct CheckPoint {
    double x = 0.0;
    double y = 0.0;
};

inline CheckPoint operator+(const CheckPoint& p, const CheckPoint& q) {
    return {p.x + q.x, p.y + q.y};
}
inline CheckPoint operator-(const CheckPoint& p, const CheckPoint& q) {
    return {p.x - q.x, p.y - q.y};
}
inline CheckPoint operator*(const CheckPoint& p, double s) { return {p.x * s, p.y * s}; }
inline double Dot(const CheckPoint& p, const CheckPoint& q) { return p.x * q.x + p.y * q.y; }
inline double Cross(const CheckPoint& p, const CheckPoint& q) { return p.x * q.y - p.y * q.x; }
inline double Length(const CheckPoint& p) { return std::hypot(p.x, p.y); }
inline CheckPoint Unit(const CheckPoint& p) {
    const double length = Length(p);
    return length > 0.0 ? p * (1.0 / length) : CheckPoint{};
}
// The vector turned a quarter counter-clockwise.
inline CheckPoint LeftNormal(const CheckPoint& p) { return {-p.y, p.x}; }

struct CheckEdge {
    CheckPoint a;  // start
    CheckPoint b;  // end
    double bulge = 0.0;
    // Arcs only: centre, radius, the angle of the start seen from the centre and the signed
    // sweep (positive counter-clockwise).
    CheckPoint centre;
    double radius = 0.0;
    double startAngle = 0.0;
    double sweep = 0.0;

    bool isArc() const { return bulge != 0.0; }
    double chord() const;
    CheckPoint middle() const;
    // Unit tangent at the start and at the end, in the direction of travel.
    CheckPoint startTangent() const;
    CheckPoint endTangent() const;
};

// Edge `i` of an outline (to vertex 0 after the last on a ring), about `origin`.
CheckEdge EdgeOf(const std::vector<PolyVertex>& vertices, size_t i, const CheckPoint& origin);

// The number of edges of an outline of `count` vertices.
size_t EdgeCount(size_t count, bool closed);

double Distance(const CheckPoint& p, const CheckPoint& q);

// The point of the arc's circle in the direction of `p` from its centre lies on the arc.
bool WithinSweep(const CheckEdge& arc, const CheckPoint& p);

// Distance from a point to an edge.
double Distance(const CheckPoint& p, const CheckEdge& e);

// The points where two edges cross or touch (within `tol`), possibly repeated; an overlap of
// two collinear segments or two arcs of one circle gives the ends of the overlap.
std::vector<CheckPoint> Crossings(const CheckEdge& e, const CheckEdge& f, double tol);

// The smallest distance between two edges (0 where they cross).
double Distance(const CheckEdge& e, const CheckEdge& f, double tol);

// The angle that the edge sweeps as seen from `p`, signed: the angle of its chord, and a
// full turn more when `p` lies between the chord and the arc. Summed over a ring and divided
// by 2π it gives the ring's winding number about `p`.
double AngleSeenFrom(const CheckEdge& e, const CheckPoint& p);

}  // namespace vqtest
