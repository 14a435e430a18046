/*
 * Implements the changes and comparisons of a plane point by way of vectors: rotation and scaling
 * act on the offset from a fixed point, which is then added back.
 */
#include "host/ge/AcGePoint2d.h"

#include <cmath>

#include "host/ge/AcGeMatrix2d.h"

const AcGePoint2d AcGePoint2d::kOrigin(0.0, 0.0);

AcGePoint2d& AcGePoint2d::set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
}

double AcGePoint2d::distanceTo(const AcGePoint2d& other) const { return (*this - other).length(); }

bool AcGePoint2d::isEqualTo(const AcGePoint2d& other, const AcGeTol& tol) const {
    // The limit itself counts as equal; a NaN coordinate makes the comparison false, even against
    // the same point.
    return distanceTo(other) <= tol.equalPoint();
}

// Turning (2,0) by 90° about (1,0) turns the offset (1,0) into (0,1) and gives (1,1).
AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& about) {
    *this = about + (*this - about).rotateBy(angle);
    return *this;
}

AcGePoint2d& AcGePoint2d::scaleBy(double factor, const AcGePoint2d& about) {
    *this = about + (*this - about) * factor;
    return *this;
}

AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& matrix) { return *this = matrix * *this; }

AcGePoint2d& AcGePoint2d::operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
AcGePoint2d& AcGePoint2d::operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }
