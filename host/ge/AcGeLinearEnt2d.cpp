#include "host/ge/AcGeLinearEnt2d.h"

#include <algorithm>
#include <cmath>

#include "host/ge/AcGeLine2d.h"
#include "host/ge/GeMath.h"
#include "host/ge/LineCrossing.h"

bool AcGeLinearEnt2d::isDegenerate(const AcGeTol& tol) const {
    return !gemath::isFinite(m_point.x, m_point.y) ||
           !gemath::isFinite(m_direction.x, m_direction.y) || m_direction.isZeroLength(tol);
}

bool AcGeLinearEnt2d::isParallelTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
    return !isDegenerate(tol) && !other.isDegenerate(tol) &&
           m_direction.isParallelTo(other.m_direction, tol);
}

bool AcGeLinearEnt2d::isColinearTo(const AcGeLinearEnt2d& other, const AcGeTol& tol) const {
    if (!isParallelTo(other, tol)) return false;
    AcGeLine2d line(m_point, m_direction);
    return line.isOn(other.m_point, tol);
}

bool AcGeLinearEnt2d::intersectWith(const AcGeLinearEnt2d& other, AcGePoint2d& point,
                                    const AcGeTol& tol) const {
    if (isDegenerate(tol) || other.isDegenerate(tol)) return false;
    if (gemath::AreParallel(m_direction, other.m_direction, tol)) return false;
    const gemath::LineCrossing params =
        gemath::CrossLines(m_point, m_direction, other.m_point, other.m_direction);
    const double t = params.t;
    const double s = params.s;
    if (!containsParam(t, tol) || !other.containsParam(s, tol)) return false;
    const AcGePoint2d crossing = evalPoint(t);
    if (!gemath::isFinite(crossing.x, crossing.y)) return false;
    point = crossing;
    return true;
}

void AcGeLinearEnt2d::getPerpLine(const AcGePoint2d& point, AcGeLine2d& perpLine) const {
    perpLine.set(point, m_direction.perpVector());
}

AcGePoint2d AcGeLinearEnt2d::closestPointTo(const AcGePoint2d& point, const AcGeTol& tol) const {
    return evalPoint(paramOf(point, tol));
}

double AcGeLinearEnt2d::paramOf(const AcGePoint2d& point, const AcGeTol& tol) const {
    const double lengthSqrd = m_direction.lengthSqrd();
    if (!(lengthSqrd > 0.0)) return 0.0;
    double start = 0.0, end = 0.0;
    getInterval(start, end);
    const double param = (point - m_point).dotProduct(m_direction) / lengthSqrd;
    return std::min(std::max(param, start), end);
}

bool AcGeLinearEnt2d::containsParam(double param, const AcGeTol& tol) const {
    double start = 0.0, end = 0.0;
    getInterval(start, end);
    const double slack = tol.equalPoint() / m_direction.length();
    return param >= start - slack && param <= end + slack;
}
