#pragma once
// VqFun::user: asking the person for edges of a polyline.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"
#include "host/mfc/CString.h"
#include "host/rx/AcArray.h"

namespace VqFun {
namespace user {

// Asks for a polyline with `prompt` and gives one line or arc entity per segment in
// `edges`, in segment order (they stay in the drawing for the caller). While the person
// picks further edges (as SelectObjsIn), the polyline is hidden and the edge at the first
// pick is highlighted. Appends to `indices` the positions of the edges picked, then the
// index of the segment at the first pick unless it is there already (negative when the
// pick lies on no segment). The result of the polyline pick when it is not RTNORM, else
// that of the edge selection.
VQ_EXPORT int AskGetObjEdges(AcDbObjectId& polyId, AcDbObjectIdArray& edges, AcArray<int>& indices,
                             bool singleOnly, CString prompt);

}  // namespace user
}  // namespace VqFun
