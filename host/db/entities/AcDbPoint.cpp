/*
 * Implements a point entity: guarded field access, transformation, extents, drawing, and storage
 * through the DWG and DXF filers. Accessors assert that the object is open for reading or writing
 * before they touch a field. The stored normal is kept at unit length by each path that sets it.
 * Both readers let the base class go first, collect into locals, check them, and only then assign
 * the members, so a refused record leaves this class's fields as they were. The two DWG methods
 * must handle the same fields in the same order.
 */
#include "host/db/entities/AcDbPoint.h"

#include <cmath>

#include "host/db/entities/EntityFiling.h"
#include "host/gi/AcGiCommonDraw.h"

static AcRxObject* makePoint() { return new AcDbPoint(); }
ACRX_HOST_DEFINE_MEMBERS(AcDbPoint, AcDbEntity, L"POINT", makePoint);

AcDbPoint::AcDbPoint(const AcGePoint3d& position) : m_position(position) {}

AcGePoint3d AcDbPoint::position() const {
    assertReadEnabled();
    return m_position;
}

Acad::ErrorStatus AcDbPoint::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_position = position;
    return Acad::eOk;
}

double AcDbPoint::thickness() const {
    assertReadEnabled();
    return m_thickness;
}

Acad::ErrorStatus AcDbPoint::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbPoint::normal() const {
    assertReadEnabled();
    return m_normal;
}

// The direction is checked before the write assertion, so an unusable vector changes nothing. A
// usable one is stored at unit length: (0, 0, 5) becomes (0, 0, 1).
Acad::ErrorStatus AcDbPoint::setNormal(const AcGeVector3d& normal) {
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

double AcDbPoint::ecsRotation() const {
    assertReadEnabled();
    return m_ecsRotation;
}

Acad::ErrorStatus AcDbPoint::setEcsRotation(double angle) {
    assertWriteEnabled();
    m_ecsRotation = angle;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    m_position = transform * m_position;
    const AcGeVector3d normal = transform * m_normal;
    // A transform that collapses the normal to zero length leaves the old one in place, because a
    // zero vector has no direction to normalize.
    if (!normal.isZeroLength()) m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    // Both corners are the position, which gives a box of zero size.
    extents.set(m_position, m_position);
    return Acad::eOk;
}

// The point is sent as a polyline of two equal vertices, a segment of no length.
bool AcDbPoint::subWorldDraw(AcGiWorldDraw* draw) {
    const AcGePoint3d points[2] = {m_position, m_position};
    draw->geometry().polyline(2, points);
    return true;
}

Acad::ErrorStatus AcDbPoint::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    // The stream carries no tags, so this order is the format: position, thickness, normal,
    // rotation. A change here needs the same change in dwgInFields.
    filer->writePoint3d(m_position);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    filer->writeDouble(m_ecsRotation);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    AcGePoint3d position;
    AcGeVector3d normal;
    double thickness = 0.0;
    double rotation = 0.0;
    filer->readPoint3d(&position);
    filer->readDouble(&thickness);
    filer->readVector3d(&normal);
    filer->readDouble(&rotation);
    // The filer status is tested once after the four reads, before any of the values is used.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!vqdb::isFinite(position) || !std::isfinite(thickness) || !std::isfinite(rotation) ||
        !vqdb::isUsableDirection(normal))
        return Acad::eInvalidInput;
    m_position = position;
    m_thickness = thickness;
    m_normal = vqdb::unitOf(normal);
    m_ecsRotation = rotation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeItem(100, L"AcDbPoint");
    filer->writePoint3d(10, m_position);
    // Thickness, normal and rotation are left out when they equal the defaults that dxfInFields
    // starts from, so an absent group reads back as the same value.
    if (m_thickness != 0.0) filer->writeDouble(39, m_thickness);
    if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(210, m_normal);
    // The member holds radians and group 50 holds degrees: a quarter turn, about 1.5708, is
    // written as 90.
    if (m_ecsRotation != 0.0) filer->writeDouble(50, vqdb::degreesOf(m_ecsRotation));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbPoint")) != Acad::eOk) return status;
    AcGePoint3d position;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    double thickness = 0.0;
    double rotation = 0.0;
    // Groups may come in any order, and a repeated one overrides the earlier value. Groups not
    // listed here are skipped without an error.
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 10:
                position = vqdb::pointOf(item);
                break;
            case 39:
                thickness = item.resval.rreal;
                break;
            case 50:
                rotation = vqdb::radiansOf(item.resval.rreal);
                break;
            case 210:
                normal = vqdb::vectorOf(item);
                break;
            default:
                break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    // The values are checked after the whole subclass has been read, so the result does not depend
    // on the order of the groups.
    if (!vqdb::isFinite(position) || !std::isfinite(thickness) || !std::isfinite(rotation))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a point field is not a number");
    if (!vqdb::isUsableDirection(normal))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a point normal of zero length");
    m_position = position;
    m_thickness = thickness;
    m_normal = vqdb::unitOf(normal);
    m_ecsRotation = rotation;
    return Acad::eOk;
}
