/*
 * Represents a circle or arc by centre, radius, reference vector, start angle, sweep and
 * direction. The stored span runs counter-clockwise from m_refVec even for a clockwise arc;
 * evalPoint and paramOf mirror the parameter so that callers still travel from the true start to
 * the true end. Input to the bulge and three-point forms that defines no arc ends in
 * makeDegenerate, whose zero radius isDegenerate recognises. The intersections work out candidate
 * points on the full circles and pass them to gemath::keepCommonPoint with both curves, then
 * report whether any were kept.
 */
#include "host/ge/AcGeCircArc2d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeLine2d.h"
#include "host/ge/GeMath.h"

namespace {

double cross(const AcGeVector2d& a, const AcGeVector2d& b) { return a.x * b.y - a.y * b.x; }

bool isFinitePoint(const AcGePoint2d& p) { return gemath::isFinite(p.x, p.y); }

// The sweep from `startAng` to `endAng`, brought into (0, 2π]; 0 when they are equal.
double sweepBetween(double startAng, double endAng) {
    const double span = endAng - startAng;
    if (!std::isfinite(span) || span == 0.0) return 0.0;
    // Returned untouched, so a full circle given as 0 to kTwoPi keeps exactly that sweep, which
    // isClosed compares against.
    if (span > 0.0 && span <= gemath::kTwoPi) return span;
    // An end angle below the start wraps round: from 3π/2 to π/2 the span is -π and the sweep
    // becomes π.
    const double reduced = gemath::normalizedAngle(span);
    // A nonzero span that reduces to zero is a number of whole turns, such as 4π, and means a full
    // circle rather than an empty arc.
    return reduced == 0.0 ? gemath::kTwoPi : reduced;
}

// The height over side a of the triangle with sides a, b and c, from its area by Kahan's
// form of Heron's formula: accurate to a few roundings also for very thin triangles, where
// r² − x² loses every digit (a small circle crossing a large one).
double triangleHeight(double a, double b, double c) {
    double s[] = {a, b, c};
    // The formula needs the sides in descending order, and its parentheses must stay as they are:
    // regrouping the terms brings back the loss of digits.
    std::sort(s, s + 3, [](double l, double r) { return l > r; });
    const double product = (s[0] + (s[1] + s[2])) * (s[2] - (s[0] - s[1])) *
                           (s[2] + (s[0] - s[1])) * (s[0] + (s[1] - s[2]));
    // Rounding can push the product just below zero for a flat triangle, and fmax keeps the root
    // real. For a = 5, b = 4, c = 3 the product is 12 · 2 · 4 · 6 = 576, its root 24 and the
    // height 0.5 · 24 / 5 = 2.4.
    return 0.5 * std::sqrt(std::fmax(0.0, product)) / a;
}

}  // namespace

AcGeCircArc2d::AcGeCircArc2d() { set(AcGePoint2d::kOrigin, 1.0); }

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& centre, double radius) { set(centre, radius); }

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& centre, double radius, double startAng,
                             double endAng, const AcGeVector2d& refVec, bool isClockWise) {
    set(centre, radius, startAng, endAng, refVec, isClockWise);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
    set(start, end, bulge);
}

