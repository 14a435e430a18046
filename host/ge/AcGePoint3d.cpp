/*
 * Implements the changes and comparisons of a space point; rotation and scaling work on the offset
 * from `about`, so that point stays fixed.
 */
#include "host/ge/AcGePoint3d.h"

#include "host/ge/AcGeMatrix3d.h"

const AcGePoint3d AcGePoint3d::kOrigin(0.0, 0.0, 0.0);

AcGePoint3d& AcGePoint3d::set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

double AcGePoint3d::distanceTo(const AcGePoint3d& other) const { return (*this - other).length(); }

bool AcGePoint3d::isEqualTo(const AcGePoint3d& other, const AcGeTol& tol) const {
    return distanceTo(other) <= tol.equalPoint();
}

// An axis of zero length leaves the offset unturned, and so the point in place.
AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis,
                                   const AcGePoint3d& about) {
    *this = about + (*this - about).rotateBy(angle, axis);
    return *this;
}

// Scaling (3,0,0) by 2 about (1,0,0) doubles the offset (2,0,0) and gives (5,0,0).
AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& about) {
    *this = about + (*this - about) * factor;
    return *this;
}

// Unlike AcGeVector3d::transformBy, this also applies the matrix's translation.
AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& matrix) { return *this = matrix * *this; }

AcGePoint3d& AcGePoint3d::operator+=(const AcGeVector3d& v) {
    return set(x + v.x, y + v.y, z + v.z);
}
AcGePoint3d& AcGePoint3d::operator-=(const AcGeVector3d& v) {
    return set(x - v.x, y - v.y, z - v.z);
}
