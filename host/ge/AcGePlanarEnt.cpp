/*
 * Holds a plane as an origin, a unit normal and two in-plane axes, and answers crossing,
 * parallelism and nearest-point queries from them. setFrame derives normal and axes together, and
 * a normal that cannot be formed is stored as zero, which the queries test through isDegenerate.
 * closestPointTo also drives the inherited isOn, on which isCoplanarTo relies.
 */
#include "host/ge/AcGePlanarEnt.h"

#include <cmath>

#include "host/ge/AcGeLinearEnt3d.h"
#include "host/ge/GeMath.h"

AcGePlanarEnt::AcGePlanarEnt() { setFrame(AcGePoint3d::kOrigin, AcGeVector3d::kZAxis); }

void AcGePlanarEnt::setFrame(const AcGePoint3d& origin, const AcGeVector3d& normal) {
    m_origin = origin;
    m_normal = normal.normal();
    // normal() returns a too short or NaN vector unchanged, so it fails this test. The zero stored
    // instead makes both axes zero too.
    if (!m_normal.isUnitLength()) m_normal = AcGeVector3d::kIdentity;
    m_uAxis = m_normal.perpVector();
    m_vAxis = m_normal.crossProduct(m_uAxis);
}

void AcGePlanarEnt::getCoordSystem(AcGePoint3d& origin, AcGeVector3d& uAxis,
                                   AcGeVector3d& vAxis) const {
    origin = m_origin;
    uAxis = m_uAxis;
    vAxis = m_vAxis;
}

bool AcGePlanarEnt::isDegenerate() const {
    return m_normal.isZeroLength() || !gemath::isFinite(m_origin.x, m_origin.y, m_origin.z);
}

bool AcGePlanarEnt::intersectWith(const AcGeLinearEnt3d& line, AcGePoint3d& point,
                                  const AcGeTol& tol) const {
    if (isDegenerate() || line.isDegenerate(tol) || isParallelTo(line, tol)) return false;
    const AcGeVector3d u = line.direction();
    const AcGePoint3d base = line.pointOnLine();
    // Solves (base + u * along - m_origin) · normal = 0. For the XY plane, base (0,0,5) and u
    // (0,0,-1) this is -5 / -1 = 5. The parallel test above keeps the divisor from being near
    // zero.
    const double along = (m_origin - base).dotProduct(m_normal) / u.dotProduct(m_normal);
    const AcGePoint3d crossing = base + u * along;
    // The crossing was found on the unbounded line, so the entity's own extent is checked here,
    // before `point` is written.
    if (!line.isOn(crossing, tol)) return false;
    point = crossing;
    return true;
}

bool AcGePlanarEnt::isParallelTo(const AcGeLinearEnt3d& line, const AcGeTol& tol) const {
    return !isDegenerate() && !line.isDegenerate(tol) &&
           std::fabs(line.direction().dotProduct(m_normal)) <= tol.equalVector();
}

bool AcGePlanarEnt::isParallelTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
    return !isDegenerate() && !other.isDegenerate() && m_normal.isParallelTo(other.m_normal, tol);
}

bool AcGePlanarEnt::isCoplanarTo(const AcGePlanarEnt& other, const AcGeTol& tol) const {
    // Once the normals are parallel, in the same or opposite sense, one shared point settles it.
    return isParallelTo(other, tol) && isOn(other.m_origin, tol);
}

AcGePoint3d AcGePlanarEnt::closestPointTo(const AcGePoint3d& point, const AcGeTol& tol) const {
    // With a zero normal the formula below would return `point` itself, putting every finite point
    // on the plane.
    if (isDegenerate()) return m_origin;
    return point - m_normal * (point - m_origin).dotProduct(m_normal);
}
