#pragma once
// A temporary line shown highlighted, which the host draws dashed.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/ge/AcGePoint3d.h"

namespace VqFun {
namespace ent {

// Appends a line from p1 to p2 to the current drawing with the linetype "CONTINUOUS" and
// the colour index, and leaves it highlighted. 1 with `id` set; 0 (the alert "No
// database!" without a working drawing) when the line cannot be made.
VQ_EXPORT int CreateDashedLine(const AcGePoint3d& p1, const AcGePoint3d& p2, int colorIndex,
                               AcDbObjectId& id);

}  // namespace ent
}  // namespace VqFun
