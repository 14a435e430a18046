/*
 * Works out the geometry of single edges, each given by a start, an end and a bulge that is
 * positive for counter-clockwise arcs. One threshold test separates straight edges from arcs,
 * because the centre and radius formulas divide by a value that shrinks to zero with the bulge.
 * The arc formulas start from the signed sweep, so clockwise arcs need few special cases.
 */
#include "host/ed/BulgeEdgeMath.h"

#include <cmath>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLineSeg2d.h"

namespace vqed {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;
// Bulges below this are straight: the arc would rise less than 10^-12 of its chord.
constexpr double kStraightBulge = 1e-12;

double Cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }
double Dot(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.x + a.y * b.y; }

// The angle from `from` to `to`, counter-clockwise, in [0, 2π).
double TurnBetween(const AcGeVector2d& from, const AcGeVector2d& to) {
    double angle = std::atan2(Cross(from, to), Dot(from, to));
    return angle < 0.0 ? angle + kTwoPi : angle;
}

// Built once, on first use, and shared by the closest-point and intersection calls so that they
// agree on when points coincide.
const AcGeTol& Tolerance() {
    static const AcGeTol tol(kRegionPointTolerance, kGeEqualVectorTolerance);
    return tol;
}

bool OnEdge(const BulgeEdge& edge, const AcGePoint2d& point) {
    if (IsArcEdge(edge)) {
        const AcGeCircArc2d arc(edge.start, edge.end, edge.bulge);
        return arc.closestPointTo(point, Tolerance()).distanceTo(point) <= kRegionPointTolerance;
    }
    const AcGeLineSeg2d segment(edge.start, edge.end);
    return segment.closestPointTo(point, Tolerance()).distanceTo(point) <= kRegionPointTolerance;
}

// The intersection calls report how many of the two points they filled in, and only those are
// taken.
void AddCrossings(int count, const AcGePoint2d& p1, const AcGePoint2d& p2,
                  std::vector<AcGePoint2d>& points) {
    if (count >= 1) points.push_back(p1);
    if (count >= 2) points.push_back(p2);
}

}  // namespace

bool IsArcEdge(const BulgeEdge& edge) { return std::fabs(edge.bulge) > kStraightBulge; }

double EdgeSweep(const BulgeEdge& edge) { return 4.0 * std::atan(edge.bulge); }

// The centre lies on the perpendicular through the middle of the chord. From (1,0) to (0,1) with
// bulge 0.4142 the offset is 0.7071 along (-0.7071,-0.7071), which leads from (0.5,0.5) to (0,0).
// A negative bulge, or a sweep beyond a half turn, flips the sign of the offset and so the side.
// Call it for arc edges only, as a straight edge has a zero tangent here.
AcGePoint2d ArcCentre(const BulgeEdge& edge) {
    const AcGeVector2d chord = edge.end - edge.start;
    const double offset = 0.5 * chord.length() / std::tan(0.5 * EdgeSweep(edge));
    return edge.start + chord * 0.5 + chord.perpVector().normal() * offset;
}

// Half the chord equals the radius times the sine of half the sweep. The absolute value keeps
// clockwise arcs positive, and the edge must be an arc.
double ArcRadius(const BulgeEdge& edge) {
    return 0.5 * (edge.end - edge.start).length() / std::fabs(std::sin(0.5 * EdgeSweep(edge)));
}

double FractionAlong(const BulgeEdge& edge, const AcGePoint2d& point) {
    if (!IsArcEdge(edge)) {
        const AcGeVector2d chord = edge.end - edge.start;
        // Projects the point onto the chord and divides by the squared length, so the edge must
        // not have zero length.
        return Dot(point - edge.start, chord) / Dot(chord, chord);
    }
    const AcGePoint2d centre = ArcCentre(edge);
    const double sweep = EdgeSweep(edge);
    const AcGeVector2d from = edge.start - centre;
    const AcGeVector2d to = point - centre;
    // A clockwise arc swaps the arguments, so the turn is measured in the direction of travel. The
    // turn is never negative: a point a hair before the start of a quarter arc gives nearly 4, not
    // a small negative number.
    const double turned = sweep > 0.0 ? TurnBetween(from, to) : TurnBetween(to, from);
    return turned / std::fabs(sweep);
}

AcGePoint2d PointAlong(const BulgeEdge& edge, double fraction) {
    if (!IsArcEdge(edge)) return edge.start + (edge.end - edge.start) * fraction;
    const AcGePoint2d centre = ArcCentre(edge);
    AcGeVector2d radial = edge.start - centre;
    // The sweep carries its sign, so clockwise arcs turn the radius the other way.
    radial.rotateBy(EdgeSweep(edge) * fraction);
    return centre + radial;
}

