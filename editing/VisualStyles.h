#pragma once
// ViewportFun: visual styles of a drawing by name.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/mfc/CString.h"

class AcDbDatabase;

namespace ViewportFun {

// 1 with `id` set when the drawing's visual-style dictionary has an entry of that name;
// 0, with `id` left as it was, otherwise and for a null database.
VQ_EXPORT int GetVisualStype_Real(AcDbDatabase* db, CString name, AcDbObjectId& id);
// The same for "Realistic" and for "2dWireframe".
VQ_EXPORT int GetVisualStype_Real(AcDbDatabase* db, AcDbObjectId& id);
VQ_EXPORT int GetVisualStype_2DWireFrame(AcDbDatabase* db, AcDbObjectId& id);

}  // namespace ViewportFun
