// CVqGeCurve: construction, copying, queries, offset and lengthening of an edge.

#include "geometry/CVqGeCurve.h"

#include <cmath>
#include <utility>

#include "geometry/GeoAngles.h"
#include "host/db/entities/AcDbArc.h"
#include "host/db/entities/AcDbLine.h"
#include "host/ge/AcGeCircArc2d.h"
#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLineSeg2d.h"
#include "support/arxbase/VqAcDbOpenAction.h"
#include "support/cadbase/VqCommonGeometry.h"

namespace {

using VqFun::geo::kTwoPi;

// The isKindOf test accepts any linear curve, unbounded lines included, whereas GetSegment matches
// one exact type. Null passes through, so callers need only test the result.
const AcGeLinearEnt2d* AsLinear(const AcGeCurve2d* curve) {
    return curve != nullptr && curve->isKindOf(AcGe::kLinearEnt2d)
               ? static_cast<const AcGeLinearEnt2d*>(curve)
               : nullptr;
}

// The difference is negative when the end angle is numerically smaller: 45° - 270° = -225°, which
// becomes a sweep of 135°.
double Sweep(const AcGeCircArc2d& arc) {
    return vqcommon::GetRationalAngle(arc.endAng() - arc.startAng());
}

// The edge of a line or arc entity as the points constructor makes it. An arc whose normal
// is not +Z runs clockwise seen from above, from its start to its end, over its own
// included angle: the stored arc is the same arc taken counter-clockwise from its end.
CVqGeCurve EdgeOfEntity(const AcDbEntity* entity) {
    if (const AcDbLine* line = AcDbLine::cast(entity)) {
        // Dropping z projects the line onto the XY plane, so a line parallel to Z yields two equal
        // points and therefore an empty edge.
        return CVqGeCurve(line->startPoint().convert2d(), line->endPoint().convert2d(), 0.0);
    }
    const AcDbArc* arc = AcDbArc::cast(entity);
    if (arc == nullptr) return CVqGeCurve();
    AcGePoint3d start;
    AcGePoint3d end;
    arc->getStartPoint(start);
    arc->getEndPoint(end);
    // A bulge is the tangent of a quarter of the included angle: a half circle gives tan(45°) = 1,
    // a quarter circle about 0.414.
    const double bulge = std::tan(arc->totalAngle() / 4.0);
    const bool upward = arc->normal().isEqualTo(AcGeVector3d::kZAxis);
    return CVqGeCurve(start.convert2d(), end.convert2d(), upward ? bulge : -bulge);
}

}  // namespace

CVqGeCurve::CVqGeCurve(const AcGePoint2d& start, const AcGePoint2d& end, double bulge) {
    // Leaves the member defaults, a null curve and flag 0, which is the empty edge.
    if (vqcommon::Compare(start, end)) return;
    if (vqcommon::CompareDbl(bulge, 0.0) == 0) {
        m_pCurve = new AcGeLineSeg2d(start, end);
    } else if (bulge > 0.0) {
        m_pCurve = new AcGeCircArc2d(start, end, bulge);
    } else {
        // Swapping the ends and negating the bulge describes the same arc counter-clockwise. From
        // (0,0) to (1,0) with bulge -1 the edge passes over (0.5,0.5); it is stored from (1,0) to
        // (0,0) with bulge 1.
        m_pCurve = new AcGeCircArc2d(end, start, -bulge);
        m_nReverse = 1;
    }
}

CVqGeCurve::CVqGeCurve(AcDbObjectId entityId) {
    CVqAcDbOpenAction<AcDbEntity> open;
    // The edge is built from values read out of the entity and keeps no pointer to it. If opening
    // fails, the edge stays empty.
    if (open.OpenObject(entityId, AcDb::kForRead) == Acad::eOk) *this = EdgeOfEntity(open.object());
}

CVqGeCurve::CVqGeCurve(const AcDbEntity* entity) : CVqGeCurve(EdgeOfEntity(entity)) {}

// The pair is stored unchecked: with `reverse` set, an arc must already run counter-clockwise from
// the edge's end to its start. The destructor deletes the curve, so the caller must not.
CVqGeCurve::CVqGeCurve(AcGeCurve2d* curve, int reverse) : m_pCurve(curve), m_nReverse(reverse) {}

CVqGeCurve::CVqGeCurve(const CVqGeCurve& other)
    : m_pCurve(other.m_pCurve != nullptr ? other.m_pCurve->copy() : nullptr),
      m_nReverse(other.m_nReverse) {}

