#pragma once
// AreaOpr: functions over edge lists and regions.

#include "host/mfc/CArray.h"
#include "support/cadbase/GeArea.h"
#include "support/cadbase/GeBorder.h"

namespace AreaOpr {

// 1 when the chain of edges meets itself anywhere but where consecutive edges join: a
// crossing, a touch or an overlap of edges that are not neighbours, or neighbours that share
// another point. Null edges are skipped. When the last of the others ends where the first starts
// (within the library tolerance) the two are neighbours.
int IsSelfIntersect(const CArray<CGeBorder>& borders);

// The index of the region enclosing the largest area, whatever its orientation; of regions
// equally large the first one. -1 for an empty list.
int GetMaxArea(const CArray<CGeArea>& areas);

}  // namespace AreaOpr