AcGeCircArc2d::AcGeCircArc2d(const AcGePoint2d& p1, const AcGePoint2d& p2, const AcGePoint2d& p3) {
    set(p1, p2, p3);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& centre, double radius) {
    return set(centre, radius, 0.0, gemath::kTwoPi);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& centre, double radius, double startAng,
                                  double endAng, const AcGeVector2d& refVec, bool isClockWise) {
    m_centre = centre;
    // The radius is stored unchecked; a zero, negative or NaN value shows up later through
    // isDegenerate.
    m_radius = radius;
    setRefVec(refVec);
    m_clockwise = isClockWise;
    return setAngles(startAng, endAng);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
    const double chord = start.distanceTo(end);
    // A zero bulge is a straight segment, which has no centre and would divide by zero below. The
    // negated chord test refuses NaN as well as points that coincide within the global tolerance.
    if (!isFinitePoint(start) || !isFinitePoint(end) || !std::isfinite(bulge) || bulge == 0.0 ||
        !(chord > AcGeContext::gTol.equalPoint())) {
        makeDegenerate(start);
        return *this;
    }
    // The centre lies on the chord's perpendicular bisector, (1 − b²) / 2b half-chords to
    // the left of the chord (to the right for a negative bulge).
    const AcGeVector2d left = (end - start).perpVector() / chord;
    const AcGePoint2d middle = start + (end - start) * 0.5;
    // From (0, 0) to (2, 0) with bulge 0.5 the centre is 1 · 0.75 / 1 = 0.75 to the left of the
    // middle, at (1, 0.75), and the radius is 1 · 1.25 / 1 = 1.25.
    m_centre = middle + left * (0.5 * chord * (1.0 - bulge * bulge) / (2.0 * bulge));
    m_radius = 0.5 * chord * (1.0 + bulge * bulge) / (2.0 * std::fabs(bulge));
    m_refVec = AcGeVector2d::kXAxis;
    m_clockwise = bulge < 0.0;
    // A bulge is the tangent of a quarter of the arc's angle, so bulge 1 gives 4 · π/4 = π, a half
    // circle.
    m_sweep = 4.0 * std::atan(std::fabs(bulge));
    // A clockwise arc is stored from its end point, because the sweep is counted
    // counter-clockwise.
    m_startAng = angleOf((m_clockwise ? end : start) - m_centre);
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2,
                                  const AcGePoint2d& p3) {
    AcGe::ErrorCondition unused;
    return set(p1, p2, p3, unused);
}

AcGeCircArc2d& AcGeCircArc2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2,
                                  const AcGePoint2d& p3, AcGe::ErrorCondition& error) {
    // Set to failure up front, so that the early returns report it; only the last step changes it
    // to kOk.
    error = AcGe::kDegenerateGeometry;
    const AcGeVector2d a = p2 - p1;
    const AcGeVector2d b = p3 - p1;
    if (!isFinitePoint(p1) || !isFinitePoint(p2) || !isFinitePoint(p3) || p1.isEqualTo(p2) ||
        p2.isEqualTo(p3) || p1.isEqualTo(p3) || a.isParallelTo(b)) {
        makeDegenerate(p1);
        return *this;
    }
    // The centre c = p1 + o with 2·a·o = |a|² and 2·b·o = |b|².
    const double det = cross(a, b);
    // Cramer's rule solves the two equations. For p1 (0, 0), p2 (2, 0), p3 (0, 2): det = 4, ha =
    // hb = 2, so o = (1, 1) and the radius is √2.
    const double ha = 0.5 * a.lengthSqrd();
    const double hb = 0.5 * b.lengthSqrd();
    const AcGeVector2d o((ha * b.y - a.y * hb) / det, (a.x * hb - b.x * ha) / det);
    m_centre = p1 + o;
    m_radius = o.length();
    m_refVec = AcGeVector2d::kXAxis;
    // det is positive when p1, p2, p3 turn counter-clockwise. When it is negative the outer points
    // swap roles, so that the sweep from `first` to `last` still passes through p2.
    m_clockwise = det < 0.0;
    const AcGePoint2d& first = m_clockwise ? p3 : p1;
    const AcGePoint2d& last = m_clockwise ? p1 : p3;
    m_startAng = angleOf(first - m_centre);
    m_sweep = sweepBetween(m_startAng, angleOf(last - m_centre));
    // Points that are almost collinear can pass the first test and still give a centre that is not
    // finite, or ends whose angles round to the same value.
    if (isDegenerate() || m_sweep == 0.0) {
        makeDegenerate(p1);
        return *this;
    }
    error = AcGe::kOk;
    return *this;
}

bool AcGeCircArc2d::isClosed() const { return m_sweep >= gemath::kTwoPi; }

bool AcGeCircArc2d::isDegenerate() const {
    // The negated comparison also catches a NaN radius. A zero sweep alone does not make an arc
    // degenerate.
    return !(m_radius > 0.0) || !std::isfinite(m_radius) || !isFinitePoint(m_centre) ||
           !std::isfinite(m_startAng);
}

