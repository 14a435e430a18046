/*
 * Implements length, angle, rotation and direction tests for space vectors. Most direction work
 * starts from normal(), which returns a vector too short to normalise unchanged, so methods that
 * need a direction test for zero length. perpVector fixes the in-plane axes of planar entities, so
 * its choice of axis reaches beyond this class.
 */
#include "host/ge/AcGeVector3d.h"

#include <cmath>

#include "host/ge/AcGeMatrix3d.h"
#include "host/ge/GeMath.h"

// These constants have constexpr constructors and literal arguments, so they are ready before
// dynamic initialisers in other files, such as those of the AcGePlane constants, use them.
const AcGeVector3d AcGeVector3d::kIdentity(0.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kXAxis(1.0, 0.0, 0.0);
const AcGeVector3d AcGeVector3d::kYAxis(0.0, 1.0, 0.0);
const AcGeVector3d AcGeVector3d::kZAxis(0.0, 0.0, 1.0);

AcGeVector3d& AcGeVector3d::set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

double AcGeVector3d::length() const { return std::sqrt(lengthSqrd()); }

AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
    AcGeVector3d unit(*this);
    return unit.normalize(tol);
}

AcGeVector3d& AcGeVector3d::normalize(const AcGeTol& tol) {
    const double len = length();
    // The finite check stops an overflowed length from turning the vector into zero; such a
    // vector, like a NaN one, stays as it was.
    if (!isZeroLength(tol) && std::isfinite(len)) *this /= len;
    return *this;
}

AcGeVector3d AcGeVector3d::crossProduct(const AcGeVector3d& v) const {
    return AcGeVector3d(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x);
}

double AcGeVector3d::angleTo(const AcGeVector3d& other) const {
    // The cross product's length carries the sine and the dot product the cosine, both scaled by
    // the same lengths, so neither vector need be unit.
    return std::atan2(crossProduct(other).length(), dotProduct(other));
}

double AcGeVector3d::angleTo(const AcGeVector3d& other, const AcGeVector3d& reference) const {
    const double unsignedAngle = angleTo(other);
    // The cross product points against `reference` when the turn is clockwise. From +X to -Y about
    // +Z it is -Z, so the unsigned π/2 becomes 3π/2. Parallel or opposite vectors give zero here
    // and keep the unsigned angle.
    const bool clockwise = crossProduct(other).dotProduct(reference) < 0.0;
    return gemath::normalizedAngle(clockwise ? gemath::kTwoPi - unsignedAngle : unsignedAngle);
}

AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
    const AcGeVector3d k = axis.normal();
    // No axis can be formed from a zero vector, so nothing is turned.
    if (k.isZeroLength()) return *this;
    // Rodrigues' rotation formula.
    const double c = std::cos(angle);
    // For +X turned 90° about +Z, c is 0 and s is 1: the first and last terms below vanish and the
    // cross product gives +Y.
    const double s = std::sin(angle);
    *this = *this * c + k.crossProduct(*this) * s + k * (k.dotProduct(*this) * (1.0 - c));
    return *this;
}

AcGeVector3d AcGeVector3d::perpVector() const {
    const AcGeVector3d unit = normal();
    // normal() leaves a vector with an infinite or NaN component as it is, so the sum of
    // components exposes it.
    if (unit.isZeroLength() || !std::isfinite(unit.x + unit.y + unit.z))
        return AcGeVector3d::kIdentity;
    // Z × v shrinks towards zero as v nears ±Z, so Y takes over there. Changing this limit would
    // turn the U and V axes of planes whose normals lie between the old and new limits.
    constexpr double kNearAxis = 1.0 / 64.0;
    const bool nearZ = std::fabs(unit.x) < kNearAxis && std::fabs(unit.y) < kNearAxis;
    // The operand order sets the sign: +Z gives Y × Z = +X, and +X gives Z × X = +Y.
    return (nearZ ? kYAxis : kZAxis).crossProduct(unit).normal();
}

AcGeVector3d AcGeVector3d::orthoProject(const AcGeVector3d& planeNormal) const {
    const AcGeVector3d n = planeNormal.normal();
    // Removes the part along the normal, whatever the normal's length: (3,4,5) against (0,0,2)
    // leaves (3,4,0). A zero normal removes nothing.
    return *this - n * dotProduct(n);
}

AcGeVector3d& AcGeVector3d::negate() { return set(-x, -y, -z); }

AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
    const auto& e = m.entry;
    // The fourth column is left out, so translation does not affect vectors.
    return set(e[0][0] * x + e[0][1] * y + e[0][2] * z, e[1][0] * x + e[1][1] * y + e[1][2] * z,
               e[2][0] * x + e[2][1] * y + e[2][2] * z);
}

bool AcGeVector3d::isZeroLength(const AcGeTol& tol) const { return length() <= tol.equalVector(); }

bool AcGeVector3d::isUnitLength(const AcGeTol& tol) const {
    return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool AcGeVector3d::isEqualTo(const AcGeVector3d& other, const AcGeTol& tol) const {
    return (*this - other).length() <= tol.equalVector();
}

bool AcGeVector3d::isParallelTo(const AcGeVector3d& other, const AcGeTol& tol) const {
    if (isZeroLength(tol) || other.isZeroLength(tol)) return false;
    // The length of this cross product is the sine of the angle, so opposite directions pass as
    // well; isCodirectionalTo excludes them.
    return normal().crossProduct(other.normal()).length() <= tol.equalVector();
}

bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& other, const AcGeTol& tol) const {
    return isParallelTo(other, tol) && dotProduct(other) > 0.0;
}

bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& other, const AcGeTol& tol) const {
    // Without this test a zero vector would have a zero dot product and pass as perpendicular to
    // everything.
    if (isZeroLength(tol) || other.isZeroLength(tol)) return false;
    return std::fabs(normal().dotProduct(other.normal())) <= tol.equalVector();
}

AcGeVector3d& AcGeVector3d::operator+=(const AcGeVector3d& v) {
    return set(x + v.x, y + v.y, z + v.z);
}
AcGeVector3d& AcGeVector3d::operator-=(const AcGeVector3d& v) {
    return set(x - v.x, y - v.y, z - v.z);
}
AcGeVector3d& AcGeVector3d::operator*=(double s) { return set(x * s, y * s, z * s); }
AcGeVector3d& AcGeVector3d::operator/=(double s) { return set(x / s, y / s, z / s); }
