#include "host/db/entities/AcDbProxyEntity.h"

#include <cwchar>

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, L"", &vqdb::NewObject<AcDbProxyEntity>);

AcDbProxyEntity::AcDbProxyEntity(const wchar_t* dxfName, const wchar_t* className) {
    m_fields.setNames(dxfName, className);
}

// The common entity data comes first, behind "100 AcDbEntity" (files of release 12 have no
// markers: there it is the first group 8).
std::size_t AcDbProxyEntity::layerItem() const {
    const vqdb::GroupItems& items = m_fields.items;
    std::size_t i = 0;
    if (!items.empty() && items.code(0) == 100) {
        const resbuf marker = items.value(0);
        if (std::wcscmp(marker.resval.rstring, L"AcDbEntity") != 0) return items.size();
        i = 1;
    }
    for (; i < items.size() && items.code(i) != 100; ++i) {
        if (items.code(i) == 8) return i;
    }
    return items.size();
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbEntity::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    return m_fields.dwgOut(filer);
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbEntity::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    return m_fields.dwgIn(filer);
}

Acad::ErrorStatus AcDbProxyEntity::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    const std::size_t layer = layerItem();
    if (layer == m_fields.items.size()) return m_fields.items.dxfOut(filer);
    m_fields.items.dxfOut(filer, 0, layer);
    const CString name = this->layer();
    filer->writeString(
        8, name.IsEmpty() ? m_fields.items.value(layer).resval.rstring : name.GetString());
    return m_fields.items.dxfOut(filer, layer + 1, m_fields.items.size());
}

Acad::ErrorStatus AcDbProxyEntity::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    if (m_fields.items.dxfIn(filer) != Acad::eOk) return filer->filerStatus();
    const std::size_t layer = layerItem();
    if (layer < m_fields.items.size()) setLayer(m_fields.items.value(layer).resval.rstring);
    return filer->filerStatus();
}
