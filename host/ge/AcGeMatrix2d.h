#pragma once
// A 3×3 matrix acting on points of the plane (the last row is the projective row).
// Points are columns: the product m * p applies m to p, and (a * b) applies b first.

#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeVector2d.h"

class AcGeMatrix2d {
  public:
    static const AcGeMatrix2d kIdentity;

    AcGeMatrix2d();

    AcGeMatrix2d& setToIdentity();
    bool isEqualTo(const AcGeMatrix2d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    double det() const;
    bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
    // False, with `result` untouched, when the matrix is singular.
    bool inverse(AcGeMatrix2d& result, double tol = 0.0) const;
    // The inverse; a singular matrix is returned unchanged.
    AcGeMatrix2d inverse() const;
    AcGeMatrix2d& invert();

    AcGeMatrix2d operator*(const AcGeMatrix2d& other) const;
    AcGeMatrix2d& operator*=(const AcGeMatrix2d& other);
    AcGeMatrix2d& preMultBy(const AcGeMatrix2d& left);
    AcGeMatrix2d& postMultBy(const AcGeMatrix2d& right);

    static AcGeMatrix2d translation(const AcGeVector2d& v);
    static AcGeMatrix2d rotation(double angle, const AcGePoint2d& centre = AcGePoint2d::kOrigin);
    static AcGeMatrix2d scaling(double factor, const AcGePoint2d& centre = AcGePoint2d::kOrigin);
    // Reflection in a point (a half turn about it).
    static AcGeMatrix2d mirroring(const AcGePoint2d& centre);
    // Reflection in the line through `point` along `direction`.
    static AcGeMatrix2d mirroring(const AcGePoint2d& point, const AcGeVector2d& direction);

    // Becomes the matrix that places the world frame at `origin` with axes `xAxis` and
    // `yAxis`: the world origin goes to `origin`, +X to `xAxis`, +Y to `yAxis`.
    AcGeMatrix2d& setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& xAxis,
                                 const AcGeVector2d& yAxis);

    double entry[3][3];
};

AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p);
AcGeVector2d operator*(const AcGeMatrix2d& m, const AcGeVector2d& v);
