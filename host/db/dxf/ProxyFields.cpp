/*
 * Files the two names and then the group items, in the same order both ways; reading stops before
 * the items if a name fails.
 */
#include "host/db/dxf/ProxyFields.h"

namespace vqdb {

Acad::ErrorStatus ProxyFields::dwgOut(AcDbDwgFiler* filer) const {
    filer->writeString(dxfName);
    filer->writeString(className);
    return items.dwgOut(filer);
}

Acad::ErrorStatus ProxyFields::dwgIn(AcDbDwgFiler* filer) {
    filer->readString(dxfName);
    filer->readString(className);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return items.dwgIn(filer);
}

}  // namespace vqdb
