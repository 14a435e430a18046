#include "support/cadbase/EdgeSeparation.h"

#include <algorithm>
#include <cmath>

#include "support/cadbase/VqCommonGeometry.h"

namespace cadbase {
namespace {

// Rounding of a computed point, relative to the size of the numbers it is computed from.
constexpr double kRoundingShare = 1e-14;
// Crossings computed with an error beyond this share of the tolerance are not relied upon.
constexpr double kTrustedErrorShare = 0.125;

struct Vec {
    double x, y;
};

Vec Minus(const AcGePoint2d& a, const AcGePoint2d& b) { return {a.x - b.x, a.y - b.y}; }
double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y; }
double Cross(const Vec& a, const Vec& b) { return a.x * b.y - a.y * b.x; }
double Length(const Vec& v) { return std::sqrt(Dot(v, v)); }

// The circle of an arc edge, and the side of its chord the arc lies on.
struct ArcShape {
    AcGePoint2d centre;
    double radius;
    double chordLength;
    Vec side;  // normal of the chord towards the arc, as long as the chord; for |bulge| <= 1
};

ArcShape ShapeOf(const PlainEdge& e) {
    const Vec chord = Minus(e.end, e.start);
    const double length = Length(chord);
    const double b = e.bulge;
    const double perBulge = 1.0 / b;
    // The centre lies (1 - b²) / 2b half-chords to the left of the chord's middle.
    const double toCentre = 0.25 * (1.0 - b * b) * perBulge;
    const double sign = b > 0.0 ? -1.0 : 1.0;
    return {AcGePoint2d(e.start.x + 0.5 * chord.x - chord.y * toCentre,
                        e.start.y + 0.5 * chord.y + chord.x * toCentre),
            0.25 * length * (1.0 + b * b) * std::fabs(perBulge),
            length,
            {-sign * chord.y, sign * chord.x}};
}

double PointToSegment(const AcGePoint2d& p, const AcGePoint2d& a, const AcGePoint2d& b) {
    const Vec along = Minus(b, a);
    const Vec to = Minus(p, a);
    const double squared = Dot(along, along);
    const double t = squared > 0.0 ? std::clamp(Dot(to, along) / squared, 0.0, 1.0) : 0.0;
    return Length({to.x - t * along.x, to.y - t * along.y});
}

double SegmentToSegment(const PlainEdge& a, const PlainEdge& b) {
    const Vec da = Minus(a.end, a.start);
    const Vec db = Minus(b.end, b.start);
    const double s1 = Cross(da, Minus(b.start, a.start));
    const double s2 = Cross(da, Minus(b.end, a.start));
    const double s3 = Cross(db, Minus(a.start, b.start));
    const double s4 = Cross(db, Minus(a.end, b.start));
    if (((s1 < 0.0 && s2 > 0.0) || (s1 > 0.0 && s2 < 0.0)) &&
        ((s3 < 0.0 && s4 > 0.0) || (s3 > 0.0 && s4 < 0.0)))
        return 0.0;
    return std::min({PointToSegment(a.start, b.start, b.end), PointToSegment(a.end, b.start, b.end),
                     PointToSegment(b.start, a.start, a.end),
                     PointToSegment(b.end, a.start, a.end)});
}

// How far the edge's points may lie from its chord.
double FromChordAtMost(const PlainEdge& e) {
    const double chord = Length(Minus(e.end, e.start));
    const double b = std::fabs(e.bulge);
    // Within a half turn the arc keeps over its chord, at most its sagitta away; beyond, it
    // stays within its diameter of the chord's ends.
    return b <= 1.0 ? 0.5 * b * chord : chord * (1.0 + b * b) / (2.0 * b);
}

// How far a segment is from a circle: outside it, or inside without reaching it.
double SegmentToCircle(const PlainEdge& segment, const ArcShape& circle) {
    const double nearest = PointToSegment(circle.centre, segment.start, segment.end);
    if (nearest > circle.radius) return nearest - circle.radius;
    const double farthest = std::max(Length(Minus(segment.start, circle.centre)),
                                     Length(Minus(segment.end, circle.centre)));
    return std::max(0.0, circle.radius - farthest);
}

double CircleToCircle(const ArcShape& a, const ArcShape& b) {
    const double d = Length(Minus(a.centre, b.centre));
    return std::max({0.0, d - a.radius - b.radius, std::fabs(a.radius - b.radius) - d});
}

// Whether point x lies clearly off the arc: beyond its chord, on the side away from it.
bool OffArc(const PlainEdge& arc, const ArcShape& shape, const AcGePoint2d& x, double margin) {
    return std::fabs(arc.bulge) <= 1.0 &&
           Dot(Minus(x, arc.start), shape.side) < -margin * shape.chordLength;
}

// A line and an arc that join at `joint`; `away` is the line's other end. The line's other
// crossing with the circle lies at `t` of the line from the joint towards `away`, `along`
// from the joint. Worked without roots of the line's length: the bounds taken for the
// crossing's error and for the depth of the cut err towards "not sure".
bool LineArcOnlyAtJoint(const AcGePoint2d& joint, const AcGePoint2d& away, const PlainEdge& arc,
                        double tol, double scale) {
    const ArcShape shape = ShapeOf(arc);
    const Vec line = Minus(away, joint);
    const double lengthSquared = Dot(line, line);
    const double t = 2.0 * Dot(Minus(shape.centre, joint), line) / lengthSquared;
    const double alongSquared = t * t * lengthSquared;
    // The crossing's rounding grows as the sine of the crossing angle, |along| / 2r, falls;
    // it is relied upon up to a share of the tolerance.
    const double errorTimesSine =
        kRoundingShare * (1.0 + scale + shape.radius) * 2.0 * shape.radius;
    const double trusted = kTrustedErrorShare * tol;
    if (!(errorTimesSine * errorTimesSine <= trusted * trusted * alongSquared)) return false;
    // The line cuts the circle clearly, not as a tangent: r minus the centre's distance from
    // the line, along² / 4 (r + that distance), is at least along² / 8r.
    if (!(alongSquared > 8.0 * shape.radius * (2.0 * tol + trusted))) return false;
    const double margin = 4.0 * tol + trusted;
    const double beyond = t < 0.0 ? -t : t - 1.0;
    if (beyond > 0.0 && beyond * beyond * lengthSquared > margin * margin) return true;
    const AcGePoint2d other(joint.x + t * line.x, joint.y + t * line.y);
    return OffArc(arc, shape, other, margin);
}

// Two arcs that join at `joint`: their circles cross there and at its mirror image over
// the line of their centres.
bool ArcsOnlyAtJoint(const AcGePoint2d& joint, const PlainEdge& a, const PlainEdge& b, double tol,
                     double scale) {
    const ArcShape sa = ShapeOf(a);
    const ArcShape sb = ShapeOf(b);
    const Vec centres = Minus(sb.centre, sa.centre);
    const double d = Length(centres);
    const Vec normal{-centres.y / d, centres.x / d};
    const double height = Dot(Minus(joint, sa.centre), normal);
    const double crossingSine = d * std::fabs(height) / (sa.radius * sb.radius);
    const double error = kRoundingShare * (1.0 + scale + sa.radius + sb.radius) *
                         (1.0 + (sa.radius + sb.radius) / d) / crossingSine;
    if (!(error <= kTrustedErrorShare * tol)) return false;
    const double clear = 4.0 * tol + error;
    if (!(d > clear && d < sa.radius + sb.radius - clear &&
          d > std::fabs(sa.radius - sb.radius) + clear))
        return false;
    const AcGePoint2d other(joint.x - 2.0 * height * normal.x, joint.y - 2.0 * height * normal.y);
    const double margin = 4.0 * tol + error;
    return OffArc(a, sa, other, margin) || OffArc(b, sb, other, margin);
}

}  // namespace

double DistanceAtLeast(const PlainEdge& a, const PlainEdge& b) {
    double bound = SegmentToSegment(a, b) - FromChordAtMost(a) - FromChordAtMost(b);
    const bool arcA = !IsStraight(a);
    const bool arcB = !IsStraight(b);
    if (arcA && arcB) {
        bound = std::max(bound, CircleToCircle(ShapeOf(a), ShapeOf(b)));
    } else if (arcA) {
        bound = std::max(bound, SegmentToCircle(b, ShapeOf(a)));
    } else if (arcB) {
        bound = std::max(bound, SegmentToCircle(a, ShapeOf(b)));
    }
    return bound;
}

bool CurvesMeetOnlyAtJoint(const PlainEdge& from, const PlainEdge& to, double tol, double scale) {
    const AcGePoint2d& joint = from.end;
    if (IsStraight(from)) return LineArcOnlyAtJoint(joint, from.start, to, tol, scale);
    if (IsStraight(to)) return LineArcOnlyAtJoint(joint, to.end, from, tol, scale);
    return ArcsOnlyAtJoint(joint, from, to, tol, scale);
}

}  // namespace cadbase
