/*
 * Reduces each edge to the unbounded line or circle it runs along, intersects those in closed form
 * and picks the crossing closest to an approximate point. The work is planar: z is dropped on the
 * way in and taken back from that point. ExactMeeting ignores where the edges end; OnEdge is the
 * separate test for that.
 */
#include "geometry/MovePolyMeeting.h"

#include <cmath>

#include "geometry/MovePolyTolerances.h"

namespace movepoly {
namespace {

// The unbounded carrier of an edge: a line through `base` along `dir`, or a circle.
struct Carrier {
    bool circle = false;
    AcGePoint2d base;
    AcGeVector2d dir;
    double radius = 0.0;

    // The line case reads a cross product as a distance, which holds because CarrierOf makes dir a
    // unit vector.
    double DistanceTo(const AcGePoint2d& p) const {
        if (circle) return std::fabs(p.distanceTo(base) - radius);
        const AcGeVector2d v = p - base;
        return std::fabs(dir.x * v.y - dir.y * v.x);
    }
};

AcGePoint2d Flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }

Carrier CarrierOf(const CGeBorder& edge) {
    Carrier carrier;
    AcGePoint3d centre;
    if (edge.IsArc() && edge.GetPointCent(centre)) {
        carrier.circle = true;
        carrier.base = Flat(centre);
        carrier.radius = edge.GetPointBegin().distanceTo(centre);
        return carrier;
    }
    carrier.base = Flat(edge.GetPointBegin());
    carrier.dir = (Flat(edge.GetPointEnd()) - carrier.base).normal();
    return carrier;
}

struct Crossings {
    AcGePoint2d points[2];
    int count = 0;
};

// Lines solved in the first line's own frame, so a shallow angle loses no precision to the
// distance of the base points.
Crossings LineLine(const Carrier& a, const Carrier& b) {
    Crossings found;
    const double sine = a.dir.x * b.dir.y - a.dir.y * b.dir.x;
    if (sine == 0.0) return found;
    const AcGeVector2d w = b.base - a.base;
    const double across = a.dir.x * w.y - a.dir.y * w.x;
    // With a at the origin along x and b through (5, 3) along (0.6, 0.8), across is 3 and along is
    // 5 - 3 * 0.6 / 0.8 = 2.75.
    const double along = a.dir.dotProduct(w) - across * a.dir.dotProduct(b.dir) / sine;
    found.points[found.count++] = a.base + a.dir * along;
    return found;
}

Crossings LineCircle(const Carrier& line, const Carrier& circle) {
    Crossings found;
    const AcGeVector2d w = circle.base - line.base;
    const AcGePoint2d foot = line.base + line.dir * line.dir.dotProduct(w);
    const double offAxis = foot.distanceTo(circle.base);
    // Factored rather than squared, to keep digits when the line nearly touches the circle. Radius
    // 5 and offAxis 3 give 2 * 8 = 16, so h is 4; a negative product means a miss.
    const double squared = (circle.radius - offAxis) * (circle.radius + offAxis);
    if (squared < 0.0) return found;
    const double h = std::sqrt(squared);
    found.points[found.count++] = foot - line.dir * h;
    if (h > 0.0) found.points[found.count++] = foot + line.dir * h;
    return found;
}

Crossings CircleCircle(const Carrier& a, const Carrier& b) {
    Crossings found;
    const AcGeVector2d between = b.base - a.base;
    const double d = between.length();
    if (d == 0.0) return found;
    const AcGeVector2d u = between / d;
    // Distance from a's centre to the line through both crossings. Radii 13 and 15 with centres 14
    // apart give 140 / 28 = 5, then h = sqrt(8 * 18) = 12. Circles too far apart, or one inside
    // the other, make the product negative.
    const double along = (a.radius * a.radius - b.radius * b.radius + d * d) / (2.0 * d);
    const double squared = (a.radius - along) * (a.radius + along);
    if (squared < 0.0) return found;
    const double h = std::sqrt(squared);
    const AcGePoint2d middle = a.base + u * along;
    found.points[found.count++] = middle + u.perpVector() * h;
    if (h > 0.0) found.points[found.count++] = middle - u.perpVector() * h;
    return found;
}

Crossings CrossingsOf(const Carrier& a, const Carrier& b) {
    if (!a.circle && !b.circle) return LineLine(a, b);
    if (a.circle && b.circle) return CircleCircle(a, b);
    return a.circle ? LineCircle(b, a) : LineCircle(a, b);
}

}  // namespace

bool ExactMeeting(const CGeBorder& a, const CGeBorder& b, const AcGePoint3d& near, double tol,
                  AcGePoint3d& meeting) {
    if (a.IsNull() || b.IsNull()) return false;
    const Carrier first = CarrierOf(a);
    const Carrier second = CarrierOf(b);
    const AcGePoint2d p = Flat(near);
    const Crossings found = CrossingsOf(first, second);
    int nearest = -1;
    for (int k = 0; k < found.count; ++k)
        if (nearest < 0 || found.points[k].distanceTo(p) < found.points[nearest].distanceTo(p))
            nearest = k;
    if (nearest >= 0 && found.points[nearest].distanceTo(p) <= tol) {
        meeting = AcGePoint3d(found.points[nearest].x, found.points[nearest].y, near.z);
        return true;
    }
    // Rounding can leave touching curves without a crossing, and edges on one shared line or
    // circle have none to compute. On false, meeting is left unwritten.
    if (first.DistanceTo(p) > kJoinTol || second.DistanceTo(p) > kJoinTol) return false;
    meeting = near;
    return true;
}

bool OnEdge(const CGeBorder& edge, const AcGePoint3d& p) {
    const double length = edge.GetLength();
    if (length <= 0.0) return false;
    const double param = edge.GetParamAtExtend(p, 0.5, 1);
    // The tolerance as a fraction of the edge: 5e-10 on an edge 2000 long. The return above keeps
    // a zero length out of the division.
    const double margin = kJoinTol / length;
    return param >= -margin && param <= 1.0 + margin;
}

}  // namespace movepoly
