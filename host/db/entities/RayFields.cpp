/*
 * Files and transforms the shared ray fields while keeping the direction at unit length. Both
 * readers fill a local copy, check it, normalise it and only then assign it, so a failed read
 * leaves the old values in place. The DWG reader must take base and direction in the order the
 * writer puts them out.
 */
#include "host/db/entities/RayFields.h"

#include "host/db/entities/EntityFiling.h"

namespace vqdb {

// The new direction is tested before either field is written, so a refused matrix does not move
// the base. A uniform scale by 2 turns (1,0,0) into (2,0,0), which is made (1,0,0) again.
bool RayFields::transformBy(const AcGeMatrix3d& m) {
    const AcGeVector3d direction = m * unitDir;
    if (!isUsableDirection(direction)) return false;
    base = m * base;
    unitDir = direction.normal();
    return true;
}

Acad::ErrorStatus RayFields::dwgOut(AcDbDwgFiler* filer) const {
    filer->writePoint3d(base);
    filer->writeVector3d(unitDir);
    return filer->filerStatus();
}

Acad::ErrorStatus RayFields::dwgIn(AcDbDwgFiler* filer) {
    RayFields read;
    filer->readPoint3d(&read.base);
    filer->readVector3d(&read.unitDir);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    if (!isFinite(read.base) || !isUsableDirection(read.unitDir)) return Acad::eInvalidInput;
    read.unitDir = unitOf(read.unitDir);
    *this = read;
    return Acad::eOk;
}

Acad::ErrorStatus RayFields::dxfOut(AcDbDxfFiler* filer, const wchar_t* subclassName) const {
    filer->writeItem(100, subclassName);
    filer->writePoint3d(10, base);
    filer->writeVector3d(11, unitDir);
    return filer->filerStatus();
}

Acad::ErrorStatus RayFields::dxfIn(AcDbDxfFiler* filer, const wchar_t* subclassName) {
    Acad::ErrorStatus status = expectSubclass(filer, subclassName);
    if (status != Acad::eOk) return status;
    RayFields read;
    // Group order does not matter, and a repeated group overwrites the earlier one. Without group
    // 11 the direction stays the default X axis, which passes the check below.
    status = readSubclassItems(filer, [&](const resbuf& item) {
        if (item.restype == 10) read.base = pointOf(item);
        if (item.restype == 11) read.unitDir = vectorOf(item);
        return Acad::eOk;
    });
    if (status != Acad::eOk) return status;
    if (!isFinite(read.base) || !isUsableDirection(read.unitDir))
        return refuseDxf(filer, Acad::eInvalidInput, L"a base point or a direction of zero length");
    read.unitDir = unitOf(read.unitDir);
    *this = read;
    return Acad::eOk;
}

}  // namespace vqdb
