#pragma once
// Test-only switches that make database operations fail, so that callers' failure paths
// can be exercised. Nothing in the host or the module sets them.

#include <cerrno>
#include <functional>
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

// The moments of a safe file write (host/db/files/SafeFileWrite.h) that a test can watch.
enum class SaveStep { kTemporaryCreated, kPartWritten, kTemporarySynced, kReplaced };
// Called at each moment of every safe file write; an empty function watches none.
void WatchSaveSteps(std::function<void(SaveStep)> watcher);
// The nth write call from now (1: the next one) of safe file writes, and every later one,
// fails with the error number `error`, as on a full disk; 0 turns the failure off.
void FailFileWritesFrom(int nth, int error = ENOSPC);

}  // namespace testhooks
}  // namespace vqdb
