#pragma once
// AreaOpr: functions over edge lists and regions.

#include "host/db/entities/AcDbPolyline.h"
#include "host/mfc/CArray.h"
#include "support/cadbase/GeArea.h"
#include "support/cadbase/GeBorder.h"

namespace AreaOpr {

// One edge per segment of the polyline in vertex order: as many as vertices for a closed
// polyline, one fewer for an open one; edges whose ends meet included. `borders` is replaced.
// 0 when the polyline has no segment.
int GetBorderFrom(const AcDbPolyline& polyline, CArray<CGeBorder>& borders);
// The reverse: the edges' start points and bulges become the vertices; the polyline is closed
// when the last edge ends where the first starts (within the library tolerance), else the last
// edge's end is its last vertex. It lies in the XY plane at the first point's height. 0 for an
// empty list or coordinates that are not finite numbers, the polyline unchanged.
int GetPolyFromBorder(const CArray<CGeBorder>& borders, AcDbPolyline& polyline);

// 1 when the chain of edges meets itself anywhere but where consecutive edges join: a
// crossing, a touch or an overlap of edges that are not neighbours, or neighbours that share
// another point. Null edges are skipped. When the last of the others ends where the first starts
// (within the library tolerance) the two are neighbours.
int IsSelfIntersect(const CArray<CGeBorder>& borders);

// The index of the region enclosing the largest area, whatever its orientation; of regions
// equally large the first one. -1 for an empty list.
int GetMaxArea(const CArray<CGeArea>& areas);

}  // namespace AreaOpr
