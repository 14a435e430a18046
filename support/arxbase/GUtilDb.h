#pragma once
// CGUtilDb: appending entities to the current drawing, model space of the host's working
// database.

#include "host/db/entities/AcDbEntity.h"

class CGUtilDb {
  public:
    // Appends the entity and hands back its id; nonzero on success. The entity then
    // belongs to the drawing and stays open for write: the caller closes it. On failure
    // (no working database, model space that does not open, an append the database
    // refuses) the result is 0 and the entity is still the caller's, to delete.
    static int append(AcDbEntity* entity, AcDbObjectId& id);
    // The same on the named layer of the working database; 0, with nothing appended, when
    // the drawing has no such layer.
    static int append(AcDbEntity* entity, const wchar_t* layerName, AcDbObjectId& id);
};
