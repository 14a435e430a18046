#pragma once
// A vector in space. A new vector is zero.

#include "host/ge/AcGeContext.h"

class AcGeMatrix3d;

class AcGeVector3d {
  public:
    static const AcGeVector3d kIdentity;  // the zero vector
    static const AcGeVector3d kXAxis;
    static const AcGeVector3d kYAxis;
    static const AcGeVector3d kZAxis;

    constexpr AcGeVector3d() = default;
    constexpr AcGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    AcGeVector3d& set(double xx, double yy, double zz);

    double length() const;
    double lengthSqrd() const { return x * x + y * y + z * z; }
    // The unit vector in this direction; a vector of zero length is returned unchanged.
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    AcGeVector3d crossProduct(const AcGeVector3d& v) const;
    // The unsigned angle between the two vectors, in [0, π].
    double angleTo(const AcGeVector3d& other) const;
    // The angle from this vector to `other`, counter-clockwise seen from the tip of
    // `reference` (right-handed about it), in [0, 2π).
    double angleTo(const AcGeVector3d& other, const AcGeVector3d& reference) const;
    // Turns this vector by `angle` about `axis` (right-handed).
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    // A unit vector perpendicular to this one (zero for a zero vector). The rule is fixed:
    // for a vector close to ±Z it is Y × v, else Z × v, both made unit, so (0,0,1) gives +X.
    AcGeVector3d perpVector() const;
    // The part of this vector perpendicular to `planeNormal`.
    AcGeVector3d orthoProject(const AcGeVector3d& planeNormal) const;
    AcGeVector3d& negate();
    AcGeVector3d& transformBy(const AcGeMatrix3d& matrix);

    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeVector3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& other, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeVector3d operator-() const { return AcGeVector3d(-x, -y, -z); }
    AcGeVector3d operator+(const AcGeVector3d& v) const {
        return AcGeVector3d(x + v.x, y + v.y, z + v.z);
    }
    AcGeVector3d operator-(const AcGeVector3d& v) const {
        return AcGeVector3d(x - v.x, y - v.y, z - v.z);
    }
    AcGeVector3d operator*(double s) const { return AcGeVector3d(x * s, y * s, z * s); }
    AcGeVector3d operator/(double s) const { return AcGeVector3d(x / s, y / s, z / s); }
    AcGeVector3d& operator+=(const AcGeVector3d& v);
    AcGeVector3d& operator-=(const AcGeVector3d& v);
    AcGeVector3d& operator*=(double s);
    AcGeVector3d& operator/=(double s);
    // Equal within the global tolerance.
    bool operator==(const AcGeVector3d& other) const { return isEqualTo(other); }
    bool operator!=(const AcGeVector3d& other) const { return !isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }
