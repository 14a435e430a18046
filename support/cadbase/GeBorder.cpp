/*
 * Answers questions about a single edge and changes it in place, working in XY and putting z back
 * on the results. No circle is stored: CircleOf rebuilds it from the end points and bulge at each
 * call, so the setters cannot leave an outdated one behind. Where it returns false, the methods
 * take the straight-line path or fail. Extend, ResetOnExtend and ReSetInTrack all go through
 * Rebound, which works out the new bulge. Distances to the bounded edge and common points are left
 * to the EdgeCurve that CurveOf builds.
 */
#include "support/cadbase/GeBorder.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "host/ge/GeMath.h"
#include "support/cadbase/BorderChain.h"
#include "support/cadbase/BulgeArc.h"
#include "support/cadbase/EdgeCurve.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

using cadbase::BulgeArc;

AcGePoint2d Flat(const AcGePoint3d& p) { return AcGePoint2d(p.x, p.y); }
AcGeVector3d Flat(const AcGeVector2d& v) { return AcGeVector3d(v.x, v.y, 0.0); }
AcGePoint3d Lift(const AcGePoint2d& p, double z) { return AcGePoint3d(p.x, p.y, z); }

}  // namespace

CGeBorder::CGeBorder(const AcGePoint3d& begin, const AcGePoint3d& end, double bulge)
    : m_begin(begin), m_end(end), m_bulge(bulge) {}

int CGeBorder::IsArc() const { return vqcommon::CompareDbl(m_bulge, 0.0) != 0 ? 1 : 0; }

int CGeBorder::IsNull() const { return vqcommon::Compare(Flat(m_begin), Flat(m_end)); }

namespace {

// The circle of an arc edge; false for a line or a null edge.
bool CircleOf(const CGeBorder& edge, BulgeArc& circle) {
    // A null edge is turned away before the circle is built, whatever its bulge. Callers may read
    // `circle` only after a true result.
    return edge.IsArc() && !edge.IsNull() &&
           cadbase::MakeBulgeArc(Flat(edge.GetPointBegin()), Flat(edge.GetPointEnd()),
                                 edge.GetBulge(), circle);
}

// The unit tangent of a circle at the direction `radial` from its centre.
AcGeVector2d CircleTangent(const AcGeVector2d& radial, bool counterClockwise) {
    // perpVector is a quarter turn counter-clockwise: the radial (1,0) gives (0,1) for a
    // counter-clockwise arc and (0,-1) for a clockwise one.
    const AcGeVector2d u = radial.normal();
    return counterClockwise ? u.perpVector() : -u.perpVector();
}

}  // namespace

double CGeBorder::GetLength() const {
    BulgeArc circle;
    // A bulge of 1 over a chord of 2 is a half circle of radius 1, so the length is about 3.14. A
    // null edge falls through to its chord.
    if (CircleOf(*this, circle)) return circle.radius * std::fabs(circle.sweep);
    return Flat(m_begin).distanceTo(Flat(m_end));
}

AcGeVector3d CGeBorder::GetVectorBegin() const { return GetTanVct(m_begin); }

AcGeVector3d CGeBorder::GetLeftVector() const {
    const AcGeVector3d tangent = GetVectorBegin();
    // A quarter turn of the tangent: heading (1,0) gives left (0,1). A null edge has a zero
    // tangent, and so a zero left vector.
    return AcGeVector3d(-tangent.y, tangent.x, 0.0);
}

