/*
 * Keeps a straight segment as two points, a thickness and a unit normal, and moves it through
 * transforms, drawing and the DWG and DXF filers. Setters and readers normalise the normal before
 * storing it, and transformBy does the same, so the other methods can take it as a unit vector.
 * Both readers gather values into locals and assign the members only after the checks pass. The
 * base class part is filed first in each direction.
 */
#include "host/db/entities/AcDbLine.h"

#include <cmath>

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/entities/EntityFiling.h"
#include "host/gi/AcGiCommonDraw.h"

static AcRxObject* makeLine() { return new AcDbLine(); }
ACRX_HOST_DEFINE_MEMBERS(AcDbLine, AcDbCurve, L"LINE", makeLine);

AcDbLine::AcDbLine(const AcGePoint3d& start, const AcGePoint3d& end) : m_start(start), m_end(end) {}

Acad::ErrorStatus AcDbLine::setStartPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_start = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setEndPoint(const AcGePoint3d& point) {
    assertWriteEnabled();
    m_end = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::setNormal(const AcGeVector3d& normal) {
    // The vector is tested before anything is touched, so a refused normal leaves the old one in
    // place.
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

AcGePoint3d AcDbLine::startPoint() const {
    assertReadEnabled();
    return m_start;
}

AcGePoint3d AcDbLine::endPoint() const {
    assertReadEnabled();
    return m_end;
}

double AcDbLine::thickness() const {
    assertReadEnabled();
    return m_thickness;
}

AcGeVector3d AcDbLine::normal() const {
    assertReadEnabled();
    return m_normal;
}

vqdb::CurvePath AcDbLine::curvePath(bool extend) const {
    // The ray gets a unit direction, which is what makes its parameter a distance. From (0,0,0) to
    // (3,4,0) the direction is (0.6,0.8,0) and the upper bound is 5, so parameter 5 lands on the
    // end point.
    vqdb::CurvePiece piece = vqdb::CurvePiece::ray(m_start, (m_end - m_start).normal());
    piece.upper = m_start.distanceTo(m_end);
    return vqdb::CurvePath::single(extend ? piece.extended() : piece);
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    m_start = transform * m_start;
    m_end = transform * m_end;
    const AcGeVector3d normal = transform * m_normal;
    // A transform that collapses the normal to nothing, such as a projection along it, leaves no
    // direction to normalise, so the former normal stays.
    if (!normal.isZeroLength()) m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

bool AcDbLine::subWorldDraw(AcGiWorldDraw* draw) {
    const AcGePoint3d points[2] = {m_start, m_end};
    draw->geometry().polyline(2, points);
    return true;
}

Acad::ErrorStatus AcDbLine::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    // dwgInFields reads these four values in this same order. The stream carries no tags for them,
    // so a change here needs the same change there.
    filer->writePoint3d(m_start);
    filer->writePoint3d(m_end);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    AcGePoint3d start, end;
    double thickness = 0.0;
    AcGeVector3d normal;
    filer->readPoint3d(&start);
    filer->readPoint3d(&end);
    filer->readDouble(&thickness);
    filer->readVector3d(&normal);
    // The status is looked at once after all the reads. Until then the values sit in locals, so a
    // short stream does not overwrite the line's own members.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!vqdb::isFinite(start) || !vqdb::isFinite(end) || !std::isfinite(thickness) ||
        !vqdb::isUsableDirection(normal))
        return Acad::eInvalidInput;
    m_start = start;
    m_end = end;
    m_thickness = thickness;
    m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeItem(100, L"AcDbLine");
    // Zero thickness and a Z axis normal are left out. dxfInFields starts from the same values, so
    // a missing group reads back unchanged.
    if (m_thickness != 0.0) filer->writeDouble(39, m_thickness);
    filer->writePoint3d(10, m_start);
    filer->writePoint3d(11, m_end);
    if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(210, m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbCurve::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbLine")) != Acad::eOk) return status;
    AcGePoint3d start, end;
    double thickness = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    // Groups may come in any order, since each one only fills its local. Codes not listed are
    // passed over and are not kept.
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 10:
                start = vqdb::pointOf(item);
                break;
            case 11:
                end = vqdb::pointOf(item);
                break;
            case 39:
                thickness = item.resval.rreal;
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
    if (!vqdb::isFinite(start) || !vqdb::isFinite(end) || !std::isfinite(thickness))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a line point is not a number");
    // The vector must have a usable length here because unitOf divides it down to a unit vector
    // below.
    if (!vqdb::isUsableDirection(normal))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a line normal of zero length");
    m_start = start;
    m_end = end;
    m_thickness = thickness;
    m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}
