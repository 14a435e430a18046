#include "host/ge/AcGeMatrix3d.h"

#include <cmath>

#include "host/ge/AcGePlane.h"
#include "host/ge/GeMath.h"

const AcGeMatrix3d AcGeMatrix3d::kIdentity;

AcGeMatrix3d::AcGeMatrix3d() { setToIdentity(); }

AcGeMatrix3d& AcGeMatrix3d::setToIdentity() {
    gemath::setIdentity(entry);
    return *this;
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& other, const AcGeTol& tol) const {
    return gemath::isEqual(entry, other.entry, tol.equalVector());
}

double AcGeMatrix3d::det() const {
    // Expansion along the last row; for the usual affine matrices only the 3×3 minor counts.
    const auto& e = entry;
    auto minor3 = [&e](int skipColumn) {
        int c[3];
        for (int j = 0, k = 0; j < 4; ++j)
            if (j != skipColumn) c[k++] = j;
        return e[0][c[0]] * (e[1][c[1]] * e[2][c[2]] - e[1][c[2]] * e[2][c[1]]) -
               e[0][c[1]] * (e[1][c[0]] * e[2][c[2]] - e[1][c[2]] * e[2][c[0]]) +
               e[0][c[2]] * (e[1][c[0]] * e[2][c[1]] - e[1][c[1]] * e[2][c[0]]);
    };
    return -e[3][0] * minor3(0) + e[3][1] * minor3(1) - e[3][2] * minor3(2) + e[3][3] * minor3(3);
}

bool AcGeMatrix3d::isSingular(const AcGeTol& tol) const {
    AcGeMatrix3d unused;
    return !inverse(unused, tol.equalVector());
}

bool AcGeMatrix3d::inverse(AcGeMatrix3d& result, double tol) const {
    return gemath::invert(entry, result.entry, tol);
}

AcGeMatrix3d AcGeMatrix3d::inverse() const {
    AcGeMatrix3d result(*this);
    return result.invert();
}

AcGeMatrix3d& AcGeMatrix3d::invert() {
    gemath::invert(entry, entry, 0.0);
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::transpose() const {
    AcGeMatrix3d result;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) result.entry[i][j] = entry[j][i];
    return result;
}

AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& other) const {
    AcGeMatrix3d result;
    gemath::multiply(entry, other.entry, result.entry);
    return result;
}

AcGeMatrix3d& AcGeMatrix3d::operator*=(const AcGeMatrix3d& other) { return postMultBy(other); }

AcGeMatrix3d& AcGeMatrix3d::preMultBy(const AcGeMatrix3d& left) {
    gemath::multiply(left.entry, entry, entry);
    return *this;
}

AcGeMatrix3d& AcGeMatrix3d::postMultBy(const AcGeMatrix3d& right) {
    gemath::multiply(entry, right.entry, entry);
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
    AcGeMatrix3d m;
    m.entry[0][3] = v.x;
    m.entry[1][3] = v.y;
    m.entry[2][3] = v.z;
    return m;
}

namespace {

// The matrix with the given linear part that keeps `centre` fixed.
AcGeMatrix3d aboutCentre(const AcGeMatrix3d& linear, const AcGePoint3d& centre) {
    return AcGeMatrix3d::translation(centre.asVector()) * linear *
           AcGeMatrix3d::translation(-centre.asVector());
}

}  // namespace

AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis,
                                    const AcGePoint3d& centre) {
    AcGeMatrix3d m;
    const AcGeVector3d columns[3] = {AcGeVector3d::kXAxis, AcGeVector3d::kYAxis,
                                     AcGeVector3d::kZAxis};
    for (int j = 0; j < 3; ++j) {
        AcGeVector3d turned(columns[j]);
        turned.rotateBy(angle, axis);
        m.entry[0][j] = turned.x;
        m.entry[1][j] = turned.y;
        m.entry[2][j] = turned.z;
    }
    return aboutCentre(m, centre);
}

AcGeMatrix3d AcGeMatrix3d::scaling(double factor, const AcGePoint3d& centre) {
    AcGeMatrix3d m;
    for (int i = 0; i < 3; ++i) m.entry[i][i] = factor;
    return aboutCentre(m, centre);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& centre) { return scaling(-1.0, centre); }

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& pointOnPlane,
                                     const AcGeVector3d& planeNormal) {
    const AcGeVector3d n = planeNormal.normal();
    const double u[3] = {n.x, n.y, n.z};
    AcGeMatrix3d m;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) m.entry[i][j] = (i == j ? 1.0 : 0.0) - 2.0 * u[i] * u[j];
    return aboutCentre(m, pointOnPlane);
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePlane& plane) {
    return mirroring(plane.pointOnPlane(), plane.normal());
}

AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& xAxis,
                                           const AcGeVector3d& yAxis, const AcGeVector3d& zAxis) {
    setToIdentity();
    const AcGeVector3d columns[4] = {xAxis, yAxis, zAxis, origin.asVector()};
    for (int j = 0; j < 4; ++j) {
        entry[0][j] = columns[j].x;
        entry[1][j] = columns[j].y;
        entry[2][j] = columns[j].z;
    }
    return *this;
}

void AcGeMatrix3d::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& xAxis, AcGeVector3d& yAxis,
                                  AcGeVector3d& zAxis) const {
    xAxis.set(entry[0][0], entry[1][0], entry[2][0]);
    yAxis.set(entry[0][1], entry[1][1], entry[2][1]);
    zAxis.set(entry[0][2], entry[1][2], entry[2][2]);
    origin.set(entry[0][3], entry[1][3], entry[2][3]);
}

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX,
                                         const AcGeVector3d& fromY, const AcGeVector3d& fromZ,
                                         const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                         const AcGeVector3d& toY, const AcGeVector3d& toZ) {
    AcGeMatrix3d from;
    from.setCoordSystem(fromOrigin, fromX, fromY, fromZ);
    AcGeMatrix3d fromInverse;
    if (!from.inverse(fromInverse)) return kIdentity;
    AcGeMatrix3d to;
    to.setCoordSystem(toOrigin, toX, toY, toZ);
    return to * fromInverse;
}

AcGeMatrix3d AcGeMatrix3d::planeToWorld(const AcGeVector3d& normal) {
    const AcGeVector3d z = normal.normal();
    const AcGeVector3d x = z.perpVector();
    AcGeMatrix3d m;
    if (x.isZeroLength()) return m;
    return m.setCoordSystem(AcGePoint3d::kOrigin, x, z.crossProduct(x), z);
}

AcGeMatrix3d AcGeMatrix3d::worldToPlane(const AcGeVector3d& normal) {
    return planeToWorld(normal).inverse();
}

AcGePoint3d operator*(const AcGeMatrix3d& m, const AcGePoint3d& p) {
    const auto& e = m.entry;
    double out[4];
    for (int i = 0; i < 4; ++i) out[i] = e[i][0] * p.x + e[i][1] * p.y + e[i][2] * p.z + e[i][3];
    const double w = out[3];
    return w == 1.0 ? AcGePoint3d(out[0], out[1], out[2])
                    : AcGePoint3d(out[0] / w, out[1] / w, out[2] / w);
}

AcGeVector3d operator*(const AcGeMatrix3d& m, const AcGeVector3d& v) {
    AcGeVector3d result(v);
    return result.transformBy(m);
}
