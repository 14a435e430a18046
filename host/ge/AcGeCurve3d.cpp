#include "host/ge/AcGeCurve3d.h"

#include "host/ge/GeMath.h"

double AcGeCurve3d::distanceTo(const AcGePoint3d& point, const AcGeTol& tol) const {
    return closestPointTo(point, tol).distanceTo(point);
}

bool AcGeCurve3d::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
    return gemath::isFinite(point.x, point.y, point.z) &&
           distanceTo(point, tol) <= tol.equalPoint();
}

bool AcGeCurve3d::isBounded() const { return gemath::hasFiniteInterval(*this); }

bool AcGeCurve3d::hasStartPoint(AcGePoint3d& point) const {
    return gemath::intervalEndPoint(*this, true, point);
}

bool AcGeCurve3d::hasEndPoint(AcGePoint3d& point) const {
    return gemath::intervalEndPoint(*this, false, point);
}

void AcGeCurve3d::getSamplePoints(int n, AcGePoint3dArray& points) const {
    gemath::samplePoints(*this, n, points);
}
