#pragma once
// A point in space. A new point is the origin.

#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeVector3d.h"

class AcGeMatrix3d;

class AcGePoint3d {
  public:
    static const AcGePoint3d kOrigin;

    constexpr AcGePoint3d() = default;
    constexpr AcGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    AcGePoint3d& set(double xx, double yy, double zz);

    double distanceTo(const AcGePoint3d& other) const;
    bool isEqualTo(const AcGePoint3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    // Turns the point by `angle` about the axis through `about` along `axis` (right-handed).
    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis,
                          const AcGePoint3d& about = kOrigin);
    AcGePoint3d& scaleBy(double factor, const AcGePoint3d& about = kOrigin);
    AcGePoint3d& transformBy(const AcGeMatrix3d& matrix);
    AcGeVector3d asVector() const { return AcGeVector3d(x, y, z); }
    // The x and y of the point.
    AcGePoint2d convert2d() const { return AcGePoint2d(x, y); }

    AcGePoint3d operator+(const AcGeVector3d& v) const {
        return AcGePoint3d(x + v.x, y + v.y, z + v.z);
    }
    AcGePoint3d operator-(const AcGeVector3d& v) const {
        return AcGePoint3d(x - v.x, y - v.y, z - v.z);
    }
    AcGeVector3d operator-(const AcGePoint3d& p) const {
        return AcGeVector3d(x - p.x, y - p.y, z - p.z);
    }
    AcGePoint3d& operator+=(const AcGeVector3d& v);
    AcGePoint3d& operator-=(const AcGeVector3d& v);
    // Equal within the global tolerance.
    bool operator==(const AcGePoint3d& other) const { return isEqualTo(other); }
    bool operator!=(const AcGePoint3d& other) const { return !isEqualTo(other); }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};
