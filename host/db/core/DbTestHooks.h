#pragma once
// Test-only switches that make database operations fail, so that callers' failure paths
// can be exercised. Nothing in the host or the module sets them.

#include <unordered_map>

#include "host/db/core/AcDbDatabase.h"
#include "host/db/core/AcDbObjectId.h"

namespace vqdb {

struct ForcedFailures {
    // Opens of these objects fail with the given status.
    std::unordered_map<const ObjectStub*, Acad::ErrorStatus> refusedOpens;
    // appendAcDbEntity fails with this status when it is not eOk.
    Acad::ErrorStatus appendStatus = Acad::eOk;
    // setXData fails with this status when it is not eOk.
    Acad::ErrorStatus setXDataStatus = Acad::eOk;
};

namespace testhooks {

// Every open of the object fails with `status` until allowed again.
void RefuseOpen(AcDbObjectId id, Acad::ErrorStatus status = Acad::eWasOpenForWrite);
void AllowOpen(AcDbObjectId id);
// Every appendAcDbEntity / setXData in the database fails with `status` (eOk: none).
void RefuseAppends(AcDbDatabase* database, Acad::ErrorStatus status = Acad::eOutOfMemory);
void RefuseSetXData(AcDbDatabase* database, Acad::ErrorStatus status = Acad::eOutOfMemory);
// Uses of objects in a wrong open state so far (assertReadEnabled/assertWriteEnabled).
int OpenStateViolations();

}  // namespace testhooks
}  // namespace vqdb