int CGeBorder::MoveByZoom(const AcGeVector3d& dir, double d) {
    if (IsNull() || !std::isfinite(d)) return 0;
    const AcGeVector3d left = GetLeftVector();
    // Only the sign of this projection chooses the side; the distance moved is d in full, however
    // slanted `dir` is.
    const double side = dir.normal().dotProduct(left);
    if (std::fabs(side) <= vqcommon::kLibraryTolerance) return 0;
    const double toLeft = side > 0.0 ? d : -d;
    BulgeArc circle;
    if (!CircleOf(*this, circle)) {
        m_begin += left * toLeft;
        m_end += left * toLeft;
        return 1;
    }
    // For a counter-clockwise arc of radius 5, moving 2 to the left gives radius 3 and scale 0.6;
    // moving 7 gives -2 and scale -0.4, which puts both ends across the centre. Scaling both ends
    // about the centre keeps the included angle, so the bulge needs no change.
    const double radius = m_bulge > 0.0 ? circle.radius - toLeft : circle.radius + toLeft;
    if (std::fabs(radius) <= vqcommon::kLibraryTolerance) return 0;
    const double scale = radius / circle.radius;
    const AcGePoint2d begin = circle.centre + (Flat(m_begin) - circle.centre) * scale;
    const AcGePoint2d end = circle.centre + (Flat(m_end) - circle.centre) * scale;
    m_begin = Lift(begin, m_begin.z);
    m_end = Lift(end, m_end.z);
    return 1;
}

AcGeVector3d CGeBorder::GetDirectVct() const {
    if (IsNull()) return AcGeVector3d();
    return Flat((Flat(m_end) - Flat(m_begin)).normal());
}

AcGeVector3d CGeBorder::GetTanVct(const AcGePoint3d& pt) const {
    BulgeArc circle;
    if (!CircleOf(*this, circle)) return GetDirectVct();
    AcGeVector2d radial = Flat(pt) - circle.centre;
    // The centre has no radial direction, so the tangent at the start point stands in for it.
    if (radial.isZeroLength()) radial = Flat(m_begin) - circle.centre;
    return Flat(CircleTangent(radial, m_bulge > 0.0));
}

AcGeVector3d CGeBorder::GetRecogniseVct() const {
    AcGeVector3d v = GetDirectVct();
    // With z set to 1 or -1 the result of an arc is no longer a unit vector; normalise it before
    // using it as a direction.
    if (IsArc()) v.z = m_bulge > 0.0 ? 1.0 : -1.0;
    return v;
}

int CGeBorder::GetPointCent(AcGePoint3d& centre) const {
    BulgeArc circle;
    if (!CircleOf(*this, circle)) return 0;
    centre = Lift(circle.centre, m_begin.z);
    return 1;
}

int CGeBorder::GetRadius(double& radius) const {
    BulgeArc circle;
    if (!CircleOf(*this, circle)) return 0;
    radius = circle.radius;
    return 1;
}

AcGePoint3d CGeBorder::GetPointLCent() const {
    // A bulge within the tolerance is replaced by 0, so the middle agrees with IsArc and lies on
    // the chord.
    const double bulge = IsArc() ? m_bulge : 0.0;
    return Lift(cadbase::EdgeMiddle(Flat(m_begin), Flat(m_end), bulge), m_begin.z);
}

int CGeBorder::IsLeft(const AcGePoint3d& pt) const {
    if (IsNull()) return 0;
    const double tol = vqcommon::kLibraryTolerance;
    BulgeArc circle;
    if (CircleOf(*this, circle)) {
        const double distance = Flat(pt).distanceTo(circle.centre);
        // Points within the tolerance of the circle count as neither side, so a 0 does not mean
        // that pt is on the right.
        return (m_bulge > 0.0 ? distance < circle.radius - tol : distance > circle.radius + tol)
                   ? 1
                   : 0;
    }
    const AcGeVector2d along = (Flat(m_end) - Flat(m_begin)).normal();
    const AcGeVector2d offset = Flat(pt) - Flat(m_begin);
    // `along` has unit length, so the cross product is the signed distance from the line and can
    // be compared with a length: along (1,0) and offset (3,2) give 2, which is left.
    return along.x * offset.y - along.y * offset.x > tol ? 1 : 0;
}

int CGeBorder::IsPtOn(const AcGePoint3d& pt, double tol) const {
    return cadbase::CurveOf(*this).Curve().distanceTo(Flat(pt)) <= tol ? 1 : 0;
}

int CGeBorder::IsJoinWith(const CGeBorder& other, double tol) const {
    // The test runs one way, from this end to the other's start, so swapping the two edges asks a
    // different question.
    return vqcommon::IsSamePt(Flat(m_end), Flat(other.m_begin), tol);
}

