#pragma once
// Copies of entities: plain clones appended to the current drawing, deep clones into the
// working drawing's model space, and wblock clones into the model space of another
// database.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"

class AcDbDatabase;

namespace VqFun {
namespace ent {

// Clones the entity with the host's clone and appends the copy to the current drawing.
// RTNORM with `newId` set; RTERROR for an id that does not open for read as an entity, a
// class that cannot be cloned, or an append that fails (the copy is deleted).
VQ_EXPORT int CloneObject(AcDbObjectId id, AcDbObjectId& newId);
// The same for an entity named by its entity name; `newEntity` becomes the copy's name.
// RTERROR, `newEntity` untouched, also for a name that is no entity name.
VQ_EXPORT int CloneObject(const ads_name entity, ads_name newEntity);
// Clones each id; the new ids of the clones that succeed are appended, failures skipped.
VQ_EXPORT void CloneObject(const AcDbObjectIdArray& ids, AcDbObjectIdArray& newIds);
// Clones in order and stops at the first failure, returning its code (RTNORM when all
// succeed); the new ids made so far stay appended.
VQ_EXPORT int CloneObjectSS(const AcDbObjectIdArray& ids, AcDbObjectIdArray& newIds);
// The host's deep clone of the ids into the model space of the working drawing; the new id
// of every cloned primary pair is appended in mapping order. RTNORM; RTERROR (with the
// alert "No database!" when there is no working drawing) when the clone cannot be made.
VQ_EXPORT int DeepCloneObject(const AcDbObjectIdArray& ids, AcDbObjectIdArray& newIds);
// The host's wblock clone of the ids of `source` into the model space of `target`
// (duplicate records ignored). 1 with `newIds` emptied and given the new id of every cloned
// primary pair whose source and copy are both valid; 0 when a database is null, the
// target's model space is missing or the host's clone fails.
VQ_EXPORT int WBlockCloneObjs(AcDbDatabase* source, const AcDbObjectIdArray& ids,
                              AcDbDatabase* target, AcDbObjectIdArray& newIds);
// The model-space block record of the database: 1 with `id` set, or 0 with the alert
// "Error getting BlockTable of DWG" (also for a null database) or "Error getting model
// space of DWG" when the block table or the record cannot be opened for read.
VQ_EXPORT int GetRecordOwnerId(AcDbDatabase* database, AcDbObjectId& id);

}  // namespace ent
}  // namespace VqFun
