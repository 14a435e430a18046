#pragma once
// Helpers of the database tests: appending to model space, counting live objects.

#include <gtest/gtest.h>

#include "DbTestEntity.h"
#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"

namespace vqdbtest {

// Appends a test segment to model space and closes it; the null id on failure.
inline AcDbObjectId AppendSegment(AcDbDatabase& db, const AcGePoint3d& start = AcGePoint3d(0, 0, 0),
                                  const AcGePoint3d& end = AcGePoint3d(1, 0, 0)) {
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, db.modelSpaceId(), AcDb::kForWrite) != Acad::eOk)
        return AcDbObjectId::kNull;
    auto* segment = new TestSegment(start, end);
    AcDbObjectId id;
    if (space->appendAcDbEntity(id, segment) != Acad::eOk) {
        delete segment;
        space->close();
        return AcDbObjectId::kNull;
    }
    segment->close();
    space->close();
    return id;
}

}  // namespace vqdbtest
