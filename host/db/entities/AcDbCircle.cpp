/*
 * Holds a circle's centre, unit normal, radius and thickness in one CircleFields value and gives
 * out its geometry from there. Setters check their input before asking for write access, so a
 * refused value leaves the circle as it was. Queries along the curve start from curvePath(), which
 * describes the circle as one full-turn arc piece. Filing runs the AcDbCurve part first and
 * CircleFields after it, in both directions.
 */
#include "host/db/entities/AcDbCircle.h"

#include <cmath>

#include "host/db/entities/EntityFiling.h"
#include "host/ge/GeMath.h"
#include "host/gi/AcGiCommonDraw.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbCircle, AcDbCurve, L"CIRCLE", vqdb::NewObject<AcDbCircle>);

// An unusable normal or radius is skipped on its own, leaving that field at its CircleFields
// default while the other arguments still count. A radius of 0 is accepted.
AcDbCircle::AcDbCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius) {
    m_circle.centre = centre;
    if (vqdb::isUsableDirection(normal)) m_circle.normal = vqdb::unitOf(normal);
    if (std::isfinite(radius) && radius >= 0.0) m_circle.radius = radius;
}

AcGePoint3d AcDbCircle::center() const {
    assertReadEnabled();
    return m_circle.centre;
}

Acad::ErrorStatus AcDbCircle::setCenter(const AcGePoint3d& centre) {
    if (!vqdb::isFinite(centre)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_circle.centre = centre;
    return Acad::eOk;
}

double AcDbCircle::radius() const {
    assertReadEnabled();
    return m_circle.radius;
}

Acad::ErrorStatus AcDbCircle::setRadius(double radius) {
    if (!std::isfinite(radius) || radius < 0.0) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_circle.radius = radius;
    return Acad::eOk;
}

AcGeVector3d AcDbCircle::normal() const {
    assertReadEnabled();
    return m_circle.normal;
}

Acad::ErrorStatus AcDbCircle::setNormal(const AcGeVector3d& normal) {
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_circle.normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

double AcDbCircle::thickness() const {
    assertReadEnabled();
    return m_circle.thickness;
}

Acad::ErrorStatus AcDbCircle::setThickness(double thickness) {
    if (!std::isfinite(thickness)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_circle.thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCircle::getArea(double& area) const {
    assertReadEnabled();
    // A radius of 2 gives about 12.566; thickness plays no part.
    area = gemath::kPi * m_circle.radius * m_circle.radius;
    return Acad::eOk;
}

vqdb::CurvePath AcDbCircle::curvePath(bool) const {
    // The extend flag is ignored because the piece already covers the full turn from 0 to 2π.
    return vqdb::CurvePath::single(m_circle.arcPiece(0.0, gemath::kTwoPi));
}

Acad::ErrorStatus AcDbCircle::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // The call needs this flag, but a full turn covers the same points in either direction, so the
    // result is not used.
    bool reversed = false;
    return m_circle.transformBy(transform, reversed) ? Acad::eOk : Acad::eNotApplicable;
}

bool AcDbCircle::subWorldDraw(AcGiWorldDraw* draw) {
    draw->geometry().circle(m_circle.centre, m_circle.radius, m_circle.normal);
    return true;
}

Acad::ErrorStatus AcDbCircle::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    return status == Acad::eOk ? m_circle.dwgOut(filer) : status;
}

Acad::ErrorStatus AcDbCircle::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    // CircleFields reads only after the base part succeeded, since its data follows directly in
    // the stream.
    return status == Acad::eOk ? m_circle.dwgIn(filer) : status;
}

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    return status == Acad::eOk ? m_circle.dxfOut(filer) : status;
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    return status == Acad::eOk ? m_circle.dxfIn(filer) : status;
}
