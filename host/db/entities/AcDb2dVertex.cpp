/*
 * Holds the data of one 2D polyline vertex and carries it through edits, changes of plane and both
 * file formats. Getters and setters assert read or write access before they touch a member. Both
 * readers gather values into locals, check them and only then assign, so refused input leaves this
 * class's own fields as they were. Writers and readers work in pairs: DWG depends on the same
 * field order on both sides, DXF on group codes and on the defaults for omitted groups.
 */
#include "host/db/entities/AcDb2dVertex.h"

#include <cmath>

#include "host/db/entities/EntityFiling.h"

// Factory handed to the class definition below; it starts from the default constructor, so every
// numeric field is zero until a reader or setter fills it.
static AcRxObject* make2dVertex() { return new AcDb2dVertex(); }
ACRX_HOST_DEFINE_MEMBERS(AcDb2dVertex, AcDbVertex, L"VERTEX", make2dVertex);

namespace {

// Zero is a valid width. The finite test also turns away NaN and infinity, which matters because
// infinity would pass the comparison alone.
bool IsWidth(double width) { return std::isfinite(width) && width >= 0.0; }

}  // namespace

AcDb2dVertex::AcDb2dVertex(const AcGePoint3d& position, double bulge, double startWidth,
                           double endWidth)
    : m_position(position), m_bulge(bulge), m_startWidth(startWidth), m_endWidth(endWidth) {}

AcGePoint3d AcDb2dVertex::position() const {
    assertReadEnabled();
    return m_position;
}

Acad::ErrorStatus AcDb2dVertex::setPosition(const AcGePoint3d& position) {
    assertWriteEnabled();
    m_position = position;
    return Acad::eOk;
}

double AcDb2dVertex::bulge() const {
    assertReadEnabled();
    return m_bulge;
}