double PieceBulge(const BulgeEdge& edge, double fromFraction, double toFraction) {
    if (!IsArcEdge(edge)) return 0.0;
    // The piece has its share of the sweep, turned back into a bulge: the first half of a half
    // circle gives tan(22.5°), about 0.4142. Swapped fractions negate the result, which fits the
    // piece run backwards.
    return std::tan(0.25 * EdgeSweep(edge) * (toFraction - fromFraction));
}

double StartTangentAngle(const BulgeEdge& edge) {
    AcGeVector2d direction = edge.end - edge.start;
    // The tangent at the start differs from the chord by half the sweep. A counter-clockwise half
    // circle from (1,0) to (-1,0) has its chord at 180 degrees and sets off at 90.
    if (IsArcEdge(edge)) direction.rotateBy(-0.5 * EdgeSweep(edge));
    double angle = std::atan2(direction.y, direction.x);
    if (angle < 0.0) angle += kTwoPi;
    // Directions just below a full turn are the direction of angle 0.
    return angle >= kTwoPi - 1e-12 ? 0.0 : angle;
}

double Curvature(const BulgeEdge& edge) {
    if (!IsArcEdge(edge)) return 0.0;
    return (edge.bulge > 0.0 ? 1.0 : -1.0) / ArcRadius(edge);
}

double AreaShare(const BulgeEdge& edge) {
    // The signed triangle between the origin and the chord; over a closed loop the choice of
    // origin cancels out.
    double share = 0.5 * Cross(edge.start.asVector(), edge.end.asVector());
    if (IsArcEdge(edge)) {
        const double sweep = EdgeSweep(edge);
        const double radius = ArcRadius(edge);
        // Adds the sliver between chord and arc, negative for clockwise arcs. A half circle of
        // radius 1 adds π/2.
        share += 0.5 * radius * radius * (sweep - std::sin(sweep));
    }
    return share;
}

double WindingShare(const BulgeEdge& edge, const AcGePoint2d& point) {
    const AcGeVector2d from = edge.start - point;
    const AcGeVector2d to = edge.end - point;
    // The angle of the chord alone, between -π and π.
    double share = std::atan2(Cross(from, to), Dot(from, to));
    if (IsArcEdge(edge)) {
        // Between the chord and the arc the arc sweeps a full turn more than the chord.
        const bool insideCircle = ArcCentre(edge).distanceTo(point) < ArcRadius(edge);
        // Negative means right of the chord, the side to which a counter-clockwise arc swells. For
        // the half circle from (1,0) to (-1,0) and the point (0,0.5) the chord gives about -126.9
        // degrees, and the added turn makes it 233.1.
        const double side = Cross(edge.end - edge.start, point - edge.start);
        const bool bulgeSide = edge.bulge > 0.0 ? side < 0.0 : side > 0.0;
        if (insideCircle && bulgeSide) share += edge.bulge > 0.0 ? kTwoPi : -kTwoPi;
    }
    return share;
}

void MeetingPoints(const BulgeEdge& a, const BulgeEdge& b, std::vector<AcGePoint2d>& points) {
    AcGePoint2d p1;
    AcGePoint2d p2;
    int count = 0;
    if (IsArcEdge(a) && IsArcEdge(b)) {
        const AcGeCircArc2d arcA(a.start, a.end, a.bulge);
        const AcGeCircArc2d arcB(b.start, b.end, b.bulge);
        if (arcA.intersectWith(arcB, count, p1, p2, Tolerance()))
            AddCrossings(count, p1, p2, points);
    } else if (IsArcEdge(a) || IsArcEdge(b)) {
        const BulgeEdge& arcEdge = IsArcEdge(a) ? a : b;
        const BulgeEdge& lineEdge = IsArcEdge(a) ? b : a;
        const AcGeCircArc2d arc(arcEdge.start, arcEdge.end, arcEdge.bulge);
        const AcGeLineSeg2d segment(lineEdge.start, lineEdge.end);
        if (arc.intersectWith(segment, count, p1, p2, Tolerance()))
            AddCrossings(count, p1, p2, points);
    } else {
        const AcGeLineSeg2d segmentA(a.start, a.end);
        const AcGeLineSeg2d segmentB(b.start, b.end);
        if (segmentA.intersectWith(segmentB, p1, Tolerance())) points.push_back(p1);
    }
    // Parallel overlapping segments have no single crossing, so the ends are tested as well. A
    // crossing at an end can therefore be appended more than once, and callers must cope with
    // duplicates.
    for (const AcGePoint2d& end : {b.start, b.end}) {
        if (OnEdge(a, end)) points.push_back(end);
    }
    for (const AcGePoint2d& end : {a.start, a.end}) {
        if (OnEdge(b, end)) points.push_back(end);
    }
}

}  // namespace vqed
