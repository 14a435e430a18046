#include "host/ed/EntityNames.h"

#include "host/db/core/AcDbBlockTable.h"
#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/ObjectAccess.h"
#include "host/ed/AcDbHostApplicationServices.h"
#include "host/rx/adscodes.h"

namespace vqed {
namespace {

void SetName(ads_name name, AcDbObjectId id) {
    name[0] = id.asOldId();
    name[1] = kEntityNameTag;
}

// Model space of the working database, open for read while it lives.
class ModelSpace {
  public:
    ModelSpace() {
        AcDbDatabase* database = acdbHostApplicationServices()->workingDatabase();
        if (database != nullptr &&
            acdbOpenObject(m_record, database->modelSpaceId(), AcDb::kForRead) != Acad::eOk) {
            m_record = nullptr;
        }
    }
    ~ModelSpace() {
        if (m_record != nullptr) m_record->close();
    }
    ModelSpace(const ModelSpace&) = delete;
    ModelSpace& operator=(const ModelSpace&) = delete;

    bool isOpen() const { return m_record != nullptr; }
    const std::vector<AcDbObjectId>& entities() const { return m_record->entityIds(); }
    long indexOf(AcDbObjectId id) const { return m_record->indexOf(id); }

  private:
    AcDbBlockTableRecord* m_record = nullptr;
};

// The first live entity at or after `from` (forward) or at or before it (backward).
long LiveEntity(const std::vector<AcDbObjectId>& entities, long from, int step) {
    for (long i = from; i >= 0 && i < static_cast<long>(entities.size()); i += step) {
        if (vqdb::ObjectAccess::isLive(entities[static_cast<std::size_t>(i)])) return i;
    }
    return -1;
}

}  // namespace

bool IsNullName(const ads_name name) { return name == nullptr || (name[0] == 0 && name[1] == 0); }

bool IsEntityName(const ads_name name) {
    if (name == nullptr || name[1] != kEntityNameTag) return false;
    AcDbObjectId id;
    return !id.setFromOldId(name[0]).isNull();
}

}  // namespace vqed

int acdbGetObjectId(AcDbObjectId& id, const ads_name name) {
    if (!vqed::IsEntityName(name)) return RTERROR;
    id.setFromOldId(name[0]);
    return RTNORM;
}

int acdbGetAdsName(ads_name name, AcDbObjectId id) {
    if (name == nullptr || !id.isValid()) return RTERROR;
    vqed::SetName(name, id);
    return RTNORM;
}

int acdbEntLast(ads_name result) {
    vqed::ModelSpace modelSpace;
    if (result == nullptr || !modelSpace.isOpen()) return RTERROR;
    const auto& entities = modelSpace.entities();
    const long last = vqed::LiveEntity(entities, static_cast<long>(entities.size()) - 1, -1);
    if (last < 0) return RTERROR;
    vqed::SetName(result, entities[static_cast<std::size_t>(last)]);
    return RTNORM;
}

int acdbEntNext(const ads_name entity, ads_name result) {
    vqed::ModelSpace modelSpace;
    if (result == nullptr || !modelSpace.isOpen()) return RTERROR;
    long from = 0;
    if (!vqed::IsNullName(entity)) {
        AcDbObjectId id;
        if (acdbGetObjectId(id, entity) != RTNORM) return RTERROR;
        const long index = modelSpace.indexOf(id);
        if (index < 0) return RTERROR;
        from = index + 1;
    }
    const long next = vqed::LiveEntity(modelSpace.entities(), from, 1);
    if (next < 0) return RTERROR;
    vqed::SetName(result, modelSpace.entities()[static_cast<std::size_t>(next)]);
    return RTNORM;
}
