#include "host/ge/AcGeLinearEnt3d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeLine3d.h"
#include "host/ge/GeMath.h"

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
    if (m_direction.isParallelTo(other.m_direction, tol)) return false;
    // The parameters of the nearest points of the two unbounded lines.
    const AcGeVector3d& d1 = m_direction;
    const AcGeVector3d& d2 = other.m_direction;
    const AcGeVector3d w = m_point - other.m_point;
    const double a = d1.dotProduct(d1), b = d1.dotProduct(d2), c = d2.dotProduct(d2);
    const double d = d1.dotProduct(w), e = d2.dotProduct(w);
    const double denominator = a * c - b * b;
    const double t = (b * e - c * d) / denominator;
    const double s = (a * e - b * d) / denominator;
    const AcGePoint3d q1 = evalPoint(t);
    const AcGePoint3d q2 = other.evalPoint(s);
    if (!(q1.distanceTo(q2) <= tol.equalPoint())) return false;
    if (!containsParam(t, tol) || !other.containsParam(s, tol)) return false;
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
