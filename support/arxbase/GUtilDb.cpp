#include "support/arxbase/GUtilDb.h"

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "support/arxbase/VqLayer.h"

int CGUtilDb::append(AcDbEntity* entity, AcDbObjectId& id) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (entity == nullptr || database == nullptr) return 0;
    AcDbBlockTable* table = nullptr;
    if (database->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return 0;
    AcDbBlockTableRecord* modelSpace = nullptr;
    Acad::ErrorStatus status = table->getAt(ACDB_MODEL_SPACE, modelSpace, AcDb::kForWrite);
    table->close();
    if (status != Acad::eOk) return 0;
    status = modelSpace->appendAcDbEntity(id, entity);
    modelSpace->close();
    return status == Acad::eOk ? 1 : 0;
}

int CGUtilDb::append(AcDbEntity* entity, const wchar_t* layerName, AcDbObjectId& id) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (entity == nullptr || database == nullptr) return 0;
    const AcDbObjectId layerId = VqLayer::GetLayerId(database, layerName);
    if (layerId.isNull() || entity->setLayer(layerId) != Acad::eOk) return 0;
    return append(entity, id);
}
