#include "host/db/core/AcDbProxyObject.h"

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/core/ObjectAccess.h"
#include "host/rx/AcRxClass.h"

ACRX_HOST_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, L"", &vqdb::NewObject<AcDbProxyObject>);

AcDbProxyObject::AcDbProxyObject(Role role, const wchar_t* dxfName, const wchar_t* className)
    : m_role(role) {
    m_fields.setNames(dxfName, className);
}

bool AcDbProxyObject::appendItem(const resbuf& item, int axes) {
    assertWriteEnabled();
    return m_fields.items.append(item, axes);
}

int AcDbProxyObject::dxfHandleCode() const {
    return m_role == kTableRecord && vqdb::SameName(m_fields.dxfName->c_str(), L"DIMSTYLE") ? 105
                                                                                            : 5;
}

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
    if (AcDbObject::dwgOutFields(filer) != Acad::eOk) return filer->filerStatus();
    filer->writeUInt8(m_role);
    return m_fields.dwgOut(filer);
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer) {
    if (AcDbObject::dwgInFields(filer) != Acad::eOk) return filer->filerStatus();
    std::uint8_t role = 0;
    if (filer->readUInt8(&role) != Acad::eOk) return filer->filerStatus();
    if (role > kSection) {
        filer->setFilerStatus(Acad::eInvalidInput);
        return filer->filerStatus();
    }
    m_role = static_cast<Role>(role);
    return m_fields.dwgIn(filer);
}

Acad::ErrorStatus AcDbProxyObject::dxfOutFields(AcDbDxfFiler* filer) const {
    if (AcDbObject::dxfOutFields(filer) != Acad::eOk) return filer->filerStatus();
    return m_fields.items.dxfOut(filer);
}

Acad::ErrorStatus AcDbProxyObject::dxfInFields(AcDbDxfFiler* filer) {
    if (AcDbObject::dxfInFields(filer) != Acad::eOk) return filer->filerStatus();
    return m_fields.items.dxfIn(filer);
}