namespace {

cadbase::CommonPoints CommonPointsOf(const CGeBorder& a, const CGeBorder& b, double tol) {
    return cadbase::FindCommonPoints(cadbase::CurveOf(a), cadbase::CurveOf(b), tol);
}

}  // namespace

int CGeBorder::IntersectWith(const CGeBorder& other, int& count, AcGePoint3dArray& points,
                             double tol) const {
    const cadbase::CommonPoints found = CommonPointsOf(*this, other, tol);
    // The array is not emptied first: `count` covers this call's points alone, not the array's
    // size.
    for (int i = 0; i < found.count; ++i) points.append(Lift(found.points[i], m_begin.z));
    count = found.count;
    return count > 0 ? 1 : 0;
}

int CGeBorder::IntersectWith(const CGeBorder& other, int& count, AcGePoint3d& p1, AcGePoint3d& p2,
                             double tol) const {
    const cadbase::CommonPoints found = CommonPointsOf(*this, other, tol);
    // Further points are dropped. p1 and p2 keep their old values where `count` does not reach
    // them.
    count = std::min(found.count, 2);
    if (count > 0) p1 = Lift(found.points[0], m_begin.z);
    if (count > 1) p2 = Lift(found.points[1], m_begin.z);
    return count > 0 ? 1 : 0;
}

int CGeBorder::IsParallelTo(const CGeBorder& other, double angTol, double distTol) const {
    if (IsNull() || other.IsNull()) return 0;
    BulgeArc mine;
    BulgeArc theirs;
    const bool arc = CircleOf(*this, mine);
    const bool otherArc = CircleOf(other, theirs);
    if (arc != otherArc) return 0;
    // Radii and senses play no part: concentric arcs count as parallel.
    if (arc) return mine.centre.distanceTo(theirs.centre) < distTol ? 1 : 0;
    const double angle = GetDirectVct().angleTo(other.GetDirectVct());
    // Folding the angle makes opposite directions parallel: 3.10 radians becomes about 0.04, below
    // the default 0.087.
    return std::min(angle, gemath::kPi - angle) < angTol ? 1 : 0;
}

// Shared by the re-bounding methods. The circle is taken from the old ends, so it must be read
// before m_begin and m_end are overwritten, and each failure returns before anything is written. A
// straight edge just takes the new points and ignores the sense.
int CGeBorder::Rebound(const AcGePoint3d& begin, const AcGePoint3d& end, bool counterClockwise,
                       bool allowMeeting) {
    const bool meeting = vqcommon::Compare(Flat(begin), Flat(end)) != 0;
    if (meeting && !allowMeeting) return 0;
    BulgeArc circle;
    if (meeting || !CircleOf(*this, circle)) {
        m_begin = begin;
        m_end = end;
        if (meeting) m_bulge = 0.0;
        return 1;
    }
    const AcGeVector2d toBegin = Flat(begin) - circle.centre;
    const AcGeVector2d toEnd = Flat(end) - circle.centre;
    if (vqcommon::CompareDbl(toBegin.length(), 0.0) == 0 ||
        vqcommon::CompareDbl(toEnd.length(), 0.0) == 0)
        return 0;
    // The sense decides which way round is measured: from 0 to 90 degrees counter-clockwise is a
    // quarter circle with bulge about 0.414, while clockwise it is 270 degrees with bulge about
    // -2.414.
    const double sweep = cadbase::SweepBetween(toBegin.angle(), toEnd.angle(), counterClockwise);
    m_begin = begin;
    m_end = end;
    m_bulge = cadbase::BulgeFromSweep(counterClockwise ? sweep : -sweep);
    return 1;
}

int CGeBorder::Extend(int which, const AcGePoint3d& pt) {
    // A value of `which` other than 1 moves the end. The old bulge supplies the sense, and meeting
    // points are accepted here, unlike in the other two callers of Rebound.
    return which == 1 ? Rebound(pt, m_end, m_bulge > 0.0, true)
                      : Rebound(m_begin, pt, m_bulge > 0.0, true);
}

