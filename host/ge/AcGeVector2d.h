#pragma once
// A vector in the plane.

#include "host/ge/AcGeContext.h"

class AcGeMatrix2d;

class AcGeVector2d {
  public:
    static const AcGeVector2d kIdentity;  // the zero vector
    static const AcGeVector2d kXAxis;
    static const AcGeVector2d kYAxis;

    constexpr AcGeVector2d() = default;
    constexpr AcGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    AcGeVector2d& set(double xx, double yy);

    double length() const;
    double lengthSqrd() const { return x * x + y * y; }
    // The unit vector in this direction; a vector of zero length is returned unchanged.
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol);
    // The angle from +X, counter-clockwise, in [0, 2π).
    double angle() const;
    // The unsigned angle between the two vectors, in [0, π].
    double angleTo(const AcGeVector2d& other) const;
    double dotProduct(const AcGeVector2d& other) const { return x * other.x + y * other.y; }
    // This vector turned by +90°, of the same length.
    AcGeVector2d perpVector() const { return AcGeVector2d(-y, x); }
    AcGeVector2d& rotateBy(double angle);
    AcGeVector2d& negate();
    AcGeVector2d& transformBy(const AcGeMatrix2d& matrix);

    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isUnitLength(const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isParallelTo(const AcGeVector2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector2d& other, const AcGeTol& tol = AcGeContext::gTol) const;

    AcGeVector2d operator-() const { return AcGeVector2d(-x, -y); }
    AcGeVector2d operator+(const AcGeVector2d& v) const { return AcGeVector2d(x + v.x, y + v.y); }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return AcGeVector2d(x - v.x, y - v.y); }
    AcGeVector2d operator*(double s) const { return AcGeVector2d(x * s, y * s); }
    AcGeVector2d operator/(double s) const { return AcGeVector2d(x / s, y / s); }
    AcGeVector2d& operator+=(const AcGeVector2d& v);
    AcGeVector2d& operator-=(const AcGeVector2d& v);
    AcGeVector2d& operator*=(double s);
    AcGeVector2d& operator/=(double s);
    // Equal within the global tolerance.
    bool operator==(const AcGeVector2d& other) const { return isEqualTo(other); }
    bool operator!=(const AcGeVector2d& other) const { return !isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
};

inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }
