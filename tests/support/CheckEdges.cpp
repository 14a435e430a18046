#include "tests/support/CheckEdges.h"

#include <algorithm>
#include <cmath>

namespace vqtest {
namespace {

constexpr double kTwoPi = 6.283185307179586476925;

double SegmentDistance(const CheckPoint& p, const CheckEdge& e) {
    const CheckPoint run = e.b - e.a;
    const double length2 = Dot(run, run);
    const double t = length2 > 0.0 ? std::clamp(Dot(p - e.a, run) / length2, 0.0, 1.0) : 0.0;
    return Distance(p, e.a + run * t);
}

// Keeps the candidate points that lie on both edges within `tol`.
void KeepOnBoth(const std::vector<CheckPoint>& candidates, const CheckEdge& e, const CheckEdge& f,
                double tol, std::vector<CheckPoint>& points) {
    for (const CheckPoint& p : candidates) {
        if (Distance(p, e) <= tol && Distance(p, f) <= tol) points.push_back(p);
    }
}

// Where the line of segment `s` meets the circle of arc `c`.
std::vector<CheckPoint> LineCircle(const CheckEdge& s, const CheckEdge& c, double tol) {
    const CheckPoint u = Unit(s.b - s.a);
    const CheckPoint foot = s.a + u * Dot(c.centre - s.a, u);
    const double h = Distance(foot, c.centre);
    if (h > c.radius + tol) return {};
    const double half = std::sqrt(std::max(0.0, (c.radius - h) * (c.radius + h)));
    return {foot + u * half, foot - u * half};
}

// Where the circles of two arcs meet; none for concentric circles (their overlap, if any,
// ends at end points of the arcs).
std::vector<CheckPoint> CircleCircle(const CheckEdge& e, const CheckEdge& f, double tol) {
    const CheckPoint join = f.centre - e.centre;
    const double d = Length(join);
    if (d <= tol || d > e.radius + f.radius + tol || d < std::fabs(e.radius - f.radius) - tol) {
        return {};
    }
    const double along = (d * d + e.radius * e.radius - f.radius * f.radius) / (2.0 * d);
    const double half = std::sqrt(std::max(0.0, e.radius * e.radius - along * along));
    const CheckPoint u = join * (1.0 / d);
    const CheckPoint base = e.centre + u * along;
    return {base + LeftNormal(u) * half, base - LeftNormal(u) * half};
}

// The points of `arc` where its normal runs along `direction`, both ways.
std::vector<CheckPoint> ArcPointsFacing(const CheckEdge& arc, const CheckPoint& direction) {
    const CheckPoint u = Unit(direction);
    std::vector<CheckPoint> points;
    // Concentric arcs: the ends of one on the other are as near as any points.
    if (Length(u) == 0.0) return points;
    for (const CheckPoint& p : {arc.centre + u * arc.radius, arc.centre - u * arc.radius}) {
        if (WithinSweep(arc, p)) points.push_back(p);
    }
    return points;
}

}  // namespace

bool WithinSweep(const CheckEdge& arc, const CheckPoint& p) {
    const double angle = std::atan2(p.y - arc.centre.y, p.x - arc.centre.x);
    double turned = arc.sweep > 0.0 ? angle - arc.startAngle : arc.startAngle - angle;
    turned = std::fmod(turned, kTwoPi);
    if (turned < 0.0) turned += kTwoPi;
    return turned <= std::fabs(arc.sweep);
}

double CheckEdge::chord() const { return Distance(a, b); }

CheckPoint CheckEdge::middle() const {
    // The arc's middle lies the sagitta (bulge times half the chord) to the right of the
    // chord's middle for a counter-clockwise arc.
    return (a + b) * 0.5 - LeftNormal(b - a) * (bulge / 2.0);
}

CheckPoint CheckEdge::startTangent() const {
    if (!isArc()) return Unit(b - a);
    const CheckPoint t = Unit(LeftNormal(a - centre));
    return sweep > 0.0 ? t : t * -1.0;
}

CheckPoint CheckEdge::endTangent() const {
    if (!isArc()) return Unit(b - a);
    const CheckPoint t = Unit(LeftNormal(b - centre));
    return sweep > 0.0 ? t : t * -1.0;
}

size_t EdgeCount(size_t count, bool closed) {
    if (count < 2) return 0;
    return closed ? count : count - 1;
}

CheckEdge EdgeOf(const std::vector<PolyVertex>& vertices, size_t i, const CheckPoint& origin) {
    const PolyVertex& from = vertices[i];
    const PolyVertex& to = vertices[(i + 1) % vertices.size()];
    CheckEdge e;
    e.a = {from.x - origin.x, from.y - origin.y};
    e.b = {to.x - origin.x, to.y - origin.y};
    e.bulge = from.bulge;
    if (!e.isArc()) return e;
    // Centre on the chord's perpendicular, (1 − k²) / 4k chord lengths to the left of the
    // chord's middle; radius c (1 + k²) / 4|k|.
    const CheckPoint run = e.b - e.a;
    e.centre = (e.a + e.b) * 0.5 + LeftNormal(run) * ((1.0 - e.bulge * e.bulge) / (4.0 * e.bulge));
    e.radius = e.chord() * (1.0 + e.bulge * e.bulge) / (4.0 * std::fabs(e.bulge));
    e.startAngle = std::atan2(e.a.y - e.centre.y, e.a.x - e.centre.x);
    e.sweep = 4.0 * std::atan(e.bulge);
    return e;
}

double Distance(const CheckPoint& p, const CheckPoint& q) {
    return std::hypot(p.x - q.x, p.y - q.y);
}

double Distance(const CheckPoint& p, const CheckEdge& e) {
    if (!e.isArc()) return SegmentDistance(p, e);
    if (WithinSweep(e, p)) return std::fabs(Distance(p, e.centre) - e.radius);
    return std::min(Distance(p, e.a), Distance(p, e.b));
}

std::vector<CheckPoint> Crossings(const CheckEdge& e, const CheckEdge& f, double tol) {
    std::vector<CheckPoint> candidates;
    if (!e.isArc() && !f.isArc()) {
        const CheckPoint r = e.b - e.a;
        const CheckPoint s = f.b - f.a;
        const double denominator = Cross(r, s);
        if (denominator != 0.0) candidates.push_back(e.a + r * (Cross(f.a - e.a, s) / denominator));
    } else if (!e.isArc()) {
        candidates = LineCircle(e, f, tol);
    } else if (!f.isArc()) {
        candidates = LineCircle(f, e, tol);
    } else {
        candidates = CircleCircle(e, f, tol);
    }
    // End points that touch the other edge: ends of overlaps, and meetings at a shallow
    // angle that the formulas above place a little off.
    for (const CheckPoint& p : {e.a, e.b, f.a, f.b}) candidates.push_back(p);
    std::vector<CheckPoint> points;
    KeepOnBoth(candidates, e, f, tol, points);
    return points;
}

double Distance(const CheckEdge& e, const CheckEdge& f, double tol) {
    if (!Crossings(e, f, tol).empty()) return 0.0;
    double nearest =
        std::min({Distance(e.a, f), Distance(e.b, f), Distance(f.a, e), Distance(f.b, e)});
    // Inside both edges the nearest points lie on a common normal: the foot of an arc's
    // centre on a line, or the line of two centres.
    std::vector<CheckPoint> onE;
    std::vector<CheckPoint> onF;
    if (e.isArc() && f.isArc()) {
        onE = ArcPointsFacing(e, f.centre - e.centre);
        onF = ArcPointsFacing(f, f.centre - e.centre);
    } else if (e.isArc()) {
        onE = ArcPointsFacing(e, LeftNormal(f.b - f.a));
    } else if (f.isArc()) {
        onF = ArcPointsFacing(f, LeftNormal(e.b - e.a));
    }
    for (const CheckPoint& p : onE) nearest = std::min(nearest, Distance(p, f));
    for (const CheckPoint& p : onF) nearest = std::min(nearest, Distance(p, e));
    return nearest;
}

double AngleSeenFrom(const CheckEdge& e, const CheckPoint& p) {
    const CheckPoint a = e.a - p;
    const CheckPoint b = e.b - p;
    double angle = std::atan2(Cross(a, b), Dot(a, b));
    if (!e.isArc()) return angle;
    // The arc bulges to the right of its chord when it runs counter-clockwise.
    const double side = Cross(e.b - e.a, p - e.a);
    const bool arcSide = e.sweep > 0.0 ? side < 0.0 : side > 0.0;
    if (arcSide && Distance(p, e.centre) < e.radius) angle += e.sweep > 0.0 ? kTwoPi : -kTwoPi;
    return angle;
}

}  // namespace vqtest
