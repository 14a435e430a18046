#include "host/ge/AcGeMatrix2d.h"

#include <cmath>

#include "host/ge/GeMath.h"

const AcGeMatrix2d AcGeMatrix2d::kIdentity;

AcGeMatrix2d::AcGeMatrix2d() { setToIdentity(); }

AcGeMatrix2d& AcGeMatrix2d::setToIdentity() {
    gemath::setIdentity(entry);
    return *this;
}

bool AcGeMatrix2d::isEqualTo(const AcGeMatrix2d& other, const AcGeTol& tol) const {
    return gemath::isEqual(entry, other.entry, tol.equalVector());
}

double AcGeMatrix2d::det() const {
    const auto& e = entry;
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
           e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
           e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

bool AcGeMatrix2d::isSingular(const AcGeTol& tol) const {
    AcGeMatrix2d unused;
    return !inverse(unused, tol.equalVector());
}

bool AcGeMatrix2d::inverse(AcGeMatrix2d& result, double tol) const {
    return gemath::invert(entry, result.entry, tol);
}

AcGeMatrix2d AcGeMatrix2d::inverse() const {
    AcGeMatrix2d result(*this);
    return result.invert();
}

AcGeMatrix2d& AcGeMatrix2d::invert() {
    gemath::invert(entry, entry, 0.0);
    return *this;
}

AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& other) const {
    AcGeMatrix2d result;
    gemath::multiply(entry, other.entry, result.entry);
    return result;
}

AcGeMatrix2d& AcGeMatrix2d::operator*=(const AcGeMatrix2d& other) { return postMultBy(other); }

AcGeMatrix2d& AcGeMatrix2d::preMultBy(const AcGeMatrix2d& left) {
    gemath::multiply(left.entry, entry, entry);
    return *this;
}

AcGeMatrix2d& AcGeMatrix2d::postMultBy(const AcGeMatrix2d& right) {
    gemath::multiply(entry, right.entry, entry);
    return *this;
}

AcGeMatrix2d AcGeMatrix2d::translation(const AcGeVector2d& v) {
    AcGeMatrix2d m;
    m.entry[0][2] = v.x;
    m.entry[1][2] = v.y;
    return m;
}

AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& centre) {
    AcGeMatrix2d m;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    m.entry[0][0] = c;
    m.entry[0][1] = -s;
    m.entry[1][0] = s;
    m.entry[1][1] = c;
    return translation(centre.asVector()) * m * translation(-centre.asVector());
}

AcGeMatrix2d AcGeMatrix2d::scaling(double factor, const AcGePoint2d& centre) {
    AcGeMatrix2d m;
    m.entry[0][0] = factor;
    m.entry[1][1] = factor;
    return translation(centre.asVector()) * m * translation(-centre.asVector());
}

AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& centre) { return scaling(-1.0, centre); }

AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& point, const AcGeVector2d& direction) {
    const AcGeVector2d u = direction.normal();
    AcGeMatrix2d m;
    m.entry[0][0] = 2.0 * u.x * u.x - 1.0;
    m.entry[0][1] = 2.0 * u.x * u.y;
    m.entry[1][0] = 2.0 * u.x * u.y;
    m.entry[1][1] = 2.0 * u.y * u.y - 1.0;
    return translation(point.asVector()) * m * translation(-point.asVector());
}

AcGeMatrix2d& AcGeMatrix2d::setCoordSystem(const AcGePoint2d& origin, const AcGeVector2d& xAxis,
                                           const AcGeVector2d& yAxis) {
    setToIdentity();
    AcGeMatrix2d& m = *this;
    m.entry[0][0] = xAxis.x;
    m.entry[1][0] = xAxis.y;
    m.entry[0][1] = yAxis.x;
    m.entry[1][1] = yAxis.y;
    m.entry[0][2] = origin.x;
    m.entry[1][2] = origin.y;
    return m;
}

AcGePoint2d operator*(const AcGeMatrix2d& m, const AcGePoint2d& p) {
    const auto& e = m.entry;
    const double x = e[0][0] * p.x + e[0][1] * p.y + e[0][2];
    const double y = e[1][0] * p.x + e[1][1] * p.y + e[1][2];
    const double w = e[2][0] * p.x + e[2][1] * p.y + e[2][2];
    return w == 1.0 ? AcGePoint2d(x, y) : AcGePoint2d(x / w, y / w);
}

AcGeVector2d operator*(const AcGeMatrix2d& m, const AcGeVector2d& v) {
    AcGeVector2d result(v);
    return result.transformBy(m);
}
