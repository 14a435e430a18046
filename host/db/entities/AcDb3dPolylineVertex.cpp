/*
 * Holds one world-space point on top of AcDbVertex and files it to DWG and DXF. In all four filing
 * methods the base class goes first, so its data precedes this class's in the stream. Both readers
 * gather values in locals and assign the members only once the point proves finite, so a refused
 * record leaves the old point in place.
 */
#include "host/db/entities/AcDb3dPolylineVertex.h"

#include "host/db/entities/EntityFiling.h"

static AcRxObject* make3dPolylineVertex() { return new AcDb3dPolylineVertex(); }
ACRX_HOST_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbVertex, L"VERTEX", make3dPolylineVertex);

namespace {

// Both constructors set this in the inherited flags, and a DXF record without group 70 gets it as
// well.
constexpr std::int16_t k3dVertexFlag = 32;

}  // namespace

AcDb3dPolylineVertex::AcDb3dPolylineVertex() { m_flags = k3dVertexFlag; }

AcDb3dPolylineVertex::AcDb3dPolylineVertex(const AcGePoint3d& position) : m_position(position) {
    m_flags = k3dVertexFlag;
}

AcGePoint3d AcDb3dPolylineVertex::position() const {
    assertReadEnabled();
    return m_position;
}

Acad::ErrorStatus AcDb3dPolylineVertex::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::transformBy(const AcGeMatrix3d& transform) {
    assertWriteEnabled();
    // The point is already in world coordinates, so the matrix applies directly, with no detour
    // through the plane of a normal.
    m_position = transform * m_position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    if (AcDbVertex::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writePoint3d(m_position);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    if (AcDbVertex::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    AcGePoint3d position;
    if (filer->readPoint3d(&position) != Acad::eOk) return filer->filerStatus();
    // A stream can deliver a NaN or an infinity without any filer error, so a successful read
    // alone is not enough.
    if (!vqdb::isFinite(position)) return Acad::eInvalidInput;
    m_position = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    if (AcDbVertex::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    // The marker has to come before groups 10 and 70, because dxfInFields looks for it before it
    // reads any items.
    filer->writeItem(100, L"AcDb3dPolylineVertex");
    filer->writePoint3d(10, m_position);
    filer->writeInt16(70, m_flags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbVertex::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDb3dPolylineVertex")) != Acad::eOk) return status;
    AcGePoint3d position;
    std::int16_t flags = k3dVertexFlag;
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        if (item.restype == 10) position = vqdb::pointOf(item);
        if (item.restype == 70) flags = item.resval.rint;
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    if (!vqdb::isFinite(position))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a vertex point is not a number");
    m_position = position;
    m_flags = flags;
    return Acad::eOk;
}
