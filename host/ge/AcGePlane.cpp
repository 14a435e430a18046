/*
 * Sets up unbounded planes from an origin and normal or from three points, both routes ending in
 * the base class's setFrame, and measures signed distances.
 */
#include "host/ge/AcGePlane.h"

const AcGePlane AcGePlane::kXYPlane(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis);
const AcGePlane AcGePlane::kYZPlane(AcGePoint3d::kOrigin, AcGeVector3d::kXAxis);
const AcGePlane AcGePlane::kZXPlane(AcGePoint3d::kOrigin, AcGeVector3d::kYAxis);

AcGePlane::AcGePlane(const AcGePoint3d& origin, const AcGeVector3d& normal) { set(origin, normal); }

AcGePlane::AcGePlane(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    set(p1, p2, p3);
}

AcGePlane& AcGePlane::set(const AcGePoint3d& origin, const AcGeVector3d& normal) {
    setFrame(origin, normal);
    return *this;
}

AcGePlane& AcGePlane::set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    const AcGeVector3d a = p2 - p1;
    const AcGeVector3d b = p3 - p1;
    // If p2 or p3 equals p1, isParallelTo is false, but the cross product is zero and the plane is
    // still degenerate.
    setFrame(p1, a.isParallelTo(b) ? AcGeVector3d::kIdentity : a.crossProduct(b));
    return *this;
}

double AcGePlane::signedDistanceTo(const AcGePoint3d& point) const {
    // The unit normal makes this a true length: for kXYPlane, (3,4,-2) gives -2.
    return (point - m_origin).dotProduct(m_normal);
}
