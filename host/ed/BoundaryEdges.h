#pragma once
// The edges that drawing entities give the boundary search: lines, arcs, circles and
// lightweight polylines, projected onto the world XY plane.

#include <vector>

#include "host/db/core/AcDbObjectId.h"
#include "host/ed/PlanarRegions.h"

namespace vqed {

// Appends the edges of one entity; other kinds of entity give none.
void AppendBoundaryEdges(AcDbObjectId entity, std::vector<BulgeEdge>& edges);

}  // namespace vqed
