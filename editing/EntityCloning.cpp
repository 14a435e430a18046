#include "editing/EntityCloning.h"

#include <memory>

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbIdMapping.h"
#include "host/db/entities/AcDbEntity.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/ed/CommandLine.h"
#include "host/ed/EntityNames.h"
#include "host/rx/adscodes.h"
#include "support/arxbase/GUtilDb.h"
#include "support/arxbase/VqFunEnt.h"

namespace VqFun {
namespace ent {

namespace {

enum class ModelSpace { kFound, kNoBlockTable, kNoRecord };

// The model-space record is opened for read, so that a record that cannot be read is not
// handed on as an owner.
ModelSpace FindModelSpace(AcDbDatabase* database, AcDbObjectId& id) {
    AcDbBlockTable* table = nullptr;
    if (database == nullptr || database->getBlockTable(table, AcDb::kForRead) != Acad::eOk)
        return ModelSpace::kNoBlockTable;
    AcDbBlockTableRecord* record = nullptr;
    const Acad::ErrorStatus status = table->getAt(ACDB_MODEL_SPACE, record, AcDb::kForRead);
    table->close();
    if (status != Acad::eOk) return ModelSpace::kNoRecord;
    id = record->objectId();
    record->close();
    return ModelSpace::kFound;
}

// The new ids of the pairs that were cloned because they were asked for, in mapping order;
// `keep` may reject a pair.
template <class Keep>
void AppendPrimaryClones(const AcDbIdMapping& mapping, AcDbObjectIdArray& newIds, Keep keep) {
    AcDbIdMappingIter pairs(mapping);
    for (pairs.start(); !pairs.done(); pairs.next()) {
        AcDbIdPair pair;
        pairs.getMap(pair);
        if (pair.isCloned() && pair.isPrimary() && keep(pair)) newIds.append(pair.value());
    }
}

}  // namespace

int CloneObject(AcDbObjectId id, AcDbObjectId& newId) {
    AcDbEntity* source = nullptr;
    if (id.isNull() || acdbOpenObject(source, id, AcDb::kForRead) != Acad::eOk) return RTERROR;
    std::unique_ptr<AcDbEntity> copy(AcDbEntity::cast(source->clone()));
    source->close();
    if (copy == nullptr) return RTERROR;
    if (CGUtilDb::append(copy.get(), newId) == 0) return RTERROR;
    copy.release()->close();
    return RTNORM;
}

int CloneObject(const ads_name entity, ads_name newEntity) {
    AcDbObjectId id;
    AcDbObjectId newId;
    if (acdbGetObjectId(id, entity) != RTNORM) return RTERROR;
    const int result = CloneObject(id, newId);
    if (result == RTNORM) acdbGetAdsName(newEntity, newId);
    return result;
}

void CloneObject(const AcDbObjectIdArray& ids, AcDbObjectIdArray& newIds) {
    for (const AcDbObjectId& id : ids) {
        AcDbObjectId newId;
        if (CloneObject(id, newId) == RTNORM) newIds.append(newId);
    }
}

int CloneObjectSS(const AcDbObjectIdArray& ids, AcDbObjectIdArray& newIds) {
    for (const AcDbObjectId& id : ids) {
        AcDbObjectId newId;
        const int result = CloneObject(id, newId);
        if (result != RTNORM) return result;
        newIds.append(newId);
    }
    return RTNORM;
}

int DeepCloneObject(const AcDbObjectIdArray& ids, AcDbObjectIdArray& newIds) {
    AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
    if (database == nullptr) {
        acedAlert(L"No database!");
        return RTERROR;
    }
    AcDbObjectId modelSpace;
    if (FindModelSpace(database, modelSpace) != ModelSpace::kFound) return RTERROR;
    AcDbIdMapping mapping;
    if (database->deepCloneObjects(ids, modelSpace, mapping) != Acad::eOk) return RTERROR;
    AppendPrimaryClones(mapping, newIds, [](const AcDbIdPair&) { return true; });
    return RTNORM;
}

int WBlockCloneObjs(AcDbDatabase* source, const AcDbObjectIdArray& ids, AcDbDatabase* target,
                    AcDbObjectIdArray& newIds) {
    if (source == nullptr || target == nullptr) return 0;
    AcDbObjectId modelSpace;
    if (GetRecordOwnerId(target, modelSpace) == 0) return 0;
    AcDbIdMapping mapping;
    if (source->wblockCloneObjects(ids, modelSpace, mapping, AcDb::kDrcIgnore, false) != Acad::eOk)
        return 0;
    newIds.setLogicalLength(0);
    AppendPrimaryClones(mapping, newIds, [](const AcDbIdPair& pair) {
        return IsObjectValid(pair.key()) != 0 && IsObjectValid(pair.value()) != 0;
    });
    return 1;
}

int GetRecordOwnerId(AcDbDatabase* database, AcDbObjectId& id) {
    switch (FindModelSpace(database, id)) {
        case ModelSpace::kFound:
            return 1;
        case ModelSpace::kNoBlockTable:
            acedAlert(L"Error getting BlockTable of DWG");
            return 0;
        case ModelSpace::kNoRecord:
            acedAlert(L"Error getting model space of DWG");
            return 0;
    }
    return 0;
}

}  // namespace ent
}  // namespace VqFun
