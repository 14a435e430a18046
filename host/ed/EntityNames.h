#pragma once
// Entity names (ads_name) and the walk over model space in creation order.

#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"

// RTERROR for a name that is not an entity name of a live database.
int acdbGetObjectId(AcDbObjectId& id, const ads_name name);
int acdbGetAdsName(ads_name name, AcDbObjectId id);
// The last entity of the working database's model space; RTERROR when it has none.
int acdbEntLast(ads_name result);
// The entity after `entity` in model space (a null name gives the first); RTERROR at the
// end, and for a name that is not in model space.
int acdbEntNext(const ads_name entity, ads_name result);

namespace vqed {

// The second part of every entity name; selection sets use another.
constexpr std::int64_t kEntityNameTag = 0x454e54;

bool IsEntityName(const ads_name name);
// A null pointer or the name {0, 0}: no entity, no set.
bool IsNullName(const ads_name name);

}  // namespace vqed
