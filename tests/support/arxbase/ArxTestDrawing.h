#pragma once
// Drawing helpers for the ARX base library's tests: lines appended straight to model space
// (so that tests of other functions do not go through CGUtilDb) and entity state read back.

#include <gtest/gtest.h>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbLine.h"
#include "tests/support/HostSession.h"

namespace arxtest {

// Appends the entity to model space and closes it.
inline void AppendEntity(AcDbDatabase* database, AcDbEntity* entity, AcDbObjectId& id) {
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* modelSpace = nullptr;
    ASSERT_EQ(database->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForWrite), Acad::eOk);
    table->close();
    ASSERT_EQ(modelSpace->appendAcDbEntity(id, entity), Acad::eOk);
    entity->close();
    modelSpace->close();
}

inline AcDbObjectId AppendLine(AcDbDatabase* database, const AcGePoint3d& start = {0, 0, 0},
                               const AcGePoint3d& end = {100, 0, 0}) {
    AcDbObjectId id;
    AppendEntity(database, new AcDbLine(start, end), id);
    return id;
}

inline AcDbObjectIdArray AppendLines(AcDbDatabase* database, int count) {
    AcDbObjectIdArray ids;
    for (int i = 0; i < count; ++i)
        ids.append(AppendLine(database, AcGePoint3d(0, 10.0 * i, 0), AcGePoint3d(50, 10.0 * i, 0)));
    return ids;
}

// Reads one property of an entity opened for read; `fallback` when it does not open.
template <class Read>
auto EntityState(AcDbObjectId id, Read read, decltype(read(std::declval<AcDbEntity&>())) fallback) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) return fallback;
    const auto value = read(*entity);
    entity->close();
    return value;
}

inline bool IsHighlighted(AcDbObjectId id) {
    return EntityState(
        id, [](AcDbEntity& e) { return e.isHighlighted(); }, false);
}
inline bool IsVisible(AcDbObjectId id) {
    return EntityState(
        id, [](AcDbEntity& e) { return e.visibility() == AcDb::kVisible; }, false);
}

}  // namespace arxtest
