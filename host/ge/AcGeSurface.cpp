/*
 * Derives distance and the on-surface test from the closestPointTo of the concrete surface.
 */
#include "host/ge/AcGeSurface.h"

#include "host/ge/GeMath.h"

double AcGeSurface::distanceTo(const AcGePoint3d& point, const AcGeTol& tol) const {
    return closestPointTo(point, tol).distanceTo(point);
}

bool AcGeSurface::isOn(const AcGePoint3d& point, const AcGeTol& tol) const {
    // Infinite or NaN points are rejected before any projection.
    return gemath::isFinite(point.x, point.y, point.z) &&
           distanceTo(point, tol) <= tol.equalPoint();
}
