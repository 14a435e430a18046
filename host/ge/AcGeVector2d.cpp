/*
 * Implements length, angle and direction tests for plane vectors. The direction tests compare unit
 * vectors, so their tolerance does not depend on the lengths, and the changing methods mostly go
 * through set, whose arguments are computed before either coordinate is overwritten.
 */
#include "host/ge/AcGeVector2d.h"

#include <cmath>

#include "host/ge/AcGeMatrix2d.h"
#include "host/ge/GeMath.h"

const AcGeVector2d AcGeVector2d::kIdentity(0.0, 0.0);
const AcGeVector2d AcGeVector2d::kXAxis(1.0, 0.0);
const AcGeVector2d AcGeVector2d::kYAxis(0.0, 1.0);

AcGeVector2d& AcGeVector2d::set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
}

double AcGeVector2d::length() const { return std::sqrt(lengthSqrd()); }

AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
    AcGeVector2d unit(*this);
    return unit.normalize(tol);
}

AcGeVector2d& AcGeVector2d::normalize(const AcGeTol& tol) {
    const double len = length();
    // A NaN length passes the zero test, and an overflowed one, as for (1e200, 0), would divide
    // the vector down to zero; both leave the vector unchanged.
    if (!isZeroLength(tol) && std::isfinite(len)) *this /= len;
    return *this;
}

double AcGeVector2d::angle() const { return gemath::normalizedAngle(std::atan2(y, x)); }

double AcGeVector2d::angleTo(const AcGeVector2d& other) const {
    // The perpendicular's dot product is the plane cross product, x * other.y - y * other.x.
    // Dropping its sign loses the turning sense, and atan2 stays accurate near 0 and π, where an
    // arc cosine would not.
    return std::atan2(std::fabs(perpVector().dotProduct(other)), dotProduct(other));
}

AcGeVector2d& AcGeVector2d::rotateBy(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return set(c * x - s * y, s * x + c * y);
}

AcGeVector2d& AcGeVector2d::negate() { return set(-x, -y); }

AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& m) {
    // Takes just the upper-left 2×2 part, so a translation does not alter a vector.
    return set(m.entry[0][0] * x + m.entry[0][1] * y, m.entry[1][0] * x + m.entry[1][1] * y);
}

bool AcGeVector2d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector2d::isUnitLength(const AcGeTol& tol) const {
    return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector2d::isEqualTo(const AcGeVector2d& other, const AcGeTol& tol) const {
    return (*this - other).length() <= tol.equalVector();
}

bool AcGeVector2d::isParallelTo(const AcGeVector2d& other, const AcGeTol& tol) const {
    // A zero vector has no direction, so it is parallel to nothing, not even itself.
    if (isZeroLength(tol) || other.isZeroLength(tol)) return false;
    // This is the sine of the angle between them, so opposite vectors such as (1,0) and (-3,0)
    // count as parallel.
    return std::fabs(normal().perpVector().dotProduct(other.normal())) <= tol.equalVector();
}

bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& other, const AcGeTol& tol) const {
    // The sign of the dot product rules out the opposite direction.
    return isParallelTo(other, tol) && dotProduct(other) > 0.0;
}

bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& other, const AcGeTol& tol) const {
    if (isZeroLength(tol) || other.isZeroLength(tol)) return false;
    // Here the cosine is tested: near zero means a right angle.
    return std::fabs(normal().dotProduct(other.normal())) <= tol.equalVector();
}

AcGeVector2d& AcGeVector2d::operator+=(const AcGeVector2d& v) { return set(x + v.x, y + v.y); }
AcGeVector2d& AcGeVector2d::operator-=(const AcGeVector2d& v) { return set(x - v.x, y - v.y); }
AcGeVector2d& AcGeVector2d::operator*=(double s) { return set(x * s, y * s); }
AcGeVector2d& AcGeVector2d::operator/=(double s) { return set(x / s, y / s); }
