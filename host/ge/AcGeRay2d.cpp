/*
 * Defines a ray by the start point and direction kept in its linear base class, and limits its
 * parameters to zero and above.
 */
#include "host/ge/AcGeRay2d.h"

#include <limits>

AcGeRay2d::AcGeRay2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis) {}

AcGeRay2d::AcGeRay2d(const AcGePoint2d& start, const AcGePoint2d& through)
    : AcGeLinearEnt2d(start, through - start) {}

AcGeRay2d::AcGeRay2d(const AcGePoint2d& start, const AcGeVector2d& direction)
    : AcGeLinearEnt2d(start, direction) {}

AcGeRay2d& AcGeRay2d::set(const AcGePoint2d& start, const AcGePoint2d& through) {
    // The difference keeps its full length, so `through` stays at parameter 1: from (1,1) through
    // (4,5) the direction is (3,4).
    return set(start, through - start);
}

AcGeRay2d& AcGeRay2d::set(const AcGePoint2d& start, const AcGeVector2d& direction) {
    m_point = start;
    m_direction = direction;
    return *this;
}

void AcGeRay2d::getInterval(double& startParam, double& endParam) const {
    startParam = 0.0;
    endParam = std::numeric_limits<double>::infinity();
}
