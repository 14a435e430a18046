/*
 * Keeps positions apart from displacements: the difference of two points is a vector, and a point
 * moves only by adding or subtracting a vector. Changing methods return the point itself, so calls
 * can be chained.
 */
#pragma once
// A point in the plane.

#include "host/ge/AcGeVector2d.h"

// Used here only by reference, so the full matrix definition is not needed.
class AcGeMatrix2d;

class AcGePoint2d {
  public:
    static const AcGePoint2d kOrigin;

    constexpr AcGePoint2d() = default;
    constexpr AcGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    AcGePoint2d& set(double xx, double yy);

    double distanceTo(const AcGePoint2d& other) const;
    bool isEqualTo(const AcGePoint2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    AcGePoint2d& rotateBy(double angle, const AcGePoint2d& about = kOrigin);
    AcGePoint2d& scaleBy(double factor, const AcGePoint2d& about = kOrigin);
    AcGePoint2d& transformBy(const AcGeMatrix2d& matrix);
    AcGeVector2d asVector() const { return AcGeVector2d(x, y); }

    AcGePoint2d operator+(const AcGeVector2d& v) const { return AcGePoint2d(x + v.x, y + v.y); }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return AcGePoint2d(x - v.x, y - v.y); }
    AcGeVector2d operator-(const AcGePoint2d& p) const { return AcGeVector2d(x - p.x, y - p.y); }
    AcGePoint2d& operator+=(const AcGeVector2d& v);
    AcGePoint2d& operator-=(const AcGeVector2d& v);
    // Equal within the global tolerance.
    bool operator==(const AcGePoint2d& other) const { return isEqualTo(other); }
    // Not an exact comparison, and not transitive: with a tolerance of 1e-8, x = 0 equals 0.8e-8
    // and that equals 1.6e-8, but 0 does not equal 1.6e-8.
    bool operator!=(const AcGePoint2d& other) const { return !isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
};
