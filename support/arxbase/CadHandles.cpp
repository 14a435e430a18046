#include "support/arxbase/CadHandles.h"

#include "support/arxbase/VqFunEnt.h"

namespace VqFun {
namespace cad {

CString Handle2Str(AcDbObjectId id) { return id.isNull() ? CString() : id.handle().toString(); }

int Str2Id(AcDbDatabase* database, const wchar_t* text, AcDbObjectId& id) {
    AcDbHandle handle;
    if (database == nullptr || !handle.fromString(text) || handle.isNull()) return 0;
    AcDbObjectId found;
    if (database->getAcDbObjectId(found, false, handle) != Acad::eOk) return 0;
    if (ent::IsObjectValid(found) == 0) return 0;
    id = found;
    return 1;
}

}  // namespace cad
}  // namespace VqFun
