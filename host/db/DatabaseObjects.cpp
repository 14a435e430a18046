#include "host/db/DatabaseObjects.h"

#include "host/db/ObjectAccess.h"

std::vector<AcDbObjectId> vqdb::LiveObjectIds(AcDbDatabase& database) {
    std::vector<AcDbObjectId> ids;
    ids.reserve(database.approxNumObjects());
    const std::uint64_t end = database.handseed().value();
    for (std::uint64_t handle = 1; handle < end; ++handle) {
        AcDbObjectId id;
        if (database.getAcDbObjectId(id, false, AcDbHandle(handle)) == Acad::eOk &&
            ObjectAccess::isLive(id))
            ids.push_back(id);
    }
    return ids;
}
