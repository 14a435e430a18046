#pragma once
// Entities for the geometry tests, appended to the session's drawing.

#include <gtest/gtest.h>

#include "host/db/entities/AcDbEntity.h"
#include "support/arxbase/GUtilDb.h"

namespace vqtest {

// Appends the entity to model space of the working drawing, closes it and gives its id.
inline AcDbObjectId AddToDrawing(AcDbEntity* entity) {
    AcDbObjectId id;
    if (!CGUtilDb::append(entity, id)) {
        delete entity;
        ADD_FAILURE() << "the drawing refused an entity";
        return id;
    }
    entity->close();
    return id;
}

}  // namespace vqtest
