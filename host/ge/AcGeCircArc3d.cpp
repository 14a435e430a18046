#include "host/ge/AcGeCircArc3d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeLine2d.h"
#include "host/ge/AcGeLinearEnt3d.h"
#include "host/ge/GeMath.h"

namespace {

bool isFinitePoint(const AcGePoint3d& p) { return gemath::isFinite(p.x, p.y, p.z); }

}  // namespace

AcGeCircArc3d::AcGeCircArc3d() = default;

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius) {
    set(centre, normal, radius);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& centre, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec, double radius, double startAng,
                             double endAng) {
    set(centre, normal, refVec, radius, startAng, endAng);
}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    set(p1, p2, p3);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& centre, const AcGeVector3d& normal,
                                  double radius) {
    return set(centre, normal, normal.perpVector(), radius, 0.0, gemath::kTwoPi);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& centre, const AcGeVector3d& normal,
                                  const AcGeVector3d& refVec, double radius, double startAng,
                                  double endAng) {
    setFrame(centre, normal, refVec);
    m_arc.set(AcGePoint2d::kOrigin, radius, startAng, endAng);
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                  const AcGePoint3d& p3) {
    AcGe::ErrorCondition unused;
    return set(p1, p2, p3, unused);
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2,
                                  const AcGePoint3d& p3, AcGe::ErrorCondition& error) {
    // Solve in the plane of the points, with x along p2 − p1; the turn is then
    // counter-clockwise, so the plane arc starts at p1.
    const AcGeVector3d normal = (p2 - p1).crossProduct(p3 - p2);
    setFrame(p1, normal, p2 - p1);
    m_arc.set(AcGePoint2d::kOrigin, AcGePoint2d(toLocal(p2).x, toLocal(p2).y),
              AcGePoint2d(toLocal(p3).x, toLocal(p3).y), error);
    if (error != AcGe::kOk || isDegenerate()) {
        error = AcGe::kDegenerateGeometry;
        setFrame(p1, AcGeVector3d::kZAxis, AcGeVector3d::kXAxis);
        m_arc.setRadius(0.0);
        return *this;
    }
    const AcGePoint3d centre = toWorld(m_arc.center());
    const double sweep = m_arc.endAng() - m_arc.startAng();
    setFrame(centre, normal, p1 - centre);
    m_arc.set(AcGePoint2d::kOrigin, (p1 - centre).length(), 0.0, sweep);
    return *this;
}

bool AcGeCircArc3d::isDegenerate() const {
    return m_arc.isDegenerate() || m_normal.isZeroLength() || !isFinitePoint(m_centre);
}

