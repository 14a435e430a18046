/*
 * Collects the ids of model space entities that pass IsShown, opening each one for read and
 * closing it before the next. A null database or a model space that does not open gives an empty
 * list, and an entity that does not open is skipped.
 */
#include "host/gi/ShownEntities.h"

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/db/core/AcDbSymbolTableRecords.h"

namespace vqgi {

bool IsShown(const AcDbEntity& entity) {
    if (entity.visibility() != AcDb::kVisible) return false;
    AcDbLayerTableRecord* layer = nullptr;
    // An entity whose layer cannot be opened counts as shown, so only a layer that was read can
    // hide it.
    if (acdbOpenObject(layer, entity.layerId(), AcDb::kForRead) != Acad::eOk) return true;
    const bool shown = !layer->isOff() && !layer->isFrozen();
    layer->close();
    return shown;
}

AcDbObjectIdArray ShownModelSpaceEntities(AcDbDatabase* database) {
    AcDbObjectIdArray shown;
    AcDbBlockTableRecord* modelSpace = nullptr;
    if (database == nullptr ||
        acdbOpenObject(modelSpace, database->modelSpaceId(), AcDb::kForRead) != Acad::eOk) {
        return shown;
    }
    for (const AcDbObjectId& id : modelSpace->entityIds()) {
        AcDbEntity* entity = nullptr;
        if (acdbOpenAcDbEntity(entity, id, AcDb::kForRead) != Acad::eOk) continue;
        if (IsShown(*entity)) shown.append(id);
        entity->close();
    }
    modelSpace->close();
    return shown;
}

}  // namespace vqgi
