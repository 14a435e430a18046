#pragma once
// VqFun::cad: host selection sets from ids and back, and the pick of one entity.

#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"
#include "host/ge/AcGePoint3d.h"
#include "host/mfc/CString.h"

namespace VqFun {
namespace cad {

// A new host selection set of the entities, in order, named in `set`; the caller frees it
// with acedSSFree. 1 on success; 0 when an id names no live entity, and then no set is
// left (`set` is zeroed).
int ChangeID2SS(const AcDbObjectIdArray& ids, ads_name set);
// Empties `ids` and fills it with the entities of the set in order. RTNORM, or RTERROR
// for a name that is no live selection set. The set stays the caller's.
int ChangeSS2ID(const ads_name set, AcDbObjectIdArray& ids);
// Asks for one entity at the prompt; on RTNORM gives it and the point it was picked at.
// Other results (RTCAN, RTNONE, RTERROR for a pick of nothing) are returned unchanged.
int SingleSel(AcDbObjectId& id, AcGePoint3d& pickPoint, const CString& prompt);

}  // namespace cad
}  // namespace VqFun
