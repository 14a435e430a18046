#include "host/ge/AcGeLinearEnt3d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeLine3d.h"
#include "host/ge/GeMath.h"
#include "host/ge/LineCrossing.h"

bool AcGeLinearEnt3d::isDegenerate(const AcGeTol& tol) const {
    return !gemath::isFinite(m_point.x, m_point.y, m_point.z) ||
           !gemath::isFinite(m_direction.x, m_direction.y, m_direction.z) ||
           m_direction.isZeroLength(tol);
}

bool AcGeLinearEnt3d::isParallelTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
    return !isDegenerate(tol) && !other.isDegenerate(tol) &&
           m_direction.isParallelTo(other.m_direction, tol);
}

bool AcGeLinearEnt3d::isColinearTo(const AcGeLinearEnt3d& other, const AcGeTol& tol) const {
    return isParallelTo(other, tol) && AcGeLine3d(m_point, m_direction).isOn(other.m_point, tol);
}

bool AcGeLinearEnt3d::intersectWith(const AcGeLinearEnt3d& other, AcGePoint3d& point,
                                    const AcGeTol& tol) const {
    if (isDegenerate(tol) || other.isDegenerate(tol)) return false;
    if (gemath::AreParallel(m_direction, other.m_direction, tol)) return false;
    const gemath::LineCrossing crossing =
        gemath::CrossLines(m_point, m_direction, other.m_point, other.m_direction);
    const double t = crossing.t;
    const double s = crossing.s;
    // The lines meet when they pass within the equal-point tolerance, widened by the
    // rounding of coordinates as large as the ones at hand: lines of one plane tilted out
    // of the axes, far from the origin or crossing far from their base points, still meet.
    const double reach = gemath::maxAbs(m_point.x, m_point.y, m_point.z) +
                         gemath::maxAbs(other.m_point.x, other.m_point.y, other.m_point.z) +
                         std::fabs(t) * m_direction.length() +
                         std::fabs(s) * other.m_direction.length();
    if (!(crossing.gap <= tol.equalPoint() + gemath::kRoundingSlack * reach)) return false;
    if (!containsParam(t, tol) || !other.containsParam(s, tol)) return false;
    const AcGePoint3d q1 = evalPoint(t);
    const AcGePoint3d q2 = other.evalPoint(s);
    if (!gemath::isFinite(q1.x, q1.y, q1.z) || !gemath::isFinite(q2.x, q2.y, q2.z)) return false;
    point = q1 + (q2 - q1) * 0.5;
    return true;
}

AcGePoint3d AcGeLinearEnt3d::closestPointTo(const AcGePoint3d& point, const AcGeTol& tol) const {
    return evalPoint(paramOf(point, tol));
}

double AcGeLinearEnt3d::paramOf(const AcGePoint3d& point, const AcGeTol& tol) const {
    const double lengthSqrd = m_direction.lengthSqrd();
    if (!(lengthSqrd > 0.0)) return 0.0;
    double start = 0.0, end = 0.0;
    getInterval(start, end);
    const double param = (point - m_point).dotProduct(m_direction) / lengthSqrd;
    return std::min(std::max(param, start), end);
}

bool AcGeLinearEnt3d::containsParam(double param, const AcGeTol& tol) const {
    double start = 0.0, end = 0.0;
    getInterval(start, end);
    const double slack = tol.equalPoint() / m_direction.length();
    return param >= start - slack && param <= end + slack;
}
