#include "host/ge/AcGeLineSeg3d.h"

AcGeLineSeg3d::AcGeLineSeg3d()
    : AcGeLinearEnt3d(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis), m_end(1.0, 0.0, 0.0) {}

AcGeLineSeg3d::AcGeLineSeg3d(const AcGePoint3d& start, const AcGePoint3d& end)
    : AcGeLinearEnt3d(start, end - start), m_end(end) {}

AcGeLineSeg3d& AcGeLineSeg3d::set(const AcGePoint3d& start, const AcGePoint3d& end) {
    m_point = start;
    m_direction = end - start;
    m_end = end;
    return *this;
}

void AcGeLineSeg3d::getInterval(double& startParam, double& endParam) const {
    startParam = 0.0;
    endParam = 1.0;
}

AcGePoint3d AcGeLineSeg3d::evalPoint(double param) const {
    return param == 1.0 ? m_end : AcGeLinearEnt3d::evalPoint(param);
}
