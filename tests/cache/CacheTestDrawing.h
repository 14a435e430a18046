#pragma once
// Drawing helpers of the cache tests: lines appended straight to model space.

#include "host/db/AcDbBlockTable.h"
#include "host/db/AcDbDatabase.h"
#include "host/db/AcDbLine.h"

namespace cachetest {

// A line at height `y` in model space, closed; the null id when it cannot be appended.
inline AcDbObjectId AppendLine(AcDbDatabase* database, double y = 0.0) {
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (acdbOpenObject(modelSpace, database->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
        return AcDbObjectId::kNull;
    }
    auto* line = new AcDbLine(AcGePoint3d(0, y, 0), AcGePoint3d(100, y, 0));
    AcDbObjectId id;
    if (modelSpace->appendAcDbEntity(id, line) == Acad::eOk) {
        line->close();
    } else {
        delete line;
    }
    modelSpace->close();
    return id;
}

}  // namespace cachetest
