#pragma once
// A 4×4 matrix acting on points and vectors in space (the last row is the projective row).
// Points are columns: m * p applies m to p, and (a * b) applies b first. Vectors take only
// the upper-left 3×3 part.

#include "host/ge/AcGePoint3d.h"
#include "host/ge/AcGeVector3d.h"

class AcGePlane;

class AcGeMatrix3d {
  public:
    static const AcGeMatrix3d kIdentity;

    AcGeMatrix3d();

    AcGeMatrix3d& setToIdentity();
    bool isEqualTo(const AcGeMatrix3d& other, const AcGeTol& tol = AcGeContext::gTol) const;
    double det() const;
    bool isSingular(const AcGeTol& tol = AcGeContext::gTol) const;
    // False, with `result` untouched, when the matrix is singular.
    bool inverse(AcGeMatrix3d& result, double tol = 0.0) const;
    // The inverse; a singular matrix is returned unchanged.
    AcGeMatrix3d inverse() const;
    AcGeMatrix3d& invert();
    AcGeMatrix3d transpose() const;

    AcGeMatrix3d operator*(const AcGeMatrix3d& other) const;
    AcGeMatrix3d& operator*=(const AcGeMatrix3d& other);
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& left);
    AcGeMatrix3d& postMultBy(const AcGeMatrix3d& right);
    bool operator==(const AcGeMatrix3d& other) const { return isEqualTo(other); }
    bool operator!=(const AcGeMatrix3d& other) const { return !isEqualTo(other); }

    static AcGeMatrix3d translation(const AcGeVector3d& v);
    // Turning by `angle` about the axis through `centre` along `axis` (right-handed).
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis,
                                 const AcGePoint3d& centre = AcGePoint3d::kOrigin);
    static AcGeMatrix3d scaling(double factor, const AcGePoint3d& centre = AcGePoint3d::kOrigin);
    // Reflection in a point (every coordinate negated about it).
    static AcGeMatrix3d mirroring(const AcGePoint3d& centre);
    // Reflection in the plane through `pointOnPlane` with normal `planeNormal`.
    static AcGeMatrix3d mirroring(const AcGePoint3d& pointOnPlane, const AcGeVector3d& planeNormal);
    static AcGeMatrix3d mirroring(const AcGePlane& plane);

    // Becomes the matrix that places the world frame at `origin` with axes `xAxis`,
    // `yAxis` and `zAxis`: the world origin goes to `origin`, +X to `xAxis` and so on.
    // Its inverse maps points of that frame's placement back to world coordinates of the
    // frame (into the frame's plane).
    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                 const AcGeVector3d& yAxis, const AcGeVector3d& zAxis);
    void getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                        AcGeVector3d& zAxis) const;
    // Maps the frame `from` onto the frame `to`: a point with coordinates (a, b, c) in
    // `from` goes to the point with the same coordinates in `to`. When the `from` axes do
    // not span space the result is the identity.
    static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX,
                                      const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                      const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                      const AcGeVector3d& toY, const AcGeVector3d& toZ);
    // The frame of a plane with this normal through the origin: X = normal.perpVector(),
    // Y = normal × X, Z = normal (unit). worldToPlane is its inverse.
    static AcGeMatrix3d planeToWorld(const AcGeVector3d& normal);
    static AcGeMatrix3d worldToPlane(const AcGeVector3d& normal);

    double entry[4][4];
};

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p);
AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v);
