#include "host/ge/AcGeLine2d.h"

#include <limits>

AcGeLine2d::AcGeLine2d() : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis) {}

AcGeLine2d::AcGeLine2d(const AcGePoint2d& p1, const AcGePoint2d& p2)
    : AcGeLinearEnt2d(p1, p2 - p1) {}

AcGeLine2d::AcGeLine2d(const AcGePoint2d& point, const AcGeVector2d& direction)
    : AcGeLinearEnt2d(point, direction) {}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& p1, const AcGePoint2d& p2) {
    return set(p1, p2 - p1);
}

AcGeLine2d& AcGeLine2d::set(const AcGePoint2d& point, const AcGeVector2d& direction) {
    m_point = point;
    m_direction = direction;
    return *this;
}

void AcGeLine2d::getInterval(double& startParam, double& endParam) const {
    startParam = -std::numeric_limits<double>::infinity();
    endParam = std::numeric_limits<double>::infinity();
}
