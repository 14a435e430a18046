#pragma once
// The entities inside or crossing a closed outline.

#include "frame/VqExport.h"
#include "host/db/core/AcDbObjectId.h"

class AcDbPolyline;

namespace VqFun {
namespace ent {

// Selects with a crossing polygon through the outline's points (each arc sampled at ten
// points, points closer than 1 to a later one dropped) and appends the selected ids to
// `ids`, in creation order. 1 when the outline could be read, else 0 with nothing appended.
VQ_EXPORT int GetObjInView(AcDbObjectId polylineId, AcDbObjectIdArray& ids);
VQ_EXPORT int GetObjInView(const AcDbPolyline& polyline, AcDbObjectIdArray& ids);

}  // namespace ent
}  // namespace VqFun
