#pragma once
// What rays and xlines share: a base point and a unit direction, their filing (DWG, and
// the DXF subclass with the base in group 10 and the direction in group 11) and their
// transformation.

#include "host/db/core/AcDbDwgFiler.h"
#include "host/db/core/AcDbDxfFiler.h"
#include "host/db/entities/CurveGeometry.h"

namespace vqdb {

struct RayFields {
    AcGePoint3d base;
    AcGeVector3d unitDir = AcGeVector3d::kXAxis;

    // False (fields unchanged) when the matrix flattens the direction.
    bool transformBy(const AcGeMatrix3d& m);

    Acad::ErrorStatus dwgOut(AcDbDwgFiler* filer) const;
    // Refuses non-finite values and a direction of zero length.
    Acad::ErrorStatus dwgIn(AcDbDwgFiler* filer);
    Acad::ErrorStatus dxfOut(AcDbDxfFiler* filer, const wchar_t* subclassName) const;
    Acad::ErrorStatus dxfIn(AcDbDxfFiler* filer, const wchar_t* subclassName);
};

}  // namespace vqdb
