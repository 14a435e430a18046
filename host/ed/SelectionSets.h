#pragma once
// Selection sets: ordered lists of entities without repeats, named by an ads_name. A set
// lives until acedSSFree. Names of sets and names of entities are told apart, so an entity
// name passed as a set (or a freed set) gives RTERROR.

#include <cstdint>

#include "host/db/core/AcDbObjectId.h"
#include "host/db/core/resbuf.h"

// Adds the entity to the set. A null entity and a null set make a new empty set in
// `result`; a null set alone makes a new set of the entity; otherwise `result` names `set`
// after the entity is added (an entity already in it is not added again).
int acedSSAdd(const ads_name entity, const ads_name set, ads_name result);
// Removes the entity from the set. RTERROR when it is not there.
int acedSSDel(const ads_name entity, const ads_name set);
int acedSSLength(const ads_name set, std::int32_t* length);
// The entity at `index` (from 0). RTERROR for an index outside the set.
int acedSSName(const ads_name set, std::int32_t index, ads_name entity);
int acedSSFree(const ads_name set);

// Makes a selection set of entities of the working database's model space that pass the
// filter (SelectionFilter.h; null for none). Modes, with or without the "_" prefix:
//   "C" / "W"  a crossing window / a window between the UCS points p1 and p2
//   "X"        every shown entity that passes the filter
//   "L"        the last entity made
//   null, "", or any of ":$" (p1 then points to two prompts, for selecting and for
//   removing) and ":S" (one pick or window only): the person selects at the prompt.
// RTNORM with the new set; RTERROR when nothing was selected, for an unknown mode or a
// filter that cannot be read; RTCAN when the person pressed Esc.
int acedSSGet(const wchar_t* mode, const void* p1, const void* p2, const resbuf* filter,
              ads_name set);

namespace vqed {

// A new set holding these entities in order; its name goes into `set`.
void MakeSelectionSet(const AcDbObjectIdArray& entities, ads_name set);
// The entities of a set; false for a name that is not a live set.
bool SelectionSetEntities(const ads_name set, AcDbObjectIdArray& entities);
// Sets made and not yet freed (tests check that callers free their sets).
int LiveSelectionSetCount();
void FreeAllSelectionSets();

}  // namespace vqed