CVqGeCurve& CVqGeCurve::operator=(const CVqGeCurve& other) {
    // The temporary takes a deep copy, and the move assignment swaps it in; the old curve is then
    // deleted with the temporary.
    if (this != &other) *this = CVqGeCurve(other);
    return *this;
}

CVqGeCurve::CVqGeCurve(CVqGeCurve&& other) noexcept
    : m_pCurve(std::exchange(other.m_pCurve, nullptr)), m_nReverse(other.m_nReverse) {}

CVqGeCurve& CVqGeCurve::operator=(CVqGeCurve&& other) noexcept {
    // Nothing is deleted here: the old curve passes to `other`, whose destructor frees it. Moving
    // an edge onto itself changes nothing.
    std::swap(m_pCurve, other.m_pCurve);
    m_nReverse = other.m_nReverse;
    return *this;
}

CVqGeCurve::~CVqGeCurve() { delete m_pCurve; }

const AcGeCircArc2d* CVqGeCurve::GetArc() const {
    return m_pCurve != nullptr && m_pCurve->type() == AcGe::kCircArc2d
               ? static_cast<const AcGeCircArc2d*>(m_pCurve)
               : nullptr;
}

const AcGeLineSeg2d* CVqGeCurve::GetSegment() const {
    return m_pCurve != nullptr && m_pCurve->type() == AcGe::kLineSeg2d
               ? static_cast<const AcGeLineSeg2d*>(m_pCurve)
               : nullptr;
}

int CVqGeCurve::IsArc() const { return GetArc() != nullptr ? 1 : 0; }

int CVqGeCurve::IsSegment() const { return GetSegment() != nullptr ? 1 : 0; }

// For a reversed arc this is the point where the edge ends. The origin returned for an empty edge
// looks the same as a real start there, so callers that care must test m_pCurve.
AcGePoint2d CVqGeCurve::GetStartPoint() const {
    if (const AcGeCircArc2d* arc = GetArc()) return arc->startPoint();
    if (const AcGeLinearEnt2d* line = AsLinear(m_pCurve)) return line->evalPoint(0.0);
    return AcGePoint2d::kOrigin;
}

AcGePoint2d CVqGeCurve::GetEndPoint() const {
    if (const AcGeCircArc2d* arc = GetArc()) return arc->endPoint();
    if (const AcGeLinearEnt2d* line = AsLinear(m_pCurve)) return line->evalPoint(1.0);
    return AcGePoint2d::kOrigin;
}

// To rebuild a reversed arc edge with the points constructor, go from GetEndPoint() to
// GetStartPoint() with the negated result.
double CVqGeCurve::GetBulge() const {
    const AcGeCircArc2d* arc = GetArc();
    return arc != nullptr ? std::tan(Sweep(*arc) / 4.0) : 0.0;
}

void CVqGeCurve::Offset(double d) {
    if (m_pCurve == nullptr) return;
    if (m_pCurve->type() == AcGe::kCircArc2d) {
        auto* arc = static_cast<AcGeCircArc2d*>(m_pCurve);
        // The left of a counter-clockwise arc faces its centre, that of a clockwise one faces
        // away. With radius 5 and d = 2 the result is 3, or 7 when reversed.
        arc->setRadius(m_nReverse == 0 ? arc->radius() - d : arc->radius() + d);
    } else if (m_pCurve->type() == AcGe::kLineSeg2d) {
        auto* segment = static_cast<AcGeLineSeg2d*>(m_pCurve);
        const AcGeVector2d shift = segment->direction().perpVector() * d;
        segment->set(segment->startPoint() + shift, segment->endPoint() + shift);
    } else if (m_pCurve->type() == AcGe::kLine2d) {
        auto* line = static_cast<AcGeLine2d*>(m_pCurve);
        const AcGeVector2d direction = line->direction();
        line->set(line->pointOnLine() + direction.perpVector() * d, direction);
    }
}

int CVqGeCurve::GetClosestPoint(const AcGePoint2d& point, AcGePoint2d& closest) const {
    if (m_pCurve == nullptr) return 0;
    const AcGe::EntityId kind = m_pCurve->type();
    // On failure `closest` is left untouched.
    if (kind != AcGe::kCircArc2d && kind != AcGe::kLineSeg2d && kind != AcGe::kLine2d) return 0;
    closest = m_pCurve->closestPointTo(point);
    return 1;
}