Acad::ErrorStatus AcDb2dVertex::setBulge(double bulge) {
    // The check comes before the write assertion, so a refused value changes nothing; the width
    // setters follow the same order.
    if (!std::isfinite(bulge)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_bulge = bulge;
    return Acad::eOk;
}

double AcDb2dVertex::startWidth() const {
    assertReadEnabled();
    return m_startWidth;
}

double AcDb2dVertex::endWidth() const {
    assertReadEnabled();
    return m_endWidth;
}

Acad::ErrorStatus AcDb2dVertex::setStartWidth(double width) {
    if (!IsWidth(width)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_startWidth = width;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::setEndWidth(double width) {
    if (!IsWidth(width)) return Acad::eInvalidInput;
    assertWriteEnabled();
    m_endWidth = width;
    return Acad::eOk;
}

double AcDb2dVertex::tangent() const {
    assertReadEnabled();
    return m_tangent;
}

Acad::ErrorStatus AcDb2dVertex::setTangent(double angle) {
    // The angle is in radians: moveInPlane passes it to cos and sin, and the DXF methods convert
    // it to and from degrees.
    assertWriteEnabled();
    m_tangent = angle;
    return Acad::eOk;
}

std::int32_t AcDb2dVertex::vertexIdentifier() const {
    assertReadEnabled();
    return m_identifier;
}

Acad::ErrorStatus AcDb2dVertex::setVertexIdentifier(std::int32_t identifier) {
    assertWriteEnabled();
    m_identifier = identifier;
    return Acad::eOk;
}

void AcDb2dVertex::moveInPlane(const AcGeMatrix3d& map, double scale, bool reversed) {
    assertWriteEnabled();
    m_position = map * m_position;
    // The angle is carried over as a direction vector, which a translation does not affect. With a
    // quarter turn and a scale of 2, angle 0 becomes (1, 0), then (0, 2), and atan2 gives π/2; the
    // vector's length drops out, so it needs no normalizing.
    const AcGeVector3d tangent = map * AcGeVector3d(std::cos(m_tangent), std::sin(m_tangent), 0.0);
    m_tangent = std::atan2(tangent.y, tangent.x);
    // Widths are lengths and grow with the plane, while a bulge is a ratio that uniform scaling
    // leaves alone. Only its sign, the side on which the arc lies, changes under a mirror.
    m_startWidth *= scale;
    m_endWidth *= scale;
    if (reversed) m_bulge = -m_bulge;
}

Acad::ErrorStatus AcDb2dVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    assertReadEnabled();
    if (AcDbVertex::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    // This order is the format: dwgInFields reads the same six values in the same sequence, so a
    // field added or moved here must be added or moved there too.
    filer->writePoint3d(m_position);
    filer->writeDouble(m_bulge);
    filer->writeDouble(m_startWidth);
    filer->writeDouble(m_endWidth);
    filer->writeDouble(m_tangent);
    filer->writeInt32(m_identifier);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dwgInFields(AcDbDwgFiler* filer) {
    assertWriteEnabled();
    if (AcDbVertex::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    AcGePoint3d position;
    double bulge = 0.0, startWidth = 0.0, endWidth = 0.0, tangent = 0.0;
    std::int32_t identifier = 0;
    filer->readPoint3d(&position);
    filer->readDouble(&bulge);
    filer->readDouble(&startWidth);
    filer->readDouble(&endWidth);
    filer->readDouble(&tangent);
    filer->readInt32(&identifier);
    // One status check covers all six reads; it must precede validation, since after a failed read
    // the locals may still hold their initial zeros, which would pass as valid.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!vqdb::isFinite(position) || !std::isfinite(bulge) || !IsWidth(startWidth) ||
        !IsWidth(endWidth) || !std::isfinite(tangent))
        return Acad::eInvalidInput;
    m_position = position;
    m_bulge = bulge;
    m_startWidth = startWidth;
    m_endWidth = endWidth;
    m_tangent = tangent;
    m_identifier = identifier;
    return Acad::eOk;
}

Acad::ErrorStatus AcDb2dVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    assertReadEnabled();
    if (AcDbVertex::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeItem(100, L"AcDb2dVertex");
    filer->writePoint3d(10, m_position);
    // Zero widths and bulge are left out, and dxfInFields starts its locals at zero, so a missing
    // group reads back as the same value.
    if (m_startWidth != 0.0) filer->writeDouble(40, m_startWidth);
    if (m_endWidth != 0.0) filer->writeDouble(41, m_endWidth);
    if (m_bulge != 0.0) filer->writeDouble(42, m_bulge);
    filer->writeInt16(70, m_flags);
    // The tangent is written only when bit 2 of the flags is set, and in degrees: π/2 goes out as
    // 90.
    if ((m_flags & 2) != 0) filer->writeDouble(50, vqdb::degreesOf(m_tangent));
    if (m_identifier != 0) filer->writeInt32(91, m_identifier);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dxfInFields(AcDbDxfFiler* filer) {
    assertWriteEnabled();
    Acad::ErrorStatus status = AcDbVertex::dxfInFields(filer);
    if (status != Acad::eOk) return status;
    if ((status = vqdb::expectSubclass(filer, L"AcDb2dVertex")) != Acad::eOk) return status;
    AcGePoint3d position;
    double bulge = 0.0, startWidth = 0.0, endWidth = 0.0, tangent = 0.0;
    std::int16_t flags = 0;
    std::int32_t identifier = 0;
    // Values are picked by group code, so their order within the subclass does not matter. Unknown
    // groups are skipped without an error.
    status = vqdb::readSubclassItems(filer, [&](const resbuf& item) {
        const ads_u_val& v = item.resval;
        switch (item.restype) {
            case 10:
                position = vqdb::pointOf(item);
                break;
            case 40:
                startWidth = v.rreal;
                break;
            case 41:
                endWidth = v.rreal;
                break;
            case 42:
                bulge = v.rreal;
                break;
            case 50:
                tangent = vqdb::radiansOf(v.rreal);
                break;
            case 70:
                flags = v.rint;
                break;
            case 91:
                identifier = v.rlong;
                break;
            default:
                break;
        }
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    // Checked only after all groups are in, before any member is assigned; refuseDxf receives the
    // reason as text along with the status.
    if (!vqdb::isFinite(position) || !std::isfinite(bulge) || !std::isfinite(tangent))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a vertex field is not a number");
    if (!IsWidth(startWidth) || !IsWidth(endWidth))
        return vqdb::refuseDxf(filer, Acad::eInvalidInput, L"a vertex width that is negative");
    m_position = position;
    m_bulge = bulge;
    m_startWidth = startWidth;
    m_endWidth = endWidth;
    m_tangent = tangent;
    m_flags = flags;
    m_identifier = identifier;
    return Acad::eOk;
}
