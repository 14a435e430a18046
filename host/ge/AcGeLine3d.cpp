#include "host/ge/AcGeLine3d.h"

#include <limits>

#include "host/ge/AcGePlane.h"

AcGeLine3d::AcGeLine3d() : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis) {}

AcGeLine3d::AcGeLine3d(const AcGePoint3d& p1, const AcGePoint3d& p2)
    : AcGeLinearEnt3d(p1, p2 - p1) {}

AcGeLine3d::AcGeLine3d(const AcGePoint3d& point, const AcGeVector3d& direction)
    : AcGeLinearEnt3d(point, direction) {}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2) {
    return set(p1, p2 - p1);
}

AcGeLine3d& AcGeLine3d::set(const AcGePoint3d& point, const AcGeVector3d& direction) {
    m_point = point;
    m_direction = direction;
    return *this;
}

void AcGeLine3d::getPerpPlane(const AcGePoint3d& point, AcGePlane& plane) const {
    plane.set(point, m_direction);
}

void AcGeLine3d::getInterval(double& startParam, double& endParam) const {
    startParam = -std::numeric_limits<double>::infinity();
    endParam = std::numeric_limits<double>::infinity();
}
