#include "host/db/AcDbLine.h"

#include "host/db/AcDbDwgFiler.h"
#include "host/db/CurveEntityGeometry.h"
#include "host/db/EntityFiling.h"
#include "host/db/IntersectEntities.h"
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
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = normal.normal();
    return Acad::eOk;
}

vqdb::CurvePiece AcDbLine::curvePiece() const {
    vqdb::CurvePiece piece = vqdb::CurvePiece::ray(m_start, (m_end - m_start).normal());
    piece.upper = m_start.distanceTo(m_end);
    return piece;
}

Acad::ErrorStatus AcDbLine::getStartParam(double& param) const {
    param = 0.0;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndParam(double& param) const {
    param = m_start.distanceTo(m_end);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getStartPoint(AcGePoint3d& point) const {
    point = m_start;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getEndPoint(AcGePoint3d& point) const {
    point = m_end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getPointAtParam(double param, AcGePoint3d& point) const {
    return vqdb::piecePointAtParam(curvePiece(), param, point);
}

Acad::ErrorStatus AcDbLine::getParamAtPoint(const AcGePoint3d& point, double& param) const {
    return vqdb::pieceParamAtPoint(curvePiece(), point, param);
}

Acad::ErrorStatus AcDbLine::getDistAtParam(double param, double& dist) const {
    AcGePoint3d point;
    const Acad::ErrorStatus status = getPointAtParam(param, point);
    if (status == Acad::eOk) dist = param;
    return status;
}

Acad::ErrorStatus AcDbLine::getParamAtDist(double dist, double& param) const {
    AcGePoint3d point;
    const Acad::ErrorStatus status = getPointAtParam(dist, point);
    if (status == Acad::eOk) param = dist;
    return status;
}

Acad::ErrorStatus AcDbLine::getClosestPointTo(const AcGePoint3d& point, AcGePoint3d& closest,
                                              bool extend) const {
    return vqdb::pieceClosestPoint(curvePiece(), point, closest, extend);
}

Acad::ErrorStatus AcDbLine::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    m_start = transform * m_start;
    m_end = transform * m_end;
    const AcGeVector3d normal = transform * m_normal;
    if (!normal.isZeroLength()) m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::getGeomExtents(AcDbExtents& extents) const {
    return vqdb::pieceExtents(curvePiece(), extents);
}

Acad::ErrorStatus AcDbLine::intersectWith(const AcDbEntity* other, AcDb::Intersect type,
                                          AcGePoint3dArray& points, std::intptr_t,
                                          std::intptr_t) const {
    return vqdb::intersectEntities(*this, other, type, points);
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
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!vqdb::isFinite(start) || !vqdb::isFinite(end) || !std::isfinite(thickness) ||
        !vqdb::isUsableDirection(normal))
        return Acad::eInvalidInput;
    m_start = start;
    m_end = end;
    m_thickness = thickness;
    m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbCurve::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeItem(100, L"AcDbLine");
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
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        switch (item.restype) {
            case 10: start = vqdb::pointOf(item); break;
            case 11: end = vqdb::pointOf(item); break;
            case 39: thickness = item.resval.rreal; break;
            case 210: normal = vqdb::vectorOf(item); break;
            default: break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    if (!vqdb::isFinite(start) || !vqdb::isFinite(end) || !std::isfinite(thickness))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a line point is not a number");
    if (!vqdb::isUsableDirection(normal))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a line normal of zero length");
    m_start = start;
    m_end = end;
    m_thickness = thickness;
    m_normal = normal.normal();
    return Acad::eOk;
}
