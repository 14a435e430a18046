#include "host/db/entities/AcDbSolid.h"

#include <algorithm>
#include <cmath>

#include "host/db/entities/EntityFiling.h"
#include "host/db/entities/ObjectFrame.h"
#include "host/gi/AcGiCommonDraw.h"

static AcRxObject* makeSolid() { return new AcDbSolid(); }
ACRX_HOST_DEFINE_MEMBERS(AcDbSolid, AcDbEntity, L"SOLID", makeSolid);

namespace {

constexpr int kCornerCodes[4] = {10, 11, 12, 13};

bool AllFinite(const AcGePoint3d (&corners)[4]) {
    for (const AcGePoint3d& corner : corners) {
        if (!vqdb::isFinite(corner)) return false;
    }
    return true;
}

}  // namespace

AcDbSolid::AcDbSolid(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                     const AcGePoint3d& p3)
    : m_corners{p0, p1, p2, p3} {}

Acad::ErrorStatus AcDbSolid::getPointAt(std::uint16_t index, AcGePoint3d& point) const {
    assertReadEnabled();
    if (index > 3) return Acad::eInvalidIndex;
    point = AcGeMatrix3d::planeToWorld(m_normal) * m_corners[index];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::setPointAt(std::uint16_t index, const AcGePoint3d& point) {
    if (index > 3) return Acad::eInvalidIndex;
    assertWriteEnabled();
    m_corners[index] = AcGeMatrix3d::worldToPlane(m_normal) * point;
    return Acad::eOk;
}

double AcDbSolid::thickness() const {
    assertReadEnabled();
    return m_thickness;
}

Acad::ErrorStatus AcDbSolid::setThickness(double thickness) {
    assertWriteEnabled();
    m_thickness = thickness;
    return Acad::eOk;
}

AcGeVector3d AcDbSolid::normal() const {
    assertReadEnabled();
    return m_normal;
}

Acad::ErrorStatus AcDbSolid::setNormal(const AcGeVector3d& normal) {
    if (!vqdb::isUsableDirection(normal)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    vqdb::FrameChange change;
    if (!vqdb::changeFrame(transform, m_normal, change)) return Acad::eNotApplicable;
    for (AcGePoint3d& corner : m_corners) corner = change.map * corner;
    // The extrusion follows the image of the old normal, seen along the new one.
    m_thickness *= (transform * m_normal).dotProduct(change.normal);
    m_normal = change.normal;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::getGeomExtents(AcDbExtents& extents) const {
    assertReadEnabled();
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    extents = AcDbExtents();
    for (const AcGePoint3d& corner : m_corners) extents.addPoint(toWorld * corner);
    return Acad::eOk;
}

bool AcDbSolid::subWorldDraw(AcGiWorldDraw* draw) {
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    const AcGePoint3d outline[5] = {toWorld * m_corners[0], toWorld * m_corners[1],
                                    toWorld * m_corners[3], toWorld * m_corners[2],
                                    toWorld * m_corners[0]};
    draw->geometry().polyline(5, outline, &m_normal);
    return true;
}

Acad::ErrorStatus AcDbSolid::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgOutFields(filer);
    if (status != Acad::eOk) return status;
    for (const AcGePoint3d& corner : m_corners) filer->writePoint3d(corner);
    filer->writeDouble(m_thickness);
    filer->writeVector3d(m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dwgInFields(filer);
    if (status != Acad::eOk) return status;
    AcGePoint3d corners[4];
    double thickness = 0.0;
    AcGeVector3d normal;
    for (AcGePoint3d& corner : corners) filer->readPoint3d(&corner);
    filer->readDouble(&thickness);
    filer->readVector3d(&normal);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!AllFinite(corners) || !std::isfinite(thickness) || !vqdb::isUsableDirection(normal))
        return Acad::eInvalidInput;
    std::copy(std::begin(corners), std::end(corners), m_corners);
    m_thickness = thickness;
    m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    const Acad::ErrorStatus status = AcDbEntity::dxfOutFields(filer);
    if (status != Acad::eOk) return status;
    filer->writeItem(100, L"AcDbTrace");
    for (int i = 0; i < 4; ++i) filer->writePoint3d(kCornerCodes[i], m_corners[i]);
    if (m_thickness != 0.0) filer->writeDouble(39, m_thickness);
    if (m_normal != AcGeVector3d::kZAxis) filer->writeVector3d(210, m_normal);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbSolid::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbEntity::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDbTrace")) != Acad::eOk) return status;
    AcGePoint3d corners[4];
    bool fourthGiven = false;
    double thickness = 0.0;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        for (int i = 0; i < 4; ++i) {
            if (item.restype == kCornerCodes[i]) corners[i] = vqdb::pointOf(item);
        }
        fourthGiven = fourthGiven || item.restype == 13;
        if (item.restype == 39) thickness = item.resval.rreal;
        if (item.restype == 210) normal = vqdb::vectorOf(item);
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    // A triangle may leave out its fourth corner: it is the third.
    if (!fourthGiven) corners[3] = corners[2];
    if (!AllFinite(corners) || !std::isfinite(thickness))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a solid corner is not a number");
    if (!vqdb::isUsableDirection(normal))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a solid normal of zero length");
    std::copy(std::begin(corners), std::end(corners), m_corners);
    m_thickness = thickness;
    m_normal = vqdb::unitOf(normal);
    return Acad::eOk;
}
