#pragma once
// Checks on drawing objects for the tests of operations that open them by id.

#include "host/db/entities/AcDbEntity.h"
#include "support/arxbase/VqFunEnt.h"
#include "tests/geometry/GeometryDrawing.h"

namespace vqtest {

// True when nobody holds the object open: it opens for write.
inline bool IsClosed(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForWrite) != Acad::eOk) return false;
    entity->close();
    return true;
}

// The id of an entity that was in the drawing and is erased.
inline AcDbObjectId ErasedEntity(AcDbEntity* entity) {
    const AcDbObjectId id = AddToDrawing(entity);
    VqFun::ent::Erase(id);
    return id;
}

}  // namespace vqtest