namespace {

// The counter-clockwise angle of `point` from the arc's start about its centre, taken
// negative for points nearer to the start's side than to the end's: past the middle of the
// part of the circle the arc leaves out.
double AngleFromStart(const AcGeCircArc2d& arc, const AcGePoint2d& point) {
    const AcGePoint2d start = arc.startPoint();
    if (vqcommon::Compare(point, start)) return 0.0;
    const AcGePoint2d centre = arc.center();
    double angle = vqcommon::GetRationalAngle((point - centre).angle() - (start - centre).angle());
    // For a sweep of 90° the limit is 225°, the middle of the gap from 90° to 360°: a point at
    // 200° stays 200°, one at 300° becomes -60°. The arc's own end never exceeds the limit, since
    // a sweep below 360° is less than 180° plus its half.
    if (angle > VqFun::geo::kPi + Sweep(arc) / 2.0) angle -= kTwoPi;
    return angle;
}

}  // namespace

int CVqGeCurve::GetSubBulge(const AcGePoint2d& P, const AcGePoint2d& Q, double& bulge) const {
    const AcGeCircArc2d* arc = GetArc();
    if (arc == nullptr) {
        if (m_pCurve != nullptr) bulge = 0.0;
        return 0;
    }
    const double angleP = AngleFromStart(*arc, P);
    const double angleQ = AngleFromStart(*arc, Q);
    // Angles of 0° and 90° give tan(22.5°), about 0.414; swapping P and Q gives -0.414. The
    // direction flag is not needed: on a reversed edge, points taken in edge order run against the
    // stored arc and so get the negative bulge of a clockwise edge.
    bulge =
        angleQ > angleP ? std::tan((angleQ - angleP) / 4.0) : -std::tan((angleP - angleQ) / 4.0);
    return 1;
}

int CVqGeCurve::ExtendByLength(double length, int which, AcGePoint2d& newEnd) {
    // Written as a negated comparison so that a NaN length is refused too.
    if (m_pCurve == nullptr || !(length > 0.0) || (which != 0 && which != 1)) return 0;
    const bool atEdgeStart = which == 0;
    if (m_pCurve->type() == AcGe::kLineSeg2d) {
        auto* segment = static_cast<AcGeLineSeg2d*>(m_pCurve);
        const AcGeVector2d along = segment->direction() * length;
        if (atEdgeStart) {
            newEnd = segment->startPoint() - along;
            segment->set(newEnd, segment->endPoint());
        } else {
            newEnd = segment->endPoint() + along;
            segment->set(segment->startPoint(), newEnd);
        }
        return 1;
    }
    auto* arc =
        m_pCurve->type() == AcGe::kCircArc2d ? static_cast<AcGeCircArc2d*>(m_pCurve) : nullptr;
    // A positive radius is required before the division below: length 2 on radius 4 turns the end
    // by 0.5 radians.
    if (arc == nullptr || !(arc->radius() > 0.0)) return 0;
    const double turn = length / arc->radius();
    // The three-point arc below would run the other way round once the arc closes.
    if (!(Sweep(*arc) + turn < kTwoPi)) return 0;
    const AcGePoint2d centre = arc->center();
    const AcGePoint2d start = arc->startPoint();
    const AcGePoint2d end = arc->endPoint();
    // The edge's start is the stored start only when the flag is 0; on a reversed arc, which = 0
    // moves the stored end.
    const bool atStoredStart = atEdgeStart == (m_nReverse == 0);
    if (atStoredStart) {
        newEnd = AcGePoint2d(start).rotateBy(-turn, centre);
        // The old start becomes the middle point of the three, so the new arc passes through it,
        // keeps the same circle and still runs counter-clockwise.
        arc->set(newEnd, start, end);
    } else {
        newEnd = AcGePoint2d(end).rotateBy(turn, centre);
        arc->set(start, end, newEnd);
    }
    return 1;
}

AcGeVector2d CVqGeCurve::GetMidTangent() const {
    if (const AcGeCircArc2d* arc = GetArc()) {
        const AcGePoint2d centre = arc->center();
        const AcGeVector2d toMiddle =
            AcGePoint2d(arc->startPoint()).rotateBy(Sweep(*arc) / 2.0, centre) - centre;
        // Turning the radius vector left gives the counter-clockwise tangent. An arc from 0° to
        // 90° has its middle at 45° and its tangent at 135°, or 315° when reversed. The vector is
        // as long as the radius, hence the final normal().
        AcGeVector2d tangent = toMiddle.perpVector();
        if (m_nReverse != 0) tangent = -tangent;
        return tangent.normal();
    }
    if (const AcGeLinearEnt2d* line = AsLinear(m_pCurve)) return line->direction();
    return AcGeVector2d::kIdentity;
}
