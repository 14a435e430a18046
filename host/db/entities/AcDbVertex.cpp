/*
 * Keeps the flag word that the vertex entities share and files it after the entity's own data. In
 * drawing data the word is one 16-bit integer; in DXF this level adds just its subclass marker, so
 * m_flags does not pass through it.
 */
#include "host/db/entities/AcDbVertex.h"

#include "host/db/entities/EntityFiling.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbVertex, AcDbEntity, L"", nullptr);

std::int16_t AcDbVertex::flags() const {
    assertReadEnabled();
    return m_flags;
}

Acad::ErrorStatus AcDbVertex::setFlags(std::int16_t flags) {
    assertWriteEnabled();
    m_flags = flags;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbVertex::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeInt16(m_flags);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbVertex::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbEntity::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    std::int16_t flags = 0;
    // A failed read leaves the old flags in place, and the caller gets the filer's status.
    if (filer->readInt16(&flags) == Acad::eOk) m_flags = flags;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbVertex::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbEntity::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    return filer->writeItem(100, L"AcDbVertex");
}

Acad::ErrorStatus AcDbVertex::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbEntity::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    return vqdb::expectSubclass(filer, L"AcDbVertex");
}
