/*
 * Gives the entity tests short ways to build id lists, to put entities into the session's drawing
 * and to read back the alerts shown, with each entity handed out as the id of an object already
 * closed.
 */
#pragma once
// Entities drawn into the session's drawing for the entity-utility tests.

#include <initializer_list>
#include <memory>
#include <vector>

#include "host/db/entities/AcDbLine.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ed/Transcript.h"
#include "support/arxbase/GUtilDb.h"
#include "tests/support/HostSession.h"

namespace vqtest {

inline AcDbObjectIdArray Ids(std::initializer_list<AcDbObjectId> ids) {
    AcDbObjectIdArray array;
    for (const AcDbObjectId& id : ids) array.append(id);
    return array;
}

class EntitySession : public HostSession {
  protected:
    static AcDbObjectId Append(AcDbEntity* entity) {
        std::unique_ptr<AcDbEntity> owned(entity);
        AcDbObjectId id;
        EXPECT_NE(CGUtilDb::append(owned.get(), id), 0);
        // The drawing owns an appended entity, so the pointer is released and not deleted. Closing
        // it lets the tests open the id in any mode.
        owned.release()->close();
        return id;
    }
    static AcDbObjectId AddLine(const AcGePoint3d& from, const AcGePoint3d& to) {
        return Append(new AcDbLine(from, to));
    }
    static std::vector<std::wstring> Alerts() { return vqed::ShownTexts(vqed::ShownKind::kAlert); }
};

}  // namespace vqtest
