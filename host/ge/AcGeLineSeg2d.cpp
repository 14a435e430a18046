#include "host/ge/AcGeLineSeg2d.h"

AcGeLineSeg2d::AcGeLineSeg2d()
    : AcGeLinearEnt2d(AcGePoint2d::kOrigin, AcGeVector2d::kXAxis), m_end(1.0, 0.0) {}

AcGeLineSeg2d::AcGeLineSeg2d(const AcGePoint2d& start, const AcGePoint2d& end)
    : AcGeLinearEnt2d(start, end - start), m_end(end) {}

AcGeLineSeg2d& AcGeLineSeg2d::set(const AcGePoint2d& start, const AcGePoint2d& end) {
    m_point = start;
    m_direction = end - start;
    m_end = end;
    return *this;
}

void AcGeLineSeg2d::getInterval(double& startParam, double& endParam) const {
    startParam = 0.0;
    endParam = 1.0;
}

AcGePoint2d AcGeLineSeg2d::evalPoint(double param) const {
    return param == 1.0 ? m_end : AcGeLinearEnt2d::evalPoint(param);
}
