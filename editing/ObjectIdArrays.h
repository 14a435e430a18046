#pragma once
// Set operations on arrays of object ids, the index left after removals, and the database
// of an object.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGeArrays.h"

class AcDbDatabase;

namespace VqFun {
namespace ent {

// For each id of `toRemove` that `ids` holds, removes its first occurrence from `ids`.
// RTNORM.
VQ_EXPORT int RemoveObjIdArray(AcDbObjectIdArray& ids, const AcDbObjectIdArray& toRemove);
// Appends to `same` each id of `a` once for every equal id in `b`; `same` is not emptied.
VQ_EXPORT void GetObjIdSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b,
                            AcDbObjectIdArray& same);
// Removes every id that occurs again later, so the last occurrence of each id remains.
VQ_EXPORT void RemoveSameObjs(AcDbObjectIdArray& ids);
// 1 when some id is in both arrays.
VQ_EXPORT int IsSomeSame(const AcDbObjectIdArray& a, const AcDbObjectIdArray& b);
// Where `index` of a list of `count` items lands once the `removed` indices are taken out:
// −1 when it is removed itself, else the count of kept indices from 0 up to
// min(index, count − 1), minus 1.
VQ_EXPORT int GetNewIndex(int count, const AcGeIntArray& removed, int index);
// The database that holds the object; null when it cannot be opened for read.
VQ_EXPORT AcDbDatabase* GetDbFromId(AcDbObjectId id);

}  // namespace ent
}  // namespace VqFun
