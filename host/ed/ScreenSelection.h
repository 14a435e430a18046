#pragma once
// Finding entities on the screen the way a person points at them: the entity under the
// pick box, and the entities in a window or crossing a window. Only shown entities of the
// working database's model space take part; points are world points and the tests are
// made in the world XY plane.

#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint3d.h"

namespace vqed {

// The pick box's reach from its centre to its edge in drawing units at the current view's
// scale: PICKBOX pixels times VIEWSIZE over the viewport's height in pixels (SCREENSIZE).
// 0 when the view cannot be read.
double PickAperture();

// The entity under the pick box at the point, the one made last when several are; null
// when there is none.
AcDbObjectId EntityAt(const AcGePoint3d& point);

// Entities wholly inside the box with these corners (window), or inside or crossing its
// edges (crossing), in creation order.
AcDbObjectIdArray EntitiesInBox(const AcGePoint3d& corner1, const AcGePoint3d& corner2,
                                bool crossing);

}  // namespace vqed