AcGeCircArc3d& AcGeCircArc3d::setCenter(const AcGePoint3d& centre) {
    m_centre = centre;
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setRadius(double radius) {
    m_arc.setRadius(radius);
    return *this;
}

AcGeCircArc3d& AcGeCircArc3d::setAngles(double startAng, double endAng) {
    m_arc.setAngles(startAng, endAng);
    return *this;
}

void AcGeCircArc3d::setFrame(const AcGePoint3d& centre, const AcGeVector3d& normal,
                             const AcGeVector3d& refVec) {
    m_centre = centre;
    m_normal = normal.normal();
    if (!m_normal.isUnitLength()) m_normal = AcGeVector3d::kIdentity;
    m_refVec = refVec.orthoProject(m_normal).normal();
    if (!m_refVec.isUnitLength()) m_refVec = m_normal.perpVector();
    m_yAxis = m_normal.crossProduct(m_refVec);
}

AcGePoint3d AcGeCircArc3d::toLocal(const AcGePoint3d& point) const {
    const AcGeVector3d v = toLocal(point - m_centre);
    return AcGePoint3d(v.x, v.y, v.z);
}

AcGeVector3d AcGeCircArc3d::toLocal(const AcGeVector3d& v) const {
    return AcGeVector3d(v.dotProduct(m_refVec), v.dotProduct(m_yAxis), v.dotProduct(m_normal));
}

AcGePoint3d AcGeCircArc3d::toWorld(const AcGePoint2d& local) const {
    return m_centre + m_refVec * local.x + m_yAxis * local.y;
}

AcGePoint3d AcGeCircArc3d::evalPoint(double param) const { return toWorld(m_arc.evalPoint(param)); }

void AcGeCircArc3d::getInterval(double& startParam, double& endParam) const {
    m_arc.getInterval(startParam, endParam);
}

AcGePoint3d AcGeCircArc3d::closestPointTo(const AcGePoint3d& point, const AcGeTol& tol) const {
    if (isDegenerate()) return m_centre;
    return toWorld(m_arc.closestPointTo(toLocal(point).convert2d(), tol));
}

double AcGeCircArc3d::paramOf(const AcGePoint3d& point, const AcGeTol& tol) const {
    return m_arc.paramOf(toLocal(point).convert2d(), tol);
}

double AcGeCircArc3d::crossingSine(const AcGePoint3d& point, const AcGeVector3d& direction,
                                   const AcGeTol& tol) const {
    const AcGeVector3d local = toLocal(direction);
    const AcGeLine2d shadow(toLocal(point).convert2d(), AcGeVector2d(local.x, local.y));
    const double offset = shadow.distanceTo(AcGePoint2d::kOrigin);
    const double radius = m_arc.radius();
    if (!(offset < radius - tol.equalPoint())) return 1.0;
    const double ratio = offset / radius;
    return std::sqrt(1.0 - ratio * ratio);
}

template <class Other>
void AcGeCircArc3d::crossInPlane(const AcGePoint3d& point, const AcGeVector3d& direction,
                                 const Other& other, const AcGeTol& tol, int& n, AcGePoint3d& p1,
                                 AcGePoint3d& p2) const {
    // In the plane about the shadow of `point`: the numbers stay as small as the way along
    // the line, and the crossings keep their digits far from the centre of a huge circle.
    const AcGeVector3d localDirection = toLocal(direction);
    const AcGePoint3d localPoint = toLocal(point);
    const AcGeLine2d shadow(AcGePoint2d::kOrigin, AcGeVector2d(localDirection.x, localDirection.y));
    const AcGeCircArc2d circle(AcGePoint2d(-localPoint.x, -localPoint.y), m_arc.radius());
    int found = 0;
    AcGePoint2d q[2];
    circle.intersectWith(shadow, found, q[0], q[1], tol);
    for (int i = 0; i < found; ++i) {
        const AcGePoint3d lifted = point + direction * shadow.paramOf(q[i]);
        gemath::keepCommonPoint(lifted, *this, other, tol, reach(), n, p1, p2);
    }
}

bool AcGeCircArc3d::intersectWith(const AcGeLinearEnt3d& line, int& n, AcGePoint3d& p1,
                                  AcGePoint3d& p2, const AcGeTol& tol) const {
    n = 0;
    if (isDegenerate() || line.isDegenerate(tol)) return false;
    const AcGeVector3d u = line.direction();
    const AcGePoint3d base = line.pointOnLine();
    // A crossing is found either where the line pierces the plane or where its shadow in
    // the plane crosses the circle. Either way its error is a rounding error divided by
    // the sine of the angle it is found at: the line's rise out of the plane, or the
    // shadow's crossing angle times the shadow's length. The larger sine wins, so a line
    // in or nearly in the plane is crossed by its shadow.
    const AcGeVector3d local = toLocal(u);
    const double rise = local.z;
    const double run = std::hypot(local.x, local.y);
    if (std::fabs(rise) > run * crossingSine(base, u, tol)) {
        const AcGePoint3d pierce = base + u * (-toLocal(base).z / rise);
        gemath::keepCommonPoint(pierce, *this, line, tol, reach(), n, p1, p2);
    } else {
        crossInPlane(base, u, line, tol, n, p1, p2);
    }
    return n > 0;
}

bool AcGeCircArc3d::intersectWith(const AcGeCircArc3d& arc, int& n, AcGePoint3d& p1,
                                  AcGePoint3d& p2, const AcGeTol& tol) const {
    n = 0;
    if (isDegenerate() || arc.isDegenerate()) return false;
    if (m_normal.isParallelTo(arc.m_normal, tol)) {
        if (std::fabs(toLocal(arc.m_centre).z) > tol.equalPoint()) return false;
        // Coplanar: the other circle in this arc's frame.
        const AcGeCircArc2d mine(AcGePoint2d::kOrigin, m_arc.radius());
        const AcGeCircArc2d theirs(toLocal(arc.m_centre).convert2d(), arc.m_arc.radius());
        int found = 0;
        AcGePoint2d q1, q2;
        mine.intersectWith(theirs, found, q1, q2, tol);
        if (found >= 1)
            gemath::keepCommonPoint(toWorld(q1), *this, arc, tol, std::max(reach(), arc.reach()), n,
                                    p1, p2);
        if (found == 2)
            gemath::keepCommonPoint(toWorld(q2), *this, arc, tol, std::max(reach(), arc.reach()), n,
                                    p1, p2);
        return n > 0;
    }
    // The common line of the two planes: along n1 × n2 through the point nearest the
    // centre of this arc that lies in both planes. Every crossing is where the line meets
    // both circles. A point found on a circle that the line meets at a shallow angle is
    // poorly placed along the line, so the crossings are taken on the circle it meets more
    // steeply (a line meets a circle at the same angle at both points).
    const AcGeVector3d along = m_normal.crossProduct(arc.m_normal).normal();
    const AcGeVector3d inMine = m_normal.crossProduct(along);  // in this plane, across the line
    const double height = (m_centre - arc.m_centre).dotProduct(arc.m_normal);
    const AcGePoint3d onBoth = m_centre - inMine * (height / inMine.dotProduct(arc.m_normal));
    if (crossingSine(onBoth, along, tol) >= arc.crossingSine(onBoth, along, tol))
        crossInPlane(onBoth, along, arc, tol, n, p1, p2);
    else
        arc.crossInPlane(onBoth, along, *this, tol, n, p1, p2);
    return n > 0;
}