AcGePoint2d AcGeCircArc2d::startPoint() const { return evalPoint(startAng()); }

AcGePoint2d AcGeCircArc2d::endPoint() const { return evalPoint(endAng()); }

AcGeCircArc2d& AcGeCircArc2d::setCenter(const AcGePoint2d& centre) {
    m_centre = centre;
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setRadius(double radius) {
    m_radius = radius;
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setAngles(double startAng, double endAng) {
    m_startAng = startAng;
    m_sweep = sweepBetween(startAng, endAng);
    return *this;
}

AcGeCircArc2d& AcGeCircArc2d::setRefVec(const AcGeVector2d& refVec) {
    const AcGeVector2d unit = refVec.normal();
    // A vector that cannot be brought to unit length is replaced by the x axis, since pointAtAngle
    // relies on a unit m_refVec to keep points at the radius.
    m_refVec = unit.isUnitLength() ? unit : AcGeVector2d::kXAxis;
    return *this;
}

void AcGeCircArc2d::makeDegenerate(const AcGePoint2d& at) {
    m_centre = at;
    m_radius = 0.0;
    m_refVec = AcGeVector2d::kXAxis;
    m_startAng = 0.0;
    m_sweep = 0.0;
    m_clockwise = false;
}

AcGePoint2d AcGeCircArc2d::pointAtAngle(double angle) const {
    const AcGeVector2d radial =
        m_refVec * std::cos(angle) + m_refVec.perpVector() * std::sin(angle);
    return m_centre + radial * m_radius;
}

double AcGeCircArc2d::angleOf(const AcGeVector2d& v) const {
    // The cross and dot products are the sine and cosine of the angle, both scaled by the length
    // of v, so v need not be a unit vector.
    return gemath::normalizedAngle(std::atan2(cross(m_refVec, v), m_refVec.dotProduct(v)));
}

bool AcGeCircArc2d::coversDirection(const AcGeVector2d& v) const {
    // Measuring from the start angle handles arcs that cross angle zero: with start 3π/2 and sweep
    // π, direction 0 lies π/2 along and is covered.
    return gemath::normalizedAngle(angleOf(v) - m_startAng) <= m_sweep || isClosed();
}

AcGePoint2d AcGeCircArc2d::evalPoint(double param) const {
    // The mirroring swaps the ends: with m_startAng 0 and endAng() π/2, a clockwise arc has
    // parameter 0 at angle π/2 and parameter π/2 at angle 0.
    return pointAtAngle(m_clockwise ? m_startAng + endAng() - param : param);
}

void AcGeCircArc2d::getInterval(double& startParam, double& endParam) const {
    startParam = startAng();
    endParam = endAng();
}

AcGePoint2d AcGeCircArc2d::closestPointTo(const AcGePoint2d& point, const AcGeTol& tol) const {
    if (isDegenerate()) return m_centre;
    const AcGeVector2d v = point - m_centre;
    const double distance = v.length();
    // The centre has no direction, and a direction outside the sweep meets no arc; both fall
    // through to the end points, where the start wins a tie.
    if (distance > 0.0 && std::isfinite(distance) && coversDirection(v))
        return m_centre + v * (m_radius / distance);
    const AcGePoint2d start = startPoint();
    const AcGePoint2d end = endPoint();
    return point.distanceTo(end) < point.distanceTo(start) ? end : start;
}

double AcGeCircArc2d::paramOf(const AcGePoint2d& point, const AcGeTol& tol) const {
    if (isDegenerate()) return m_startAng;
    // The point is first brought onto the arc, so any point gets the parameter of its closest
    // place there.
    double along =
        gemath::normalizedAngle(angleOf(closestPointTo(point, tol) - m_centre) - m_startAng);
    // An end point may fall just outside the sweep by rounding: take the nearer end.
    if (along > m_sweep) along = along - m_sweep < gemath::kTwoPi - along ? m_sweep : 0.0;
    const double param = m_startAng + along;
    // Mirroring twice changes nothing, so this undoes what evalPoint does for a clockwise arc.
    return m_clockwise ? m_startAng + endAng() - param : param;
}

bool AcGeCircArc2d::intersectWith(const AcGeLinearEnt2d& line, int& n, AcGePoint2d& p1,
                                  AcGePoint2d& p2, const AcGeTol& tol) const {
    n = 0;
    if (isDegenerate() || line.isDegenerate(tol)) return false;
    const AcGeVector2d u = line.direction();
    const AcGePoint2d base = line.pointOnLine();
    const AcGePoint2d foot = base + u * (m_centre - base).dotProduct(u);
    const double offset = foot.distanceTo(m_centre);
    // A near touch counts as one contact at the foot of the perpendicular, instead of two almost
    // equal points or none.
    if (std::fabs(offset - m_radius) <= tol.equalPoint()) {
        gemath::keepCommonPoint(foot, *this, line, tol, reach(), n, p1, p2);
    } else if (offset < m_radius) {
        // Half the chord by Pythagoras, with r² − offset² as a product to keep its digits near
        // tangency: radius 5 and offset 3 give √(2 · 8) = 4.
        const double half = std::sqrt((m_radius - offset) * (m_radius + offset));
        gemath::keepCommonPoint(foot - u * half, *this, line, tol, reach(), n, p1, p2);
        gemath::keepCommonPoint(foot + u * half, *this, line, tol, reach(), n, p1, p2);
    }
    return n > 0;
}

bool AcGeCircArc2d::intersectWith(const AcGeCircArc2d& arc, int& n, AcGePoint2d& p1,
                                  AcGePoint2d& p2, const AcGeTol& tol) const {
    n = 0;
    if (isDegenerate() || arc.isDegenerate()) return false;
    const double d = m_centre.distanceTo(arc.m_centre);
    if (d <= tol.equalPoint()) return false;  // concentric or coincident
    const AcGeVector2d u = (arc.m_centre - m_centre) / d;
    const double r1 = m_radius;
    const double r2 = arc.m_radius;
    if (std::fabs(d - (r1 + r2)) <= tol.equalPoint()) {
        // Touching from outside: halfway between the two circles' nearest points.
        const AcGePoint2d a = m_centre + u * r1;
        const AcGePoint2d b = arc.m_centre - u * r2;
        gemath::keepCommonPoint(a + (b - a) * 0.5, *this, arc, tol, std::max(reach(), arc.reach()),
                                n, p1, p2);
    } else if (std::fabs(d - std::fabs(r1 - r2)) <= tol.equalPoint()) {
        // Touching from inside, on the far side of the smaller circle.
        const double side = r1 >= r2 ? 1.0 : -1.0;
        // `side` points away from the larger circle's centre. With r1 = 5, r2 = 2 and d = 3, both
        // a and b lie 5 along u from this centre; with the radii swapped, both lie 2 behind it.
        const AcGePoint2d a = m_centre + u * (side * r1);
        const AcGePoint2d b = arc.m_centre + u * (side * r2);
        gemath::keepCommonPoint(a + (b - a) * 0.5, *this, arc, tol, std::max(reach(), arc.reach()),
                                n, p1, p2);
    } else if (d < r1 + r2 && d > std::fabs(r1 - r2)) {
        // From this centre along u to the chord between the crossings; r1² − r2² is taken
        // as a product so that it keeps its digits when the radii are close.
        const double along = 0.5 * (d + (r1 - r2) * (r1 + r2) / d);
        // The centres and a crossing form a triangle with sides d, r1 and r2, whose height over d
        // is half the common chord. For r1 = 4, r2 = 3, d = 5, `along` is 0.5 · (5 + 7/5) = 3.2
        // and `half` is 2.4.
        const double half = triangleHeight(d, r1, r2);
        const AcGePoint2d base = m_centre + u * along;
        gemath::keepCommonPoint(base + u.perpVector() * half, *this, arc, tol,
                                std::max(reach(), arc.reach()), n, p1, p2);
        gemath::keepCommonPoint(base - u.perpVector() * half, *this, arc, tol,
                                std::max(reach(), arc.reach()), n, p1, p2);
    }
    return n > 0;
}
