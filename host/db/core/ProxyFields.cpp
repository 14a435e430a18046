/*
 * Files a proxy's two names ahead of its group items, in the same order both ways, since the
 * stream holds no tags to tell them apart.
 */
#include "host/db/core/ProxyFields.h"

#include "host/mfc/CString.h"

namespace vqdb {

void ProxyFields::setNames(const wchar_t* dxf, const wchar_t* cls) {
    dxfName = ShareName(dxf);
    className = ShareName(cls);
}

Acad::ErrorStatus ProxyFields::dwgOut(AcDbDwgFiler* filer) const {
    filer->writeString(dxfName->c_str());
    filer->writeString(className->c_str());
    return items.dwgOut(filer);
}

Acad::ErrorStatus ProxyFields::dwgIn(AcDbDwgFiler* filer) {
    CString dxf;
    CString cls;
    filer->readString(dxf);
    filer->readString(cls);
    // Checked before setNames, so a failed read leaves the old names and items.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    setNames(dxf, cls);
    return items.dwgIn(filer);
}

}  // namespace vqdb
