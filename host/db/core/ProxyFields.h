#pragma once
// What a proxy keeps of an object that no class reads: the kind the file named it by
// (its group 0, or a table's name), the class the file's CLASSES section gave that kind,
// and the object's own group items, subclass markers included (its handle, reactors,
// extension dictionary, owner and extended data are kept by the object itself).

#include "host/db/core/GroupItems.h"
#include "host/db/core/SharedNames.h"

namespace vqdb {

struct ProxyFields {
    // Shared (see SharedNames.h): the proxies of a kind hold one copy of its names.
    SharedName dxfName = ShareName(nullptr);
    SharedName className = ShareName(nullptr);
    GroupItems items;

    void setNames(const wchar_t* dxf, const wchar_t* cls);

    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
};

}  // namespace vqdb
