#include "tools/vqcad/OwnPlane.h"

namespace vqcad {

// Keeps a reference, so the polyline must outlive this object.
OwnPlane::OwnPlane(const AcDbPolyline& polyline) : m_polyline(polyline) {
    const AcGeVector3d normal = polyline.normal();
    if (normal.isCodirectionalTo(AcGeVector3d::kZAxis)) return;
    m_toPlane = AcGeMatrix3d::worldToPlane(normal);
    m_turned.reset(AcDbPolyline::cast(polyline.clone()));
    if (m_turned == nullptr || m_turned->transformBy(m_toPlane) != Acad::eOk) {
        m_turned.reset();
        m_toPlane.setToIdentity();
    }
}

Acad::ErrorStatus OwnPlane::toWorld(AcDbEntity& made) const {
    // Undoes the turn made in the constructor; without a turned copy the entity already lies where
    // it belongs.
    return m_turned ? made.transformBy(m_toPlane.inverse()) : Acad::eOk;
}

}  // namespace vqcad
