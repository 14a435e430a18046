#pragma once
// What a proxy keeps of an object that no class reads: the kind the file named it by
// (its group 0, or a table's name), the class the file's CLASSES section gave that kind,
// and the object's own group items, subclass markers included (its handle, reactors,
// extension dictionary, owner and extended data are kept by the object itself).

#include "host/db/dxf/GroupItems.h"

namespace vqdb {

struct ProxyFields {
    // Interned (see InternedNames.h): every proxy of a kind shares its names.
    const wchar_t* dxfName = L"";
    const wchar_t* className = L"";
    GroupItems items;

    void setNames(const wchar_t* dxf, const wchar_t* cls);

    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
};

}  // namespace vqdb