double CGeBorder::GetParamAtExtend(const AcGePoint3d& pt, double hint, int extend) const {
    if (IsNull()) return 0.0;
    double param = 0.0;
    BulgeArc circle;
    if (CircleOf(*this, circle)) {
        const AcGeVector2d radial = Flat(pt) - circle.centre;
        const double along =
            cadbase::SweepBetween(circle.startAngle, radial.angle(), circle.sweep > 0.0);
        const double sweep = std::fabs(circle.sweep);
        const double ahead = along / sweep;
        const double behind = (along - gemath::kTwoPi) / sweep;
        // On a counter-clockwise half circle starting at angle 0, a point at 270 degrees is 1.5
        // ahead or -0.5 behind; hint 0 takes -0.5 and hint 1 takes 1.5.
        param = std::fabs(behind - hint) < std::fabs(ahead - hint) ? behind : ahead;
    } else {
        const AcGeVector2d chord = Flat(m_end) - Flat(m_begin);
        // Projects pt onto the chord: with chord (4,0) and pt at (6,3) from the start, 24 / 16
        // gives 1.5, or 1 when clamped. The null test above keeps the divisor from being zero.
        param = (Flat(pt) - Flat(m_begin)).dotProduct(chord) / chord.lengthSqrd();
    }
    return extend ? param : std::clamp(param, 0.0, 1.0);
}

int CGeBorder::ResetOnExtend(const AcGePoint3d& begin, const AcGePoint3d& end, int cw) {
    return Rebound(begin, end, cw != 1, false);
}

int CGeBorder::ReSetInTrack(const AcGePoint3d& begin, const AcGePoint3d& end) {
    return Rebound(begin, end, m_bulge > 0.0, false);
}

AcGePoint3d CGeBorder::GetClosestPoint(const AcGePoint3d& pt, int extend) const {
    const cadbase::EdgeCurve curve = cadbase::CurveOf(*this);
    // A null edge has no line or circle to extend, so it is answered from the bounded curve even
    // when `extend` is set.
    if (!extend || curve.IsNull()) return Lift(curve.Curve().closestPointTo(Flat(pt)), m_begin.z);
    if (!curve.IsArc()) {
        const AcGeLine2d line(Flat(m_begin), Flat(m_end));
        return Lift(line.closestPointTo(Flat(pt)), m_begin.z);
    }
    const AcGeVector2d radial = Flat(pt) - curve.Circle().centre;
    if (radial.isZeroLength()) return m_begin;
    return Lift(curve.Circle().centre + radial.normal() * curve.Circle().radius, m_begin.z);
}

int CGeBorder::GetParamAtPoint(const AcGePoint3d& pt, double& param) const {
    if (IsNull() || !IsPtOn(pt, vqcommon::kLibraryTolerance)) return 0;
    // The hint 0.5 is the middle of the range. A point a hair before the start of a half circle
    // could read as nearly 2 or just below 0; the hint picks the latter, which is clamped to 0.
    param = GetParamAtExtend(pt, 0.5, 0);
    return 1;
}

int CGeBorder::SetFromCurve(const AcGeCurve2d& curve) {
    if (curve.isKindOf(AcGe::kLineSeg2d)) {
        const auto& segment = static_cast<const AcGeLineSeg2d&>(curve);
        m_begin = Lift(segment.startPoint(), 0.0);
        m_end = Lift(segment.endPoint(), 0.0);
        m_bulge = 0.0;
        return 1;
    }
    if (!curve.isKindOf(AcGe::kCircArc2d)) return 0;
    const auto& arc = static_cast<const AcGeCircArc2d&>(curve);
    // A full circle is refused because its ends coincide, and a bulge between coinciding points
    // cannot describe it.
    if (arc.isDegenerate() || arc.isClosed()) return 0;
    const double sweep = arc.endAng() - arc.startAng();
    m_begin = Lift(arc.startPoint(), 0.0);
    m_end = Lift(arc.endPoint(), 0.0);
    m_bulge = cadbase::BulgeFromSweep(arc.isClockWise() ? -sweep : sweep);
    return 1;
}
