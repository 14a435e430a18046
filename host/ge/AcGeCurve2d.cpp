/*
 * Answers general curve questions through each curve's own overrides: distance and on-curve tests
 * rest on closestPointTo.
 */
#include "host/ge/AcGeCurve2d.h"

#include "host/ge/GeMath.h"

double AcGeCurve2d::distanceTo(const AcGePoint2d& point, const AcGeTol& tol) const {
    return closestPointTo(point, tol).distanceTo(point);
}

bool AcGeCurve2d::isOn(const AcGePoint2d& point, const AcGeTol& tol) const {
    // Non-finite points fail before closestPointTo runs; a distance exactly equal to the tolerance
    // still counts.
    return gemath::isFinite(point.x, point.y) && distanceTo(point, tol) <= tol.equalPoint();
}

bool AcGeCurve2d::isBounded() const { return gemath::hasFiniteInterval(*this); }

bool AcGeCurve2d::hasStartPoint(AcGePoint2d& point) const {
    return gemath::intervalEndPoint(*this, true, point);
}

bool AcGeCurve2d::hasEndPoint(AcGePoint2d& point) const {
    // False asks for the end point; hasStartPoint passes true.
    return gemath::intervalEndPoint(*this, false, point);
}

void AcGeCurve2d::getSamplePoints(int n, AcGePoint2dArray& points) const {
    gemath::samplePoints(*this, n, points);
}
